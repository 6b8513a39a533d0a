#include "level/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "level/entities/MoveControl.h"
#include "level/facilities/HotelInstallationModel.h"
#include "level/guests/GuestPatience.h"
#include "level/scene/CameraController.h"
#include "level/scene/OrderText.h"
#include "level/scene/SceneControl.h"
#include "level/scene/StandPosMap.h"
#include "level/staff/CharacterTip.h"

namespace bellhop {

void RegisterLevelTypes() {
    ComponentTypes::Register<SceneControl, StandPosMap, CameraController, HotelInstallationModel, OrderText>();
    ComponentTypes::Register<MoveControl, GuestPatience, CharacterTip>();
}

}  // namespace bellhop
