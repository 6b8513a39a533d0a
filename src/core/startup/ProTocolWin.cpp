/*
 * Shows a long text in a window by cutting it into pages when it opens and moving one page at a
 * time with two buttons. The openers pass two string ids, title first, and OnShow reads them in
 * that order.
 */
#include "core/startup/ProTocolWin.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/Text.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr size_t kSingePageCount = 310;
constexpr int kAgreementTitle = 70017;
constexpr int kAgreementBody = 70001;
constexpr int kPrivacyTitle = 70018;
constexpr int kPrivacyBody = 70002;

}  // namespace

void ProTocolWin::OpenUserAgreement() {
    WindowMgr::Instance().OpenWin(WinName::Protocol, {kAgreementTitle, kAgreementBody});
}

void ProTocolWin::OpenPrivacyPolicy() {
    WindowMgr::Instance().OpenWin(WinName::Protocol, {kPrivacyTitle, kPrivacyBody});
}

std::vector<std::string> ProTocolWin::SplitIntoPages(std::string_view body) {
    std::vector<std::string> pages(1);
    size_t units = 0;
    for (const char32_t character : Utf8::Decode(body)) {
        // The page follows from the units before the character. After 309 units a two-unit
        // character still goes on page 1 and makes 311, so the next character opens page 2.
        pages.resize(units / kSingePageCount + 1);
        pages.back() += Utf8::Encode({&character, 1});
        units += character > 0xFFFF ? 2 : 1;
    }
    return pages;
}

void ProTocolWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnLast", {this, [this] { ShowDes(pageIndex - 1); }});
    OnClick("content/btnNext", {this, [this] { ShowDes(pageIndex + 1); }});
}

void ProTocolWin::OnShow() {
    WindowBase::OnShow();
    Require<Text>("content/txtTitle")->SetText(Localized(winDatas.Get<int>(0)));
    pages = SplitIntoPages(Localized(winDatas.Get<int>(1)));
    ShowDes(0);
}

void ProTocolWin::ShowDes(int page) {
    const int lastPage = static_cast<int>(pages.size()) - 1;
    // SplitIntoPages gives at least one page, so lastPage is never below 0 and the clamp has a
    // valid range. The buttons can thus ask for one page too far without harm.
    pageIndex = std::clamp(page, 0, lastPage);
    Require("content/btnLast")->SetActive(pageIndex > 0);
    Require("content/btnNext")->SetActive(pageIndex < lastPage);
    Require<Text>("content/txtDes")->SetText(UIUtils::BreakingSpace(pages[pageIndex]));
}

void ProTocolWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
