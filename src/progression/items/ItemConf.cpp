/*
 * Fills rows of the item table, turning text ids into localized strings as each row is read, and
 * answers lookups by item id.
 */
#include "progression/items/ItemConf.h"

#include "core/tables/StringConfMgr.h"
#include "progression/items/ItemComponent.h"

namespace bellhop {
namespace {
constexpr int kMinutesText = 10657;
}

void ItemConf::SetProperty(Cells& cells) {
    int nameId = 0, desId = 0, typeNumber = 0;
    cells.Read(id, nameId, desId, typeNumber, icon, lightBg);
    name = Localized(nameId);
    des = Localized(desId);
    type = static_cast<ItemType>(typeNumber);
}

std::string ItemConf::AmountText(int num) const {
    return std::to_string(num) + (IsInMinutes() ? Localized(kMinutesText) : "");
}

const ItemConf* ItemConfMgr::GetModel(int id) {
    return TableManager::GetModel(id == ItemId::Gold ? ItemComponent::Instance().ChapterGoldId() : id);
}

// Goes through GetModel, so the generic gold gets the icon of the current hotel's gold.
std::string ItemConfMgr::IconOf(int id) {
    const ItemConf* row = GetModel(id);
    return row ? row->icon : "";
}

}  // namespace bellhop
