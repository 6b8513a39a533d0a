#pragma once

#include "core/tables/TableManager.h"
#include "progression/hotels/Ids.h"

namespace bellhop {

// A hotel and its constants. The table lists them from the first on, without gaps.
struct HotelsConf {
    void SetProperty(Cells& cells);

    int id = 0;
    int requirement = 0;  // winning this level opens the next hotel, and this one's side track
    std::string hotelName;
    std::string icon;
    std::string spurIcon;
    std::vector<int> reward;  // gold for a like, a smile, a matched key; for the conditions Throw, LoseOrder, LoseGuest
    std::vector<float> speed;      // waiter, receptionist, guest, chef
    std::vector<float> scale;      // staff, guests
    int programkey = 0;            // gold for a guest who gets the room they wanted
    std::vector<int> sceneDialog;  // first and last string
    std::string passgifts;         // the bundles for every five levels
    int goldid = 0;                // the item that is this hotel's gold
    std::string chapterPassGifts;  // the bundle for winning the requirement
    std::string spurScenery;       // the side track's backdrop and roadside, by their name in SpurLevelWin
};

struct HotelsConfMgr final : TableManager<HotelsConf, HotelsConfMgr> {
    HotelsConfMgr() : TableManager("chapter") {}
};

}  // namespace bellhop
