#include "core/Types.h"

#include "core/assets/AsyncLoadObj.h"
#include "core/sound/SoundMgr.h"
#include "core/startup/GamePlay.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/StringConfMgr.h"
#include "engine/scene/ComponentTypes.h"

namespace bellhop {

void RegisterCoreTypes() {
    ComponentTypes::Register<GamePlay, GameStartConfigs, AsyncLoadObj, PrefabLanguage, PlayAudioClips>();
}

}  // namespace bellhop
