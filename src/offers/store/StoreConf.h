#pragma once

#include <string>
#include <vector>

#include "core/tables/TableManager.h"

namespace bellhop {

// Something that is sold for real money: a diamond pack, a bundle, an offer, the saving pot, a pass or a revive.
struct StoreConf {
    void SetProperty(Cells& cells);
    bool IsBundle() const { return type == 1; }

    int id = 0;
    int type = 0;
    std::vector<int> itemId;
    std::vector<int> num;  // for each of itemId
    int price = 0;         // whole yuan
    int originalPrice = 0;
    int firstDouble = 0;  // 1: the first purchase grants twice the counts
    std::string icon;
    int mostPopular = 0;  // the string id of a bundle's label, or 0
    std::string des;      // the text of the cell's string id
    int firstOpen = 0;
    int storeGoods = 0;  // 1: listed in the store window
    int unlocklevel = 0;
};

class StoreConfMgr final : public TableManager<StoreConf, StoreConfMgr> {
public:
    StoreConfMgr() : TableManager("store") {}
};

}  // namespace bellhop
