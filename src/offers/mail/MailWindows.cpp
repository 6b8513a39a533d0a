/*
 * Shows the accepted mails in a scrolling list and one of them in a detail window. A cell hands
 * its mail to the detail window, which passes claims and deletions on to MailCompontent and
 * redraws when OnRecevedMail comes back. The list redraws itself when the detail window has
 * hidden, since by then the order, the read marks or the number of mails may have changed. Cells
 * and detail window draw headings and items with the same two helpers.
 */
#include "offers/mail/MailWindows.h"

#include "core/events/EvtName.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/rewards/BaseItem.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kItemsInView = 6;
constexpr std::string_view kItemStrip = "zsvItemList/ViewPort/Content";

const MailStatus& StatusOf(const MailData& mail) {
    // The result is dereferenced unchecked, so this is only for mails from AcceptMail, each of
    // which was given a status.
    return *MailCompontent::Instance().GetMailStatus(mail.id);
}

void ShowHeading(const Object& holder, const MailData& mail) {
    UIExp::setText(holder.Require<Text>("txtTop"), Localized(mail.name));
    UIExp::setText(holder.Require<Text>("txtTime"), MailCompontent::GetDateDes(StatusOf(mail).acceptTime));
}

// The row's first child is the template of its views.
void ShowItems(Object& row, const MailData& mail) {
    // Hiding all views first clears what a longer mail left behind, and keeps the template itself
    // out of sight.
    for (const auto& view : row.Children()) view->SetActive(false);
    for (int i = 0; i < std::ssize(mail.itemIds); ++i) {
        // Item i uses child i + 1, and a clone is made only when that child is lacking. A row with
        // just its template grows to 2 and then 3 children for two items; a later mail with one
        // item reuses child 1 and leaves child 2 hidden.
        if (i + 1 == row.ChildCount()) row.Require("objItem")->Clone(&row);
        auto* view = row.Child(i + 1)->Require<BaseItem>(".");
        view->SetActive(true);
        // Both lists can share the index because Accept turns away mails whose lists differ in
        // length.
        view->SetData(mail.itemIds[i], mail.itemNums[i]);
        view->SetComplete(StatusOf(mail).read);
    }
}

}  // namespace

void MailListWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnClose");
}

void MailListWin::AddListener() {
    AddListen(EvtName::OnWinHide, {this, [this](const EventArgs& values) {
                                       if (values.Text(0) == WinName::MailDetail) ShowMail();
                                   }});
}

void MailListWin::OnShow() {
    WindowBase::OnShow();
    ShowMail();
}

void MailListWin::ShowMail() {
    const int count = static_cast<int>(MailCompontent::Instance().AcceptMail().size());
    Require("txtNull")->SetActive(count == 0);
    // Only the count is passed on. Each cell looks up its own mail by index when it is shown.
    Require<VScrollView>("zsvMailList")->Init(count, nullptr, true);
}

void MailListWin::OnClickClose() {
    WindowBase::OnClickClose();
    MailCompontent::Instance().UpLoadMailStatus();
}

void MailListWin::OnHide() {
    WindowBase::OnHide();
    // Mails read or deleted while the window was open change the answer of RedPoint, so the mark
    // is checked again.
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::Mail);
}

void MailListWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
    WindowMgr::Instance().DisposWin(WinName::MailDetail);
}

void MailCell::CacheComponents() {
    Require<VButton>("btn")->AddListener({this, &MailCell::OnClick});
}

void MailCell::OnShow(int idx) {
    VScrollCell::OnShow(idx);
    const std::vector<MailPtr>& received = MailCompontent::Instance().AcceptMail();
    // After a deletion the list is one too long until the detail window has gone.
    if (idx >= std::ssize(received)) return SetActive(false);
    // The cell keeps the mail and not its index, because a claim or a deletion can put another
    // mail at that index before the next redraw.
    curData = received[idx];
    ShowHeading(*Require("btn"), *curData);
    Require("btn/objMask")->SetActive(StatusOf(*curData).read);
    ShowItems(*Require("btn/objItems"), *curData);
}

void MailCell::OnClick() {
    WindowMgr::Instance().OpenWin(WinName::MailDetail, {curData});
}

void MailDetailWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnClose");
    OnClick("btnGet", {this, [this] { MailCompontent::Instance().Receve(curData); }});
    OnClick("btnDel", {this, [this] {
                           // The deletion comes before Hide, because the list redraws on the
                           // hiding of this window and must find the mail gone.
                           MailCompontent::Instance().Del(curData);
                           Hide();
                       }});
}

void MailDetailWin::AddListener() {
    AddListen(EvtName::OnRecevedMail, {this, &MailDetailWin::ShowStatus});
}

void MailDetailWin::OnShow() {
    WindowBase::OnShow();
    curData = winDatas.Get<MailPtr>(0);
    if (!curData) return Hide();
    ShowHeading(*GetObject(), *curData);
    UIExp::setText(Require<Text>("ScrollView/Viewport/txtDes"), UIUtils::BreakingSpace(Localized(curData->des)));
    ShowStatus();

    Object* strip = Require(kItemStrip);
    // The template's width sets the scale. With a width of 100 and 8 items the strip is 800 wide
    // and its viewport 600, so it scrolls; with 3 items both are 300.
    const float itemWidth = strip->Require("objItem")->Size().x;
    const auto count = static_cast<float>(curData->itemIds.size());
    strip->SetSize({itemWidth * count, strip->Size().y});
    // Moves the strip back to its start, in case the mail shown before was left scrolled.
    strip->SetAnchoredPosition({});
    strip->Parent()->SetSize({itemWidth * std::min(count, kItemsInView), strip->Parent()->Size().y});
    Require("zsvItemList")->SetActive(count > 0);
    // Receve marks the mail as read and sends OnRecevedMail, which runs ShowStatus again and puts
    // the delete button in place of the claim button.
    if (!curData->HasReward()) MailCompontent::Instance().Receve(curData);
}

void MailDetailWin::ShowStatus() {
    const bool read = StatusOf(*curData).read;
    Require("btnGet")->SetActive(!read);
    Require("btnDel")->SetActive(read);
    // The items are drawn again because their completed mark follows the same read flag.
    ShowItems(*Require(kItemStrip), *curData);
}

}  // namespace bellhop
