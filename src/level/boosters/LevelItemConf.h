#pragma once

#include "core/tables/TableManager.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

// A booster. Its row has the id of its item.
struct LevelItemConf {
    void SetProperty(Cells& cells) { cells.Read(id, itemid, price, unlock, itemType, idleName, activeName); }

    int id = 0;
    int itemid = 0;
    std::vector<int> price;  // in the item shop: the currency, then the price of one
    int unlock = 0;          // the first level at which it can be used
    LevelItemType itemType = LevelItemType::None;
    std::string idleName;  // clips of the slot's figure
    std::string activeName;
};

struct LevelItemConfMgr final : TableManager<LevelItemConf, LevelItemConfMgr> {
    LevelItemConfMgr() : TableManager("levelitem") {}
};

}  // namespace bellhop
