/*
 * Reads the avatar and frame rows and words the hint on how each is unlocked.
 */
#include "progression/profile/HeadConf.h"

#include "core/tables/StringConfMgr.h"
#include "progression/hotels/HotelsConf.h"

namespace bellhop {

void HeadConf::SetProperty(Cells& cells) {
    std::string path;
    cells.Read(id, tp, res, path, param, language);
    // Other rows keep the default path and no level, so their hint is the plain text. A Level row
    // with an unreadable param is reported and has no level either.
    if (path != "Level" && path != "1") return;
    getpath = GetPath::Level;
    unlockLevel = TryParse<int>(param);
    if (!unlockLevel) cells.Report("its param is not a level");
}

std::string HeadConfMgr::GetUnLockDes(const HeadConf& headConf) {
    if (!headConf.unlockLevel) return Localized(headConf.language);
    const HotelsConf* hotel = HotelsConfMgr::Instance().GetModel(HotelOf(*headConf.unlockLevel));
    return Localized(headConf.language, hotel ? hotel->hotelName : "", MainLevelNumber(*headConf.unlockLevel));
}

}  // namespace bellhop
