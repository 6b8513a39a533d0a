#include "progression/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "progression/features/FunctionOpenCheck.h"
#include "progression/hotels/HotelUnlockWin.h"
#include "progression/items/CurrencyMenuScript.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/items/RecovErenergyWin.h"
#include "progression/levels/BoosterHelp.h"
#include "progression/levels/LevelDataWin.h"
#include "progression/mainscreen/MainWin.h"
#include "progression/rewards/BaseItem.h"
#include "progression/rewards/DisplayItemWin.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/upgrades/DeliveryEntry.h"
#include "progression/upgrades/PointScript.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void RegisterProgressionTypes() {
    WindowMgr::Register<MainWin, LevelDataWin, HotelUnlockWin, DisplayItemWin, RecovErenergyWin, NotEnoughWin>();
    ComponentTypes::Register<CurrencyMenuScript, FunctionOpenCheck, OpenWinButton, BoosterHelp, LevelDataItemCell>();
    ComponentTypes::Register<BaseItem, DisplayItemScript, GiftItemTip, DeliveryEntry, PointScript>();
}

}  // namespace bellhop
