/*
 * Reads a hotel's row in column order and turns the name's string id into localized text.
 */
#include "progression/hotels/HotelsConf.h"

#include "core/tables/StringConfMgr.h"

namespace bellhop {

void HotelsConf::SetProperty(Cells& cells) {
    int nameId = 0;
    cells.Read(id, requirement, nameId, icon, spurIcon, reward, speed, scale, programkey, sceneDialog, passgifts,
               goldid, chapterPassGifts, spurScenery);
    hotelName = Localized(nameId);
}

}  // namespace bellhop
