/*
 * Makes the level's scene components and its windows known to the component registry and the
 * window manager in one call.
 */
#include "level/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "level/boosters/LevelItem.h"
#include "level/ending/FailWin.h"
#include "level/ending/FightResultWin.h"
#include "level/ending/ReLiveWin.h"
#include "level/entities/MoveControl.h"
#include "level/facilities/HotelInstallationModel.h"
#include "level/guests/GuestPatience.h"
#include "level/hud/FightPauseWin.h"
#include "level/hud/FightWin.h"
#include "level/hud/LevelTargetWin.h"
#include "level/scene/CameraController.h"
#include "level/scene/OrderText.h"
#include "level/scene/SceneControl.h"
#include "level/scene/StandPosMap.h"
#include "level/staff/CharacterTip.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

// Components and windows go to separate registries, so a new type belongs in the list of its kind.
// The calls take the classes as template arguments, which is why the headers of the types are
// included here.
void RegisterLevelTypes() {
    ComponentTypes::Register<SceneControl, StandPosMap, CameraController, HotelInstallationModel, OrderText>();
    ComponentTypes::Register<MoveControl, GuestPatience, CharacterTip>();
    ComponentTypes::Register<LevelItem>();
    WindowMgr::Register<FightWin, LevelTargetWin, FightPauseWin, FightExitWin, FightResultWin, ReLiveWin, FailWin>();
}

}  // namespace bellhop
