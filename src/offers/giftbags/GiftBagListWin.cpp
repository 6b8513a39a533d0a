/*
 * Shows the offers on sale as a column of icons and opens the window of the chosen one. OnShow
 * lets GiftBagCompontent settle the group, binds a button to each offer of GetCurGroupGift, then
 * selects the first. A click goes through OnClickIcon to Select, which closes the open offer
 * window and opens the next. A place in userPayConfs, a place in cacheBtn and lastIndex all mean
 * the same position, so they must be renewed together.
 */
#include "offers/giftbags/GiftBagListWin.h"

#include <algorithm>

#include "core/events/EvtName.h"
#include "core/timers/TimeUtils.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/giftbags/OfferButtons.h"
#include "ui/UIExp.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {
constexpr float kArrowDrop = 50;
}

// The listener is added once per button and reads index when clicked, so a reused button reports
// the place SetData gave it last.
void GiftBagBtnData::Init(Object* btn, Callback<int> onClick) {
    btnIcon = btn;
    btn->Require<VButton>(".")->AddListener({this, [this, onClick] { onClick(index); }});
}

void GiftBagBtnData::SetData(const UserPayConf& conf, int idx) {
    userPayConf = &conf;
    index = idx;
    btnIcon->SetActive(true);
    timerData.Reset();
    timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &GiftBagBtnData::UpdateTime}, false);
    UpdateTime();

    if (conf.iconspine.empty()) return;
    auto* imgIcon = btnIcon->Require<Image>(".");
    // Alpha is set both ways because buttons are reused: 0 hides the still image behind an
    // animated icon, and 1 brings it back for a plain one.
    imgIcon->color.a = conf.HasAnimatedIcon() ? 0 : 1;
    if (conf.HasAnimatedIcon()) return ShowOfferIcon(animatedIcon, btnIcon, conf);
    UIExp::setSprite(imgIcon, conf.iconspine, true);
}

void GiftBagBtnData::UpdateTime() {
    const int seconds = GiftBagCompontent::Instance().GetGiftBagOverTime(*userPayConf);
    UIExp::setText(btnIcon->Require<Text>("txtTime"), TimeUtils::ConvertTime(static_cast<float>(std::max(seconds, 0))));
    if (seconds == 0) timerData.Reset();
}

void GiftBagBtnData::OnHide() {
    timerData.Reset();
    animatedIcon.Release();
    btnIcon->SetActive(false);
}

void GiftBagListWin::CacheComponent() {
    WindowBase::CacheComponent();
    btnGift = Require("icons/btnGift");
    btnGift->SetActive(false);
    arrow = Require("tranArrow");
}

void GiftBagListWin::AddListener() {
    AddListen(EvtName::OnWinShow, {this, &GiftBagListWin::OnWinShow});
    AddListen(EvtName::OnWinHide, {this, &GiftBagListWin::OnWinHide});
}

void GiftBagListWin::OnShow() {
    WindowBase::OnShow();
    // Must come before BindButtons, which lists the group settled here.
    GiftBagCompontent::Instance().UpdateGiftGroupId();
    BindButtons();
    Select(0);
}

void GiftBagListWin::OnHide() {
    WindowBase::OnHide();
    for (GiftBagBtnData& button : cacheBtn) button.OnHide();
}

void GiftBagListWin::BindButtons() {
    userPayConfs = GiftBagCompontent::Instance().GetCurGroupGift();
    for (GiftBagBtnData& button : cacheBtn) button.OnHide();
    // Buttons are added but never removed: with three cached and two offers, the third stays
    // hidden. The deque keeps earlier buttons at their addresses when it grows, and their
    // callbacks to this rely on that.
    while (cacheBtn.size() < userPayConfs.size()) {
        cacheBtn.emplace_back().Init(btnGift->Clone(btnGift->Parent()), {this, &GiftBagListWin::OnClickIcon});
    }
    for (int i = 0; i < std::ssize(userPayConfs); ++i) cacheBtn[i].SetData(*userPayConfs[i], i);
}

void GiftBagListWin::OnClickIcon(int place) {
    // The late answer to some other purchase closes the offer and leaves the list.
    const WindowMgr& windows = WindowMgr::Instance();
    if (place != lastIndex || !(windows.HasShow(WinName::GiftBag) || windows.HasShow(WinName::DoubleGift)))
        Select(place);
}

void GiftBagListWin::Select(int place) {
    lastIndex = place;
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string_view offerWindow : {WinName::GiftBag, WinName::DoubleGift}) {
        if (windows.HasShow(offerWindow)) windows.CloseWin(offerWindow);
    }
    // The list has no close button of its own, so it never stays without an offer.
    if (userPayConfs.empty() || !GiftBagCompontent::Instance().OpenWinByConf(*userPayConfs[place])) return Hide();
    PointAtSelection();
}

// A tick later, when the column has been laid out.
void GiftBagListWin::PointAtSelection() {
    TimerMgr::Instance().AddTimer(
        0,
        {this,
         [this] {
             arrow->SetPosition({arrow->Position().x, cacheBtn[lastIndex].GetObject()->Position().y - kArrowDrop});
         }},
        false);
}

void GiftBagListWin::OnWinShow(const EventArgs& values) {
    // An offer window that opens would otherwise cover the icons.
    if (values.Text(0) == WinName::GiftBag || values.Text(0) == WinName::DoubleGift) GetObject()->SetAsLastSibling();
}

// The reward popup has followed a purchase, which has changed the list.
void GiftBagListWin::OnWinHide(const EventArgs& values) {
    if (values.Text(0) != WinName::DisplayItem) return;
    // Read before BindButtons replaces the list. If the bought offer's brother now stands in it,
    // only the index and the arrow move and the open window stays; otherwise Select(0) opens the
    // first offer, or hides the list when nothing is left.
    const int brotherKey = userPayConfs[lastIndex]->brother;
    BindButtons();
    const auto brother = std::ranges::find(userPayConfs, brotherKey, &UserPayConf::key);
    if (brother == userPayConfs.end()) return Select(0);
    lastIndex = static_cast<int>(brother - userPayConfs.begin());
    PointAtSelection();
}

}  // namespace bellhop
