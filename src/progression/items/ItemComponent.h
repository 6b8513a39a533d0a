#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/events/VProperty.h"
#include "core/util/OrderedMap.h"
#include "engine/platform/DateTime.h"
#include "progression/items/ItemId.h"

namespace bellhop {

struct ItemConf;

// Everything countable that the player owns: items, each hotel's gold, diamonds and energy. Every reward comes in
// through AddItemNum and every price goes out through SubItem. Currencies have no floor, so a buyer tests first.
// Energy refills, and unlimited energy ends, only while a currency bar is on screen.
class ItemComponent final : public Singleton<ItemComponent> {
public:
    void InitData();

    // An item without a row is logged and ignored.
    void AddItemNum(int id, int num);
    void SubItem(int id, int num);
    // Gold, diamonds or energy; any other id changes nothing.
    void AddMoney(int id, int num);
    void SubMoney(int id, int num);

    // Not the balance of a currency.
    int GetItemNum(int id) const { return items.Get(id); }
    int SpurLevelTiket() const { return GetItemNum(ItemId::SpurTicket); }
    // Tops the tickets up, once a day.
    void UpdateSpurLevelTickets();

    // The current hotel's.
    int Gold() const;
    void SetGold(int gold);
    int ChapterGoldId() const;
    std::string GoldIcon() const;

    bool GoldEnough(int num) const { return Gold() >= num; }
    bool GotEnoug(int num) const { return Got >= num; }
    bool GoldOrGotEngouh(int id, int num) const;

    bool IsMaxEnergy() const { return Energy >= maxEnergy; }
    void OnActiveCurrencyMenu(bool active);
    // Restores the mode from its saved end.
    void CheckIsUnlimitedEnergyMode();
    void FixedUpdate() override;

    OrderedMap<int, int> items;  // a count for every row of the item table, in its order
    int Got = 0;                 // diamonds
    int Energy = 0;
    int maxEnergy = 0;
    bool unlimitedEnergyMode = false;
    VProperty<std::string> energyTime;  // the countdown that the bars show

private:
    void Init() override;
    void SetCount(int id, int count);
    void AddFragments(const ItemConf& fragment, int num);
    void AddUnlimitedEnergy(int minutes);
    void LowerMaxEnergy(int num);
    void SetNextUpdateTime(std::string time);
    void CountDownUnlimitedEnergy();
    void RefillEnergy();

    int baseEnergy = 0;
    int refillMinutes = 0;
    DateTime unlimitedEnergyEndTime;
    std::string nextUpdateTime;  // of the next energy; empty when full
    int activeCurrency = 0;      // enabled bars
};

}  // namespace bellhop
