/*
 * Shows the saving pot in three windows: its content with a button to buy it, a note with the time
 * left, and the first gain. They keep next to no state of their own and read SavingPotComponent
 * each time they are shown. A timer drives the countdowns, and when the one in the main window
 * runs out, that window itself marks the pot closed. A purchase goes out through SDKMgr and its
 * result comes back as the OnPayEnd event.
 */
#include "liveevents/savingpot/SavingPotWin.h"

#include "core/events/EvtManager.h"
#include "core/sound/SoundMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "host/sdk/SDKMgr.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "offers/store/StoreConf.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kEndsInText = 31021;
constexpr int kKeepSavingHint = 60001;
constexpr int kCanBuyHint = 60002;
constexpr int kFullHint = 60003;
constexpr int kGoPlayText = 60004;

SavingPotComponent& Pot() {
    return SavingPotComponent::Instance();
}

bool HoldsEnough() {
    return Pot().SaveDiamonNum >= Pot().MinDiamon();
}

}  // namespace

void SavingPotWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("content/closeBtn");
    OnClick("content/buyButton", {this, &SavingPotWin::OnClickBuy});
    OnClick("content/hintBtn", [] { WindowMgr::Instance().OpenWin(WinName::SavingPotPop); });
}

void SavingPotWin::OnShow() {
    WindowBase::OnShow();
    const SavingPotComponent& pot = Pot();
    SetText("content/diamondNum/diamondNumText", pot.SaveDiamonNum);
    SetFill("content/progressBg/progress", Share(pot.SaveDiamonNum, pot.MaxDiamon()));
    SetText("content/progressBg/minDiamond/minDiamondText", pot.MinDiamon());
    SetText("content/maxDiamond/maxDiamondText", pot.MaxDiamon());
    // The marker shows where on the bar buying begins. The subtraction of 0.5 measures its place
    // from the middle of the bar: with a minimum of 300 and a cap of 1000 it stands at 0.3 - 0.5 =
    // -0.2 of the width.
    Object* marker = Require("content/progressBg/minDiamond");
    const float width = Require("content/progressBg/progress")->Size().x;
    marker->SetLocalPosition({width * (Share(pot.MinDiamon(), pot.MaxDiamon()) - 0.5f), marker->LocalPosition().y});

    const bool enough = HoldsEnough();
    SetText("content/DiamondHint", Localized(!enough                ? kKeepSavingHint
                                             : pot.JudgeMaxDiamon() ? kFullHint
                                                                    : kCanBuyHint));
    SetText("content/buyButton/buyBtnText", enough ? PriceText(pot.buyNum) : Localized(kGoPlayText));
    // Below the minimum the button leads to a level, so it goes away when the hotel reports that
    // it is complete. With enough saved it stays, since it then buys.
    SetShown("content/buyButton", enough || !LevelCompontents::Instance().HotelHasComplate());
    SetShown("content/redPig", !enough);
    if (enough) goldenPig.Load("Assets/Prefabs/Windows/PigSpine.prefab", Require("content/pigNode"));
    AddSecondsUpdateTimer();
}

void SavingPotWin::OnHide() {
    WindowBase::OnHide();
    goldenPig.Release();
    awaitsPayment = false;
}

void SavingPotWin::OnHideAniComplate() {
    WindowBase::OnHideAniComplate();
    // Once the pot is bought the window is disposed of rather than kept hidden.
    if (Pot().isBuy == 1) Dispose();
}

void SavingPotWin::SecondsUpdate() {
    const int left = Pot().GetSavingPotOverTime();
    SetCountdown("content/Time/txtTime", static_cast<float>(left));
    if (left > 0) return;
    // CanBuy() reads this flag, so the pot can no longer be bought from the moment the countdown
    // ends.
    Pot().isOpen = false;
    Hide();
}

void SavingPotWin::OnClickBuy() {
    if (!HoldsEnough()) return void(GoTo(WinName::LevelData));
    // The exchange returns the old flag, so only the first tap that pays adds the listener; a
    // second one would make OnPayEnd run twice for one result. OnHide clears the flag for the next
    // showing.
    if (!std::exchange(awaitsPayment, true)) AddListen(EvtName::OnPayEnd, {this, &SavingPotWin::OnPayEnd});
    SDKMgr::Instance().Pay(Pot().storeId);
}

void SavingPotWin::OnPayEnd(const EventArgs& values) {
    // A failed payment leaves the window open, and the player can tap again.
    if (values.Get<bool>(0)) Hide();
}

void SavingPotPopWin::OnShow() {
    WindowBase::OnShow();
    AddSecondsUpdateTimer();
}

void SavingPotPopWin::SecondsUpdate() {
    const int left = Pot().GetSavingPotOverTime();
    SetText("Title/EndTime", Localized(kEndsInText, TimeUtils::ConvertTimeToHHMMSS(static_cast<float>(left))));
    if (left <= 0) Hide();
}

void SavingPotGetDiamondWin::OnShow() {
    WindowBase::OnShow();
    SoundMgr::Instance().PlaySound(SoundId::PotFill);
    // A pot that first opened at start-up has had no victory to fill it.
    if (Pot().RandomDiamonNum == 0 && Pot().firstOpen) Pot().AddDiamon();
    SetText("mask/scoreText", Format("+{}", Pot().RandomDiamonNum));
    // Hide is the callback of the animation, so the window stays just as long as "get" plays.
    Require<SpineAniHandle>("mask/PigSpine")->PlayAniByName("get", false, {this, &SavingPotGetDiamondWin::Hide});
}

void SavingPotGetDiamondWin::OnHideAniComplate() {
    PassingWin::OnHideAniComplate();
    // Cleared before the event goes out, so that its listeners already find the first opening
    // presented.
    Pot().firstOpen = false;
    EvtManager::Instance().DispatchEvent(EvtName::OnSavingPotUnlock);
}

}  // namespace bellhop
