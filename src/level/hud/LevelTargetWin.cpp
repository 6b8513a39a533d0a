/*
 * Shows the target banner for a fixed time, then hands control to the level. OnShow fills it and
 * arms the hide timer; OnHide, however it was caused, schedules the level's start after a short
 * pause. A hide that comes before the opening animation has finished is also reported as error
 * data.
 */
#include "level/hud/LevelTargetWin.h"

#include "core/sound/SoundMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "level/hud/LevelTargetCom.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

constexpr float kShownFor = 2;
constexpr float kPauseBeforeStart = 0.8f;

}  // namespace

void LevelTargetWin::OnShow() {
    WindowBase::OnShow();
    showAniEnd = false;
    startOwed = true;
    isRetry = winDatas.Get<bool>(0);
    SoundMgr::Instance().PlaySound(SoundId::TargetBanner);
    UIExp::setSprite(Require<Image>("GameObject/Targets/imgTargetIcon"), LevelCompontents::Instance().GetTargetIcon(),
                     true);
    Require<Text>("GameObject/Targets/txtDes")->SetText(HotelConfigHepler::Instance().GetCurTargetTitle());
    Require("GameObject/objLine")->SetActive(ShowConditions(*Require("GameObject"), "obj"));
    hideTimer = TimerMgr::Instance().AddTimer(kShownFor, {this, &LevelTargetWin::Hide}, false);
}

void LevelTargetWin::OnShowAniComplate() {
    WindowBase::OnShowAniComplate();
    showAniEnd = true;
}

void LevelTargetWin::OnHide() {
    WindowBase::OnHide();
    hideTimer.Reset();
    // The debt is cleared as it is read, so a second OnHide for the same showing doesn't start the
    // level twice.
    if (!std::exchange(startOwed, false)) return;
    // The flag is copied into the callback, which runs after the hide and so doesn't depend on
    // this window.
    TimerMgr::Instance().AddTimer(
        kPauseBeforeStart, [retry = isRetry] { FightLogic::Instance().OnTargetShowEnd(retry); }, false);
    if (!showAniEnd)
        DataCollectMgr::Instance().CollectErrData("LevelTargetBug", "关卡目标界面关闭时还没有接收到打开动画完成的事件");
}

}  // namespace bellhop
