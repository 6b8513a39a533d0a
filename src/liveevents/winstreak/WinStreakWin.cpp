/*
 * Shows the win streak as a bar with three gift boxes and, after a lost level, offers to keep the
 * streak for currency or an ad. The state lives in WinStreakComponent; the window holds only two
 * flags. `afterLoss` lasts for the whole showing and decides where hiding leads, while `offering`
 * ends as soon as the streak is kept or a new day begins. Keeping goes through Restore, which puts
 * the count back and refills the bar, and closing with the offer still open gives the streak up.
 */
#include "liveevents/winstreak/WinStreakWin.h"

#include "core/events/EvtName.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "host/ads/AdMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/EventSupport.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIUtils.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kContinueText = 10665;
constexpr int kRulesText = 10669;
constexpr int kBrokenText = 10772;
constexpr int kBrokenTitle = 10773;
constexpr int kTitle = 10774;
constexpr std::string_view kBar = "content/imgProgress";
constexpr std::string_view kMarker = "content/imgProgress/objCtn";

WinStreakComponent& Streak() {
    return WinStreakComponent::Instance();
}

int KeepCurrency() {
    return GlobalConfMgr::Instance().GetWinStreakConf()[1];
}

int KeepPrice() {
    return GlobalConfMgr::Instance().GetWinStreakConf()[2];
}

void PlaceAt(Object* object, float x) {
    object->SetLocalPosition({x, object->LocalPosition().y});
}

}  // namespace

void StreakGiftScript::SetData(int boxIndex, const WinStreakConf& dayRow) {
    index = boxIndex;
    row = &dayRow;
    // Boxes count from 0 here and from 1 in the component.
    const bool openable = Streak().CanGetWinStreakReward(index + 1);
    SetText("txtTarget", row->target[index]);
    // A target that is reached while the box cannot be opened means that it was opened before.
    SetShown("btnGift/objComplete", !openable && Streak().maxWinStreakCount >= row->target[index]);
    Require<SpineAniHandle>(".")->PlayAniByName(openable ? "state2" : "state4", true);
}

void StreakGiftScript::OnClickGift() {
    if (!row) return;
    const GiftPackConf* gift = FindGift(row->giftId[index]);
    // A box that is still locked, or already opened, only tells what is in it.
    if (!Streak().CanGetWinStreakReward(index + 1)) return ShowGiftTip(gift, GetObject()->Position());
    // Leaving before the box is marked keeps it claimable when its gift is not found.
    if (!gift) return;
    // Once marked, a second tap finds CanGetWinStreakReward false and pays nothing.
    Streak().SetWinStreakReceiveGiftState(index + 1);
    Rewards::Pay(gift);
    // An opened box stands still, with its mark, until the window next shows it.
    StopAnimation();
    SetShown("btnGift/objComplete", true);
}

void StreakGiftScript::StopAnimation() {
    if (auto* skeleton = GetComponent<SpineAniHandle>()) {
        skeleton->StopAll();
        skeleton->ResetAni();
    }
}

void WinStreakWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose();
    OnClick("content/btnPlay", {this, &WinStreakWin::OnClickPlay});
    OnClick("content/btnGotContinue", {this, &WinStreakWin::OnClickPayToKeep});
    OnClick("content/btnAdContinue",
            {this, [this] {
                 AdMgr::Instance().ShowRewardAd({this, &WinStreakWin::OnAdBack}, "保持连胜进度");
             }});
    SetSprite("content/btnGotContinue/imgCost", ItemConfMgr::Instance().IconOf(KeepCurrency()));
}

void WinStreakWin::AddListener() {
    AddListen(EvtName::ActivityOpen, {this, &WinStreakWin::OnActivityOpen});
}

void WinStreakWin::OnShow() {
    WindowBase::OnShow();
    afterLoss = winDatas.Get<bool>(0);
    const bool offered = afterLoss && !LevelCompontents::Instance().HotelHasComplate();
    SetText("content/txtTitle", Localized(offered ? kBrokenTitle : kTitle));
    ShowOffer(offered);
    // ShowOffer decides whether the button is seen, this whether it can be used: with the final
    // target reached there is nothing left to play for.
    SetUsable(Require("content/btnPlay"), !Streak().ComplatedAll());
    SetText("content/btnGotContinue/txtCost", KeepPrice());
    RefreshBar();
    AddSecondsUpdateTimer();
}

// The title is left as it is: after a keep it still tells of the loss.
void WinStreakWin::ShowOffer(bool offered) {
    offering = offered;
    SetText("content/txtFailDes", Localized(offered ? kBrokenText : kRulesText));
    for (const std::string_view path : {"content/btnGotContinue", "content/btnAdContinue"}) SetShown(path, offered);
    SetShown(kMarker, offered);
    SetShown("content/btnPlay", !offered && !LevelCompontents::Instance().HotelHasComplate());
}

void WinStreakWin::RefreshBar() {
    SetText("content/btnPlay/Text", Localized(EventText::Play));
    const WinStreakConf* row = Streak().curWinStreakConf;
    if (!row) return;
    const Object* boxes = Require("content/imgProgress/objGift");
    const float width = boxes->Size().x;
    for (int index = 0; index < WinStreakConf::kBoxes; ++index) {
        // Targets of 3, 5 and 10 put the boxes at 30, 50 and 100 percent of the width.
        PlaceAt(boxes->Child(index), width * Share(row->target[index], row->FinalTarget()));
        boxes->Child(index)->Require<StreakGiftScript>(".")->SetData(index, *row);
    }
    // The marker goes by the remembered streak and the bar by the current one. After a loss at 4
    // of 10 the bar is empty and the marker stands at 0.4.
    PlaceAt(Require(kMarker), width * Share(Streak().lastStreakCount, row->FinalTarget()));
    SetFill(kBar, Share(Streak().winStreakCount, row->FinalTarget()));
}

void WinStreakWin::SecondsUpdate() {
    SetCountdown("content/txtTime", static_cast<float>(Streak().GetOverTime()));
    // The player may have been to the store in the meantime.
    UIUtils::SetRedOrWirte(Require<Text>("content/btnGotContinue/txtCost"),
                           ItemComponent::Instance().GoldOrGotEngouh(KeepCurrency(), KeepPrice()));
}

// A new day has begun, and there is no streak left to keep.
void WinStreakWin::OnActivityOpen(const EventArgs& values) {
    if (values.Get<FunctionOpenType>(0) != FunctionOpenType::WinStreak) return;
    // A refill still running would go on drawing yesterday's streak over the new day's empty bar.
    refill.Kill();
    SetText("content/txtTitle", Localized(kTitle));
    ShowOffer(false);
    SetUsable(Require("content/btnPlay"), true);
    RefreshBar();
}

void WinStreakWin::OnClickPayToKeep() {
    ItemComponent& items = ItemComponent::Instance();
    if (items.GoldOrGotEngouh(KeepCurrency(), KeepPrice())) {
        items.SubItem(KeepCurrency(), KeepPrice());
        Restore();
    } else if (KeepCurrency() == ItemId::Gold) {
        // The answer goes through OnAdBack, so it too restores nothing once the offer has ended.
        NotEnoughWin::Open(KeepPrice(), 0, {this, [this](bool accepted, int) { OnAdBack(accepted); }});
    } else {
        // The offer stays open behind the store, and the player has to tap again to pay.
        GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort);
    }
}

void WinStreakWin::OnAdBack(bool rewarded) {
    // The day may turn while the ad plays. OnActivityOpen has then ended the offer, and the old
    // streak must not come back.
    if (rewarded && offering) Restore();
}

void WinStreakWin::Restore() {
    // This copies lastStreakCount back into winStreakCount, which the refill below reads.
    Streak().OnContinueCount();
    ShowOffer(false);
    SetUsable(Require("content/btnPlay"), true);
    SetText("content/btnPlay/Text", Localized(kContinueText));

    // One win a second, up to the marker.
    const int streak = Streak().winStreakCount;
    // ShowOffer has just hidden the marker; it comes back as the goal of the refill and goes when
    // the bar gets there.
    SetShown(kMarker, true);
    // A streak of 4 with a final target of 10 fills from 0 to 0.4 over a duration of 4, and the
    // linear ease keeps the pace even.
    refill = Tween::Value(0, Share(streak, Streak().curWinStreakConf->FinalTarget()), static_cast<float>(streak),
                          {this, [this](float fill) { SetFill(kBar, fill); }});
    refill.SetEase(Ease::Linear).OnComplete({this, [this] { SetShown(kMarker, false); }});
}

void WinStreakWin::OnClickClose() {
    // This has to come before Hide, since OnHide clears `offering`.
    if (offering) Streak().OnCancelContinue();
    Hide();
}

void WinStreakWin::OnClickPlay() {
    // Read before Hide, since OnHide clears the flag. After a loss the button only closes the
    // window, and OnHide does the rest.
    const bool toLevel = !afterLoss;
    Hide();
    if (toLevel) WindowMgr::Instance().OpenWin(WinName::LevelData);
}

void WinStreakWin::OnHide() {
    WindowBase::OnHide();
    refill.Kill();
    offering = false;
    // The flag is cleared as it is read, so a further hide does not enter the main scene again.
    if (std::exchange(afterLoss, false)) LevelMgr::Instance().EnterMain();
}

}  // namespace bellhop
