#include "core/startup/GamePlay.h"

#include "core/sound/SoundMgr.h"
#include "core/timers/TimerMgr.h"

namespace bellhop {

void GamePlay::Update() {
    TimerMgr::Instance().Update();
    SoundMgr::Instance().Update();
}

void GamePlay::FixedUpdate() {
    if (!started) return;
}

void GamePlay::OnApplicationFocus(bool) {}

void GamePlay::OnApplicationPause(bool) {}

}  // namespace bellhop
