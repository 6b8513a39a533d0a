/*
 * Carries a request for a rewarded video to the SDK bridge and the host's reports back to the
 * caller. ShowRewardAd stores the callback and the path, covers the screen and starts the timer;
 * OnRewardResult later uses both. With Open false the request goes straight to OnRewardResult,
 * with no overlay, timer or click event, but the task and the success event still count.
 */
#include "host/ads/AdMgr.h"

#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "host/ads/AdLoadWin.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/analytics/GuiYinMgr.h"
#include "host/bridge/SDKInterface.h"
#include "liveevents/tasks/TaskComponent.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {
constexpr int kTooSoonText = 10654;
constexpr int kFailedText = 10728;
}  // namespace

void AdMgr::Init() {
    const GameStartConfigs& config = GameStartConfigs::Instance();
    adId = GlobalConfMgr::Instance().Param(config.rewardAdId);
    // An id of "0" in the table turns the videos off, and so does the editor.
    Open = adId != "0" && !config.IsEditor();
}

void AdMgr::ShowRewardAd(Callback<bool> callback, std::string wacthPath) {
    // Refused before anything is stored, so the earlier request keeps its callback and path.
    if (Open && cd) return UIUtils::ShowPopAlert(kTooSoonText);
    rewardCallBack = std::move(callback);
    curWacthPath = wacthPath;
    if (!Open) return OnRewardResult(true);

    cd = adShowing = true;
    WindowMgr::Instance().OpenWin(WinName::AdLoad);
    intervalTimer = TimerMgr::Instance().AddTimer(IntervalTime, {this, &AdMgr::ChangeAdStatus}, false);
    SDKInterface::Instance().ShowRewardVideo();
    DataCollectMgr::Instance().CollectWatchAd(wacthPath, DataCollectKey::Click);
}

void AdMgr::ShowPopAd() {
    SDKInterface::Instance().ShowPopAd();
}

void AdMgr::OnRewardResult(bool result) {
    adShowing = false;
    // The member is emptied before the callback runs, so the same callback cannot run twice.
    std::exchange(rewardCallBack, nullptr)(result);
    CloseAdWin();
    if (!result) return UIUtils::ShowPopAlert(kFailedText);
    TaskComponent::Instance().TaskComplate(TaskType::Task7, 1, 1);
    DataCollectMgr::Instance().CollectWatchAd(curWacthPath, DataCollectKey::Success);
    GuiYinMgr::CollectData(GuiYinAction::WatchAd);
}

// The callback stays stored, so a result reported after the close still reaches it.
void AdMgr::OnCloseReward() {
    adShowing = false;
    CloseAdWin();
}

// A skip counts as not earned, but without the failure alert.
void AdMgr::OnSkipReward() {
    std::exchange(rewardCallBack, nullptr)(false);
    CloseAdWin();
}

void AdMgr::CloseAdWin() {
    // Any reaction of the host ends the wait early; the full interval passes only when it stays
    // silent.
    intervalTimer.Reset();
    cd = false;
    auto* overlay = WindowMgr::Instance().GetWindow<AdLoadWin>(WinName::AdLoad);
    if (overlay && overlay->IsShow()) overlay->close();
}

}  // namespace bellhop
