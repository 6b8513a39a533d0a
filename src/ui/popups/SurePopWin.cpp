#include "ui/popups/SurePopWin.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Text.h"

namespace bellhop {
namespace {

constexpr int kDefaultTitle = 70013;
// Room around a short body, and the least room that keeps the dialog in shape.
constexpr float kBodyMargin = 40;
constexpr float kShortestBody = 200;

}  // namespace

void SurePopWin::CacheComponent() {
    WindowBase::CacheComponent();
    txtDes = Require<LinkImageText>("content/Scroll/Viewport/txtDes");
    // The template is laid out for the longest body that shows whole.
    longestBody = Require("content/Scroll")->Size().y;
    fullHeight = Require("content")->Size().y;
    txtDes->onHrefClick.Add({this, [this](const std::string& link) {
                                 if (linksLive) onHrefClick(link);
                             }});
    OnClick("content/btnSure", {this, [this] { Answer(sureAction); }});
    OnClick("content/btnCancel", {this, [this] { Answer(cancelAction); }});
}

void SurePopWin::OnShow() {
    WindowBase::OnShow();
    const std::string title = winDatas.Text(0);
    Require<Text>("content/txtTitle")->SetText(title.empty() ? Localized(kDefaultTitle) : title);
    txtDes->SetText(winDatas.Text(1));
    sureAction = winDatas.Get<Action>(2);
    cancelAction = winDatas.Get<Action>(3);
    Resize();
}

// A long body starts at the top and can be scrolled and tapped; a short one sits in the middle of a dialog that is
// only as tall as it needs.
void SurePopWin::Resize() {
    const float height = txtDes->PreferredSize().y;
    const bool isLong = height >= longestBody;
    const float room = std::clamp(height + kBodyMargin, kShortestBody, longestBody);
    Object* scroll = Require("content/Scroll");
    scroll->SetSize({scroll->Size().x, room});
    Object* content = Require("content");
    content->SetSize({content->Size().x, fullHeight - longestBody + room});
    const Vec2 pivot{0.5f, isLong ? 1 : 0.5f};
    Object* body = txtDes->GetObject();
    body->SetPivot(pivot);
    body->SetAnchors(pivot, pivot);
    body->SetSize({body->Size().x, height});
    body->SetAnchoredPosition({});
    txtDes->align = isLong ? TextAlign::TopLeft : TextAlign::Center;
    txtDes->raycast = isLong;
}

void SurePopWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    linksLive = true;
}

void SurePopWin::Answer(const Action& action) {
    action();
    Hide();
}

void SurePopWin::OnHide() {
    WindowBase::OnHide();
    linksLive = false;
    onHrefClick = nullptr;
}

void NetConectWin::OnShow() {
    WindowBase::OnShow();
    Require<Text>("txtDes")->SetText(Localized(winDatas.Get<int>(0)));
}

void NetConectWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    Dispose();
}

}  // namespace bellhop
