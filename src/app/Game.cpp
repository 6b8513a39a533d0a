#include "app/Game.h"

#include "core/Types.h"
#include "core/startup/Settings.h"
#include "engine/Types.h"
#include "engine/assets/Content.h"
#include "engine/scene/Template.h"
#include "host/Types.h"
#include "host/net/OwnServer.h"
#include "level/Types.h"
#include "liveevents/Types.h"
#include "offers/Types.h"
#include "progression/Types.h"
#include "tools/debug/GMWin.h"
#include "tutorial/Types.h"
#include "ui/Types.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop::Game {

void RegisterTypes() {
    RegisterEngineTypes();
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterHostTypes();
    RegisterProgressionTypes();
    RegisterLevelTypes();
    RegisterTutorialTypes();
    RegisterLiveEventTypes();
    RegisterOffersTypes();
    WindowMgr::Register<GMWin>();
}

void Configure(const std::string& dataDir) {
    Settings::Current() = Settings::Load(dataDir);
    // It lasts until the process ends, and so beyond the last upload.
    static std::unique_ptr<GameDataServer> ownServer;
    ownServer = StartOwnServer(dataDir, Settings::Current());
}

void Start(std::string_view scene) {
    Content::FindTemplate(scene)->Instantiate(nullptr);
}

}  // namespace bellhop::Game
