#pragma once

#include <string>
#include <vector>

#include "core/tables/TableManager.h"

namespace bellhop {

// Something that is sold for real money: a diamond pack, a bundle, an offer, the saving pot, a pass or a revive.
struct StoreConf {
    void SetProperty(Cells& cells);
    bool IsBundle() const { return type == 1; }
    // Buying it now would grant twice the counts.
    bool IsDoublePending() const;
    int FirstCount() const;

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

// The table "store", and the two pages on which the store window lists it: a short first one, and the full list.
class StoreConfMgr final : public TableManager<StoreConf, StoreConfMgr> {
public:
    // What one cell of the list shows: a bundle, or one or two single goods.
    using CellRow = std::vector<const StoreConf*>;

    StoreConfMgr() : TableManager("store") {}

    void UpdateShowConifgs();
    const std::vector<CellRow>& CurrentPage() const { return firstOpen ? FirstOpenConfigs : AllConfigs; }

    bool firstOpen = false;     // the short page is showing
    bool canFirstOpen = false;  // the store opens on it, since the table's last bundle is unlocked
    std::vector<CellRow> FirstOpenConfigs;
    std::vector<CellRow> AllConfigs;
};

// A price as the player reads it.
std::string PriceText(int yuan);

}  // namespace bellhop
