#include "core/startup/GamePlay.h"

#include "core/sound/SoundMgr.h"
#include "core/timers/TimerMgr.h"
#include "host/sdk/SDKMgr.h"
#include "offers/adladder/WatchAdCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

void GamePlay::Update() {
    TimerMgr::Instance().Update();
    SoundMgr::Instance().Update();
}

void GamePlay::FixedUpdate() {
    if (!started) return;
    ItemComponent::Instance().FixedUpdate();
    LevelCompontents::Instance().FixedUpdate();
    WatchAdCompontents::Instance().FixedUpdate();
}

void GamePlay::OnApplicationFocus(bool focused) {
    if (started) SDKMgr::Instance().OnApplicationFocus(focused);
}

}  // namespace bellhop
