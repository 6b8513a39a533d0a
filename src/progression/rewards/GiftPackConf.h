#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

// A bundle of rewards. Its two lists are always equally long.
struct GiftPackConf {
    void SetProperty(Cells& cells) {
        cells.Read(id, itemid, num, icon);
        if (itemid.size() == num.size()) return;
        cells.Report("its items and their counts differ in number");
        itemid.clear();
        num.clear();
    }

    std::string id;
    std::vector<int> itemid;
    std::vector<int> num;
    std::string icon;  // a sprite, or the stem of a chest's clips; may be empty
};

struct GiftPackConfMgr final : TableManager<GiftPackConf, GiftPackConfMgr> {
    GiftPackConfMgr() : TableManager("giftpack") {}
};

}  // namespace bellhop
