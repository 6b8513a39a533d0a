/*
 * Registers the windows and components of the progression code in one call. Windows go to
 * WindowMgr, and the components placed inside windows and screens go to ComponentTypes. The
 * includes are needed because the templates take the types themselves, not their names.
 */
#include "progression/Types.h"

#include "engine/scene/ComponentTypes.h"
#include "progression/features/FunctionOpenCheck.h"
#include "progression/hotels/ChapterChangeWin.h"
#include "progression/hotels/ChapterWin.h"
#include "progression/hotels/HotelUnlockWin.h"
#include "progression/items/CurrencyMenuScript.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/items/RecovErenergyWin.h"
#include "progression/levels/BoosterHelp.h"
#include "progression/levels/LevelDataWin.h"
#include "progression/mainscreen/CoinBurst.h"
#include "progression/mainscreen/MainWin.h"
#include "progression/outfits/DressedCharacter.h"
#include "progression/outfits/DressedWin.h"
#include "progression/player/SetWin.h"
#include "progression/profile/PlayerDataWin.h"
#include "progression/rewards/BaseItem.h"
#include "progression/rewards/DisplayItemWin.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/sidetrack/SpurLevelPopups.h"
#include "progression/sidetrack/SpurLevelWin.h"
#include "progression/sidetrack/SpurScroll.h"
#include "progression/upgrades/DeliveryEntry.h"
#include "progression/upgrades/ExpressWin.h"
#include "progression/upgrades/PointScript.h"
#include "progression/upgrades/UpGradeIconScript.h"
#include "progression/upgrades/UpgradeAttribute.h"
#include "progression/upgrades/UpgradeCell.h"
#include "progression/upgrades/UpgradeWin.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

// A new window or component of this area has to be added to the matching list as well as to the
// includes. The two do not correspond one to one, since some headers declare several types: the
// start, ticket, fail and exit windows of SpurLevel, for instance, have no header of their own
// name here. Windows and components must not be mixed, as each list goes to a different registry.
void RegisterProgressionTypes() {
    WindowMgr::Register<MainWin, LevelDataWin, HotelUnlockWin, DisplayItemWin, RecovErenergyWin, NotEnoughWin>();
    WindowMgr::Register<UpgradeWin, ExpressWin, DressedWin, ChapterWin, ChapterChangeWin, PlayerDataWin, SetWin>();
    WindowMgr::Register<SpurLevelWin, SpurLevelStartWin, SpurLevelTicketWin, SpurLevelFailWin, SpurLevelExitWin>();
    ComponentTypes::Register<CurrencyMenuScript, FunctionOpenCheck, BoosterHelp, LevelDataItemCell>();
    ComponentTypes::Register<BaseItem, DisplayItemScript, GiftItemTip, DeliveryEntry, PointScript>();
    ComponentTypes::Register<UpgradeCell, UpgradeAttribute, UpGradeIconScript, ExpressCell, CoinBurst>();
    ComponentTypes::Register<DressedCell, DressedCharacter, SpurScroll, ChapterHotelScript, HeadCell>();
}

}  // namespace bellhop
