#include "core/startup/GamePlay.h"

#include "core/sound/SoundMgr.h"
#include "core/timers/TimerMgr.h"
#include "host/sdk/SDKMgr.h"

namespace bellhop {

void GamePlay::Update() {
    TimerMgr::Instance().Update();
    SoundMgr::Instance().Update();
}

void GamePlay::FixedUpdate() {
    if (!started) return;
}

void GamePlay::OnApplicationFocus(bool focused) {
    if (started) SDKMgr::Instance().OnApplicationFocus(focused);
}

}  // namespace bellhop
