#include "offers/store/StoreConf.h"

#include "core/tables/StringConfMgr.h"

namespace bellhop {

void StoreConf::SetProperty(Cells& cells) {
    std::optional<int> desId;
    cells.Read(id, type, itemId, num, price, originalPrice, firstDouble, icon, mostPopular, desId, firstOpen,
               storeGoods, unlocklevel);
    if (desId) des = Localized(*desId);
}

}  // namespace bellhop
