/*
 * Registers the core's components with ComponentTypes and its window with WindowMgr, which are
 * separate registries; LoginActiveWin, despite its name, goes to the first and not to WindowMgr.
 */
#include "core/Types.h"

#include "core/assets/AsyncLoadObj.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GamePlay.h"
#include "core/startup/GameStartConfigs.h"
#include "core/startup/LoginActiveWin.h"
#include "core/startup/ProTocolWin.h"
#include "core/tables/StringConfMgr.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void RegisterCoreTypes() {
    ComponentTypes::Register<GamePlay, GameStartConfigs, AsyncLoadObj, PrefabLanguage, PlayAudioClips,
                             LoginActiveWin>();
    WindowMgr::Register<ProTocolWin>();
}

}  // namespace bellhop
