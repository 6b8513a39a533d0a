#pragma once

#include "core/tables/TableManager.h"
#include "progression/items/ItemId.h"

namespace bellhop {

// Decides what granting and spending do. Any other number is counted like Plain.
enum class ItemType {
    Booster = 1,
    UnlimitedEnergy,  // granted in minutes
    Currency,
    Outfit,
    Fragment,
    Plain,
    TimedUse,  // granted in minutes
    Ticket,
    MaxEnergy,
    DeliveryPerk
};

struct ItemConf {
    void SetProperty(Cells& cells);
    bool IsInMinutes() const { return type == ItemType::UnlimitedEnergy || type == ItemType::TimedUse; }
    // "3", or "30" and the word for minutes.
    std::string AmountText(int num) const;
    // A fragment's id says how many make a set, and of what.
    int SetSize() const { return id % 1000 / 10; }
    int WholeItem() const { return id % 10; }

    int id = 0;
    std::string name;
    std::string des;
    ItemType type = ItemType::Plain;
    std::string icon;
    std::string lightBg;  // the glow behind it in the reward popup
};

struct ItemConfMgr final : TableManager<ItemConf, ItemConfMgr> {
    ItemConfMgr() : TableManager("item") {}

    // The generic gold answers with the current hotel's.
    const ItemConf* GetModel(int id);
    // Empty for an item without a row.
    std::string IconOf(int id);
};

}  // namespace bellhop
