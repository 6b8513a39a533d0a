/*
 * Prepares a run in steps that the mains put together: register the types, open or configure the
 * data folder, then instantiate a scene. Open runs Prefs::Open and then Configure, and answers
 * false when either reports that the folder cannot be written. The server that Configure starts is
 * held in a static, outside the life of any window.
 */
#include "app/Game.h"

#include "core/Types.h"
#include "core/startup/LoginActiveWin.h"
#include "core/startup/Settings.h"
#include "engine/Types.h"
#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Database.h"
#include "engine/platform/Prefs.h"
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
    // Registered singly, because the game's own main does not call RegisterToolsTypes.
    WindowMgr::Register<GMWin>();
}

void Configure(const std::string& dataDir) {
    // Replaced first, since StartOwnServer is handed this same object.
    Settings::Current() = Settings::Load(dataDir);
    // It lasts until the process ends, and so beyond the last upload.
    static std::unique_ptr<GameDataServer> ownServer;
    try {
        ownServer = StartOwnServer(dataDir, Settings::Current());
    } catch (const DatabaseError& error) {
        // A damaged copy has been set aside already; this is the disk or the folder.
        throw Files::WriteError(error.what());
    }
}

bool Open(const std::string& dataDir) {
    // Other standard exceptions pass on to ReportFailure in main, which prints them and answers 1.
    try {
        Prefs::Open(dataDir);
        Configure(dataDir);
    } catch (const Files::WriteError& error) {
        Log::Error("{}", error.what());
        LoginActiveWin::StopForFolder(dataDir);
        return false;
    }
    return true;
}

void Start(std::string_view scene) {
    Content::FindTemplate(scene)->Instantiate(nullptr);
}

}  // namespace bellhop::Game
