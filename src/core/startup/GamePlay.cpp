#include "core/startup/GamePlay.h"

#include "core/sound/SoundMgr.h"
#include "core/timers/TimerMgr.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Fields.h"
#include "host/sdk/SDKMgr.h"
#include "offers/adladder/WatchAdCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void GamePlay::Describe(Fields& fields) {
    fields("unsavedTitle", unsavedTitle);
    fields("unsavedText", unsavedText);
    fields("savedText", savedText);
    fields("noPayText", noPayText);
}

bool GamePlay::RefusePurchase() const {
    if (Prefs::SaveFailure().empty()) return false;
    UIUtils::ShowPopAlert(0, noPayText);
    return true;
}

void GamePlay::Update() {
    TimerMgr::Instance().Update();
    SoundMgr::Instance().Update();
    WatchSaving();
}

// The game goes on unsaved, and saves all of it when the disk lets it again. The warning waits for any other question
// to be answered, since they share one dialog.
void GamePlay::WatchSaving() {
    if (!started) return;
    const bool failing = !Prefs::SaveFailure().empty();
    if (failing && !warned && !WindowMgr::Instance().HasShow(WinName::SurePop)) {
        UIUtils::ShowSurePop(unsavedText + Prefs::Folder(), nullptr, nullptr, unsavedTitle);
        warned = true;
    } else if (!failing && warned) {
        UIUtils::ShowPopAlert(0, savedText);
        warned = false;
    }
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
