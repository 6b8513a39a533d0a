/*
 * Fills a reward cell from the item table; an id without a row is logged and leaves the icon and
 * count as they were.
 */
#include "progression/rewards/BaseItem.h"

#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemConf.h"
#include "ui/UIExp.h"
#include "ui/controls/AutoSizeImage.h"

namespace bellhop {

void BaseItem::SetData(int itemid, int num) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(itemid);
    if (!item) return Log::Error("table item has no row {}", itemid);
    Require<AutoSizeImage>("imgIcon")->SetSprite(item->icon);
    UIExp::setText(Require<Text>("txtNum"), "x" + item->AmountText(num));
}

void BaseItem::SetComplete(bool complete) {
    // The mark is optional, and a cell without one ignores the call.
    if (Object* mark = Find("objComplete")) mark->SetActive(complete);
}

}  // namespace bellhop
