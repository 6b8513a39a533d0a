/*
 * Runs the store's free gift, which is either ready to claim or counting down to the next one.
 * UpdateStatus takes the state from GlobCompontents and starts a one-second timer when there is
 * nothing to claim; the end of that countdown switches the button back on. A click leads to
 * TakeGift, directly or by way of a reward ad, and TakeGift returns to UpdateStatus for the next
 * round.
 */
#include "offers/store/FreeGiftScript.h"

#include "core/timers/TimeUtils.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "offers/store/StoreConf.h"
#include "progression/player/GlobCompontents.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"
#include "ui/controls/VButton.h"

namespace bellhop {

void FreeGiftScript::OnCreate() {
    Require<VButton>("btnlq")->AddListener({this, &FreeGiftScript::OnClickClaim});
}

void FreeGiftScript::SetData(const StoreConf& conf) {
    Require<AutoSizeImage>("imgIcon")->SetSprite(conf.icon);
    UpdateStatus();
}

void FreeGiftScript::UpdateStatus() {
    const GlobCompontents& glob = GlobCompontents::Instance();
    if (const std::vector<int>* gift = glob.GetCurFreeGiftCfg())
        UIExp::setText(Require<Text>("txtFreeDiamond"), gift->front());
    SetClaimable(glob.CheckDailyGiftState());
    if (canClaim || !IsLive()) return;
    secondsLeft = glob.GetFreeGiftOverTime();
    // The store also opens over a paused level.
    timerData =
        TimerMgr::Instance().AddLoopTimer(1, {this, &FreeGiftScript::CountDown}, false, TimerMgr::kEndless, false);
    // Called once by hand, so the time is there without a second's delay. From 3 it shows 3 now,
    // then 2, 1 and 0, and the call that shows 0 makes the gift claimable. The timer is stored
    // first, so that SetClaimable can stop it even during this call.
    CountDown();
}

void FreeGiftScript::SetClaimable(bool claimable) {
    canClaim = claimable;
    // Ends the running countdown on each change of state, so two never run together.
    timerData.Reset();
    Require("btnlq")->SetActive(claimable);
    Require("objRedPoin")->SetActive(claimable);
    Require("VImage")->SetActive(!claimable);
    // The same condition under which a click asks for an ad first.
    Require("btnlq/VImage")->SetActive(GlobCompontents::Instance().GetCurFreeGiftTimes() > 0);
}

void FreeGiftScript::CountDown() {
    UIExp::setText(Require<Text>("VImage/txtCountDown"), TimeUtils::ConvertTimeToHHMMSS(secondsLeft));
    if (--secondsLeft < 0) SetClaimable(true);
}

void FreeGiftScript::OnClickClaim() {
    if (!canClaim) return;
    const int place = GlobCompontents::Instance().GetCurFreeGiftTimes();
    if (place == 0) return TakeGift(true);
    AdMgr::Instance().ShowRewardAd({this, &FreeGiftScript::TakeGift}, Format("领取免费钻石:{}", place));
}

void FreeGiftScript::TakeGift(bool earned) {
    // An ad that did not earn the reward changes nothing, and the gift stays claimable.
    if (!earned) return;
    GlobCompontents::Instance().ReceivedDailyGift();
    UpdateStatus();
}

}  // namespace bellhop
