/*
 * Keeps the player's counts and writes changes to the save as they happen. AddItemNum and SubItem
 * look up the item's row and branch on its type, currencies going on to AddMoney and SubMoney, and
 * then announce the change. Init must run before InitData, which builds the energy maximum on the
 * configured base. FixedUpdate advances energy from saved points in time rather than by counting
 * ticks, so time spent away is made up once a bar is enabled.
 */
#include "progression/items/ItemComponent.h"

#include <algorithm>
#include <climits>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"

namespace bellhop {
namespace {

constexpr int kEnergyFullText = 10601;

void Announce(std::string_view event, const EventArgs& values = {}) {
    EvtManager::Instance().DispatchEvent(event, values);
}

const ItemConf* RowOf(int id) {
    const ItemConf* row = ItemConfMgr::Instance().GetModel(id);
    if (!row) Log::Error("table item has no row {}", id);
    return row;
}

// Minutes are added to what is left of a running period, and otherwise count from now.
DateTime Extended(std::string_view savedEnd, int minutes) {
    // With 60 minutes added at 12:00, a saved end of 12:30 becomes 13:30, while one of 11:00 has
    // passed and gives 13:00.
    return std::max(TimeUtils::GetCurrentTime(), TimeUtils::StringToDateTime(savedEnd)).AddMinutes(minutes);
}

}  // namespace

void ItemComponent::Init() {
    const auto& energyConfig = GlobalConfMgr::Instance().GetEnergy();
    maxEnergy = baseEnergy = energyConfig[0];
    refillMinutes = energyConfig[1];
    if (refillMinutes <= 0) Log::Error("table global, row 1010: energy cannot refill every {} minutes", refillMinutes);
}

void ItemComponent::InitData() {
    // Starts again from the base, so that loading twice does not add the bonuses twice.
    maxEnergy = baseEnergy;
    for (const ItemConf& row : ItemConfMgr::Instance().GetAllModel()) {
        const int initial = row.id == ItemId::SpurTicket ? GlobalConfMgr::Instance().MaxSpurTicket() : 0;
        int count = DataUtils::GetIntDataWithParam(PlayerPrefsKey::CommonItem, row.id, initial);
        // An absent key should have read as its default; a store that says otherwise is reported and overruled.
        if (initial > 0 && count == 0 && !DataUtils::HasKey(PlayerPrefsKey::CommonItem, row.id)) {
            DataCollectMgr::Instance().CollectErrData(DataCollectKey::DataSaveBug, "道具默认值获取错误");
            count = initial;
        }
        // Loading sets the memory only. A default that was put in above reaches the save when the
        // count next changes.
        items.Set(row.id, count);
        if (row.type == ItemType::MaxEnergy) maxEnergy = SumCounts(maxEnergy, count);
    }
    Got = DataUtils::GetIntData(PlayerPrefsKey::DIAMONDS);
    Energy = DataUtils::GetIntData(PlayerPrefsKey::ENERGY, baseEnergy);
    activeCurrency = 0;
}

void ItemComponent::SetCount(int id, int count) {
    items.Set(id, count);
    DataUtils::SaveData(PlayerPrefsKey::CommonItem, id, count);
}

void ItemComponent::AddItemNum(int id, int num) {
    const ItemConf* row = RowOf(id);
    if (!row) return;
    // Runs only in the cases that call it. Unlimited energy, currencies, fragments and timed use
    // store their amounts in their own way.
    const auto count = [&] { SetCount(id, SumCounts(GetItemNum(id), num)); };
    switch (row->type) {
        case ItemType::Booster:
            count();
            DataCollectMgr::Instance().CollectLevelItem(id, num, DataCollectMgr::kItemAdded);
            break;
        case ItemType::UnlimitedEnergy: AddUnlimitedEnergy(num); break;
        case ItemType::Currency: AddMoney(id, num); break;
        case ItemType::Outfit:
            count();
            Announce(EvtName::OnDressChanged, {id});
            break;
        case ItemType::Fragment: AddFragments(*row, num); break;
        // `num` is minutes here, and an end time is saved instead of a count.
        case ItemType::TimedUse: {
            const DataKey& key = PlayerPrefsKey::LEVELITEMUSETIME;
            DataUtils::SaveData(key, id, Extended(DataUtils::GetStringData(key, id), num).ToString());
            break;
        }
        case ItemType::MaxEnergy:
            // The maximum rises first because AddMoney caps energy at it: a full 5 of 5 with one
            // added becomes 6 of 6, but in the other order would stay at 5.
            maxEnergy = SumCounts(maxEnergy, num);
            AddMoney(ItemId::Energy, num);
            count();
            break;
        case ItemType::DeliveryPerk:
            count();
            // Follows count() so that the new number of perks is already stored when the delivery
            // times are updated.
            UpgradeCompontents::Instance().UpdateAllUpLvTime();
            break;
        default: count();
    }
    Announce(EvtName::OnItemNumChanged, {id});
}

void ItemComponent::AddFragments(const ItemConf& fragment, int num) {
    const int setSize = fragment.SetSize();
    // A set size of zero would be a divisor below.
    if (setSize <= 0)
        return Log::Error("table item, row {}: a fragment's id must give the size of its set", fragment.id);
    const int held = SumCounts(GetItemNum(fragment.id), num);
    // An incomplete set is just stored, and so is a complete one whose whole item has no row, so
    // the fragments are not lost.
    if (held < setSize || !RowOf(fragment.WholeItem())) return SetCount(fragment.id, held);
    // With sets of 10, holding 23 gives 2 whole items and leaves 3 fragments. The nested call
    // announces the whole item, and the caller then announces the fragment.
    AddItemNum(fragment.WholeItem(), held / setSize);
    SetCount(fragment.id, held % setSize);
}

void ItemComponent::SubItem(int id, int num) {
    const ItemConf* row = RowOf(id);
    if (!row) return;
    if (row->type == ItemType::Currency) {
        SubMoney(id, num);
    } else {
        // Counts stop at zero: taking 5 from 2 leaves 0.
        SetCount(id, std::max(0, GetItemNum(id) - num));
        if (row->type == ItemType::MaxEnergy) {
            LowerMaxEnergy(num);
        } else {
            TaskComponent::Instance().TaskComplate(TaskType::Task4, id, num);
            TaskComponent::Instance().TaskComplate(TaskType::Task10, 1, num);
        }
    }
    Announce(EvtName::OnItemNumChanged, {id});
}

void ItemComponent::AddMoney(int id, int num) {
    if (num == 0) return;
    if (id == ItemId::Gold) {
        SetGold(SumCounts(Gold(), num));
    } else if (id == ItemId::Diamond) {
        DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, Got = SumCounts(Got, num));
        TaskComponent::Instance().TaskComplate(TaskType::Task5, id, num);
    } else if (id == ItemId::Energy) {
        // Energy above the maximum is dropped, so callers may pass more than fits.
        Energy = std::min(maxEnergy, SumCounts(Energy, num));
        DataUtils::SaveData(PlayerPrefsKey::ENERGY, Energy);
        // An empty time means that no refill is pending; the next spending from full sets a new
        // one.
        if (IsMaxEnergy()) SetNextUpdateTime("");
    }
    Announce(EvtName::OnCurrencyUpdate);
}

void ItemComponent::SubMoney(int id, int num) {
    if (num == 0) return;
    if (id == ItemId::Gold) {
        SetGold(Gold() - num);
        TaskComponent::Instance().TaskComplate(TaskType::Task15, 1, num);
    } else if (id == ItemId::Diamond) {
        DataUtils::SaveData(PlayerPrefsKey::DIAMONDS, Got -= num);
    } else if (id == ItemId::Energy) {
        // Spending is free in this mode, so nothing is saved or announced.
        if (unlimitedEnergyMode) return;
        // Tested before the subtraction, since only leaving the full state starts the timer. Later
        // spending keeps the interval that is already running, and taking off a surplus above the
        // maximum starts none.
        if (Energy == maxEnergy) SetNextUpdateTime(TimeUtils::GetCurrentTime().AddMinutes(refillMinutes).ToString());
        DataUtils::SaveData(PlayerPrefsKey::ENERGY, Energy -= num);
    }
    Announce(EvtName::OnCurrencyUpdate);
}

void ItemComponent::UpdateSpurLevelTickets() {
    if (TimeUtils::IsToday(DataUtils::GetStringData(PlayerPrefsKey::SpurLevelTicketTime))) return;
    // With a maximum of 3 and 1 left, 2 are added; a stock above the maximum is kept.
    const int missing = GlobalConfMgr::Instance().MaxSpurTicket() - SpurLevelTiket();
    if (missing > 0) AddItemNum(ItemId::SpurTicket, missing);
    // Saved even when nothing was missing, so tickets spent later today are not replaced until
    // another day.
    DataUtils::SaveData(PlayerPrefsKey::SpurLevelTicketTime, TimeUtils::GetCurTimeForString());
}

int ItemComponent::ChapterGoldId() const {
    const HotelsConf* hotel = LevelCompontents::Instance().CurHotel();
    // Without a hotel, or with a goldid of 0, the common gold is used.
    return hotel && hotel->goldid != 0 ? hotel->goldid : ItemId::Gold;
}

int ItemComponent::Gold() const {
    const int id = ChapterGoldId();
    // Common gold has its own save key, while a hotel's gold is an ordinary item count. SetGold
    // must make the same choice, or it would write a balance that is not read back.
    return id == ItemId::Gold ? DataUtils::GetIntData(PlayerPrefsKey::GOLD) : GetItemNum(id);
}

void ItemComponent::SetGold(int gold) {
    const int id = ChapterGoldId();
    id == ItemId::Gold ? DataUtils::SaveData(PlayerPrefsKey::GOLD, gold) : SetCount(id, gold);
}

std::string ItemComponent::GoldIcon() const {
    return ItemConfMgr::Instance().IconOf(ItemId::Gold);
}

bool ItemComponent::GoldOrGotEngouh(int id, int num) const {
    // ItemId::Gold stands for the current hotel's gold here. Any other id, even a hotel's own gold
    // item, gives false.
    return (id == ItemId::Gold && GoldEnough(num)) || (id == ItemId::Diamond && GotEnoug(num));
}

void ItemComponent::AddUnlimitedEnergy(int minutes) {
    // The flag is only kept up to date while a bar shows, so the saved end decides where the minutes start.
    unlimitedEnergyEndTime = Extended(DataUtils::GetStringData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME), minutes);
    DataUtils::SaveData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME, unlimitedEnergyEndTime.ToString());
    unlimitedEnergyMode = true;
    Announce(EvtName::OnUnlimitedEnergyMode, {true});
    // Adding a whole maximum fills the energy from any level, which also clears the refill time.
    AddMoney(ItemId::Energy, maxEnergy);
}

void ItemComponent::LowerMaxEnergy(int num) {
    if (maxEnergy <= baseEnergy) return;
    // Never goes below the base: with a base of 5 and a maximum of 7, losing 3 gives 5.
    maxEnergy = std::max(baseEnergy, maxEnergy - num);
    if (Energy > maxEnergy) SubMoney(ItemId::Energy, Energy - maxEnergy);
}

void ItemComponent::SetNextUpdateTime(std::string time) {
    nextUpdateTime = std::move(time);
    DataUtils::SaveData(PlayerPrefsKey::ENERGYUPDATETIME, nextUpdateTime);
}

void ItemComponent::OnActiveCurrencyMenu(bool active) {
    if (active) nextUpdateTime = DataUtils::GetStringData(PlayerPrefsKey::ENERGYUPDATETIME);
    // A count rather than a flag, so that closing one of two bars leaves energy running for the
    // other.
    activeCurrency += active ? 1 : -1;
}

void ItemComponent::CheckIsUnlimitedEnergyMode() {
    const std::string savedEnd = DataUtils::GetStringData(PlayerPrefsKey::UNLIMITEDENERGYENDTIME);
    if (savedEnd.empty()) return;
    unlimitedEnergyEndTime = TimeUtils::StringToDateTime(savedEnd);
    // Truncation lets the last fraction count as running: -0.4 seconds becomes zero and passes,
    // and CountDownUnlimitedEnergy then ends the mode.
    unlimitedEnergyMode = std::trunc(unlimitedEnergyEndTime.SecondsSince(TimeUtils::GetCurrentTime())) >= 0;
    Announce(EvtName::OnUnlimitedEnergyMode, {unlimitedEnergyMode});
}

void ItemComponent::FixedUpdate() {
    if (activeCurrency <= 0) return;
    if (unlimitedEnergyMode) return CountDownUnlimitedEnergy();
    if (!IsMaxEnergy()) RefillEnergy();
    // Tested again because RefillEnergy may just have filled it.
    if (IsMaxEnergy()) energyTime.SetValue(Localized(kEnergyFullText));
}

void ItemComponent::CountDownUnlimitedEnergy() {
    const double remaining = unlimitedEnergyEndTime.SecondsSince(TimeUtils::GetCurrentTime());
    if (remaining >= 0) return energyTime.SetValue(TimeUtils::ConvertTimeToMMSS(static_cast<float>(remaining)));
    // Cleared before the announcement, so listeners that read the flag see the mode as over.
    unlimitedEnergyMode = false;
    energyTime.SetValue(Localized(kEnergyFullText));
    Announce(EvtName::OnUnlimitedEnergyMode, {false});
}

// Catches up an absence of any length in one step.
void ItemComponent::RefillEnergy() {
    if (refillMinutes <= 0) return;
    DateTime due = TimeUtils::StringToDateTime(nextUpdateTime);
    const DateTime now = TimeUtils::GetCurrentTime();
    if (now >= due) {
        // The one added is the energy due at `due` itself. With 10 minutes per energy and 25
        // minutes past due, floor(2.5) + 1 = 3 are earned; `due` then moves on by 30 minutes,
        // which leaves 5 to count down.
        const double intervals = std::floor(now.SecondsSince(due) / (refillMinutes * 60.0)) + 1;
        // Limited to the free room before the cast, so a very long absence cannot overflow the
        // int.
        AddMoney(ItemId::Energy, static_cast<int>(std::min<double>(intervals, maxEnergy - Energy)));
        // AddMoney has cleared the refill time by now, and going on would save a new one for full
        // energy.
        if (IsMaxEnergy()) return;
        due = due.AddMinutes(intervals * refillMinutes);
        SetNextUpdateTime(due.ToString());
    }
    energyTime.SetValue(TimeUtils::ConvertTimeToMMSS(static_cast<float>(due.SecondsSince(now))));
}

}  // namespace bellhop
