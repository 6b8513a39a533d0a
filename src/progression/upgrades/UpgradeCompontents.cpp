/*
 * Keeps the upgrade state of installations: it prices a step, takes payment, starts the delivery
 * and raises the level when the delivery ends. A purchase enters at StartUpInstallation, is
 * remembered in curUpConf, and reaches OnUpLvSucceed directly or by way of the gold shortfall
 * window. Deliveries end in ChangeLv, whether by polling, diamonds, an ad or a perk, and it saves
 * the level, queues the row in upOverList and tells the listeners. Levels and arrival times live
 * in the save data, while the nearest arrival and the recommendation are cached here and must be
 * recomputed after changes.
 */
#include "progression/upgrades/UpgradeCompontents.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using Row = HotelInstallationConf;

constexpr double kSecondsPerSpeedUpUnit = 600;

struct Price {
    int gold;
    int diamonds;
};

// Nothing when the row's lists do not cover the step from that level.
std::optional<Price> PriceOfStep(const Row& row, int level) {
    // A step counts only if gold, diamonds and duration all have an entry for it. Levels start at
    // 1, so the step from level 1 reads entry 0, and level must not be lower.
    const size_t steps = std::min({row.upgradePrices.size(), row.upgradeGem.size(), row.upgradeDuration.size()});
    if (static_cast<size_t>(level) <= steps) return Price{row.upgradePrices[level - 1], row.upgradeGem[level - 1]};
    Log::Error("installation {} has no price or delivery time for the step from level {}", row.id, level);
    return std::nullopt;
}

const Row* RowOf(int id) {
    return HotelConfigHepler::Instance().GetHotelInstallationConf(id);
}

// The installation that keeps the level for this one.
int OwnerOf(int id) {
    // Follows a single link, and an id without a row stands for itself.
    const Row* row = RowOf(id);
    return row && row->belong > 0 ? row->belong : id;
}

int CurHotel() {
    return LevelCompontents::Instance().curChapter;
}

bool Holds(int perk) {
    return ItemComponent::Instance().GetItemNum(perk) > 0;
}

void GoBuyDiamonds() {
    WindowMgr::Instance().CloseWin(WinName::Upgrade);
    GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort, WinName::Upgrade);
}

}  // namespace

const std::vector<const Row*>& UpgradeCompontents::GetUpgradeInstallationConf(int hotel) {
    if (const auto* cached = upgradeConfs.Find(hotel)) return *cached;
    // The entry is stored before it is filled, so a hotel with nothing to upgrade is cached too,
    // as an empty list. The pointers refer to the configuration's own rows, which must outlive the
    // cache.
    auto& rows = upgradeConfs.Set(hotel, {});
    for (const Row& row : HotelConfigHepler::Instance().GetHotelInstallationConfByChapterId(hotel)) {
        if (row.IsUpgradable()) rows.push_back(&row);
    }
    return rows;
}

int UpgradeCompontents::GetIndexByID(int hotel, int id) {
    const auto& rows = GetUpgradeInstallationConf(hotel);
    const auto row = std::ranges::find(rows, id, &Row::id);
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin());
}

int UpgradeCompontents::GetHotelInstallationLevel(int id) const {
    // Nothing below 1 comes out, which lets callers use level - 1 as an index.
    return std::max(1, DataUtils::GetIntDataWithParam(PlayerPrefsKey::UpgradeItemLevel, OwnerOf(id)));
}

int UpgradeCompontents::GetInstallationMaxLv(const Row& row) const {
    const bool extended = LevelCompontents::Instance().IsUnlockSpurLevel(HotelOf(row.id));
    // Each price is a step between two levels, so four prices make five levels.
    return extended ? static_cast<int>(row.upgradePrices.size()) + 1 : row.maxLv;
}

bool UpgradeCompontents::InstallationIsUnLock(int unlockLevel) const {
    return LevelCompontents::Instance().curLevel >= unlockLevel;
}

bool UpgradeCompontents::CheckeIsUnLock(int id) const {
    const Row* row = RowOf(id);
    return row && InstallationIsUnLock(row->unlock);
}

float UpgradeCompontents::GetWaitTime(int id) const {
    const Row* row = RowOf(id);
    if (!row) return 0;
    // Levels beyond the list keep its last wait: at level 5 with three entries, the third is used.
    const int level = std::min(GetHotelInstallationLevel(id), static_cast<int>(row->ordersWaitTime.size()));
    return EntryOf(row->ordersWaitTime, level - 1, Format("installation {}, ordersWaitTime", id)) +
           DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddWaitTime);
}

bool UpgradeCompontents::CheckCanUpLv(const Row& row) const {
    if (!InstallationIsUnLock(row.unlock) || IsMaxLv(row) || IsDelivering(row.id)) return false;
    // PriceOfStep logs an error for a gap in the lists, so the cheaper tests that rule out a maxed
    // installation come first.
    const std::optional<Price> price = PriceOfStep(row, GetHotelInstallationLevel(row.id));
    const ItemComponent& items = ItemComponent::Instance();
    return price && items.GotEnoug(price->diamonds) && items.GoldEnough(price->gold);
}

bool UpgradeCompontents::HasSomeCouldUp() {
    return std::ranges::any_of(GetUpgradeInstallationConf(CurHotel()),
                               [this](const Row* row) { return CheckCanUpLv(*row); });
}

void UpgradeCompontents::UpdateUpGradeRecormmend() {
    const auto& rows = HotelConfigHepler::Instance().GetHotelRecommend(CurHotel());
    const auto first = std::ranges::find_if(rows, [this](const InstallationRecommend& row) {
        // The first match in table order wins. A row that recommends level 3 stops matching once
        // the installation is at level 3, or while a delivery for it is running.
        return CheckeIsUnLock(row.id) && GetHotelInstallationLevel(row.id) < row.lv && !IsDelivering(row.id);
    });
    recommendId = first == rows.end() ? kNone : first->id;
}

int UpgradeCompontents::GetUpGradeFirstRecormmend() const {
    // Takes the first row whatever its level or lock; the upgrade window falls back on it when
    // UpdateUpGradeRecormmend finds nothing.
    const auto& rows = HotelConfigHepler::Instance().GetHotelRecommend(CurHotel());
    if (!rows.empty()) return rows.front().id;
    Log::Error("hotel {} recommends no upgrade", CurHotel());
    return kNone;
}

void UpgradeCompontents::StartUpInstallation(const Row* row) {
    // Forgets the previous purchase, so that a refused one leaves OnUpLvSucceed with nothing to
    // deliver.
    curUpConf = nullptr;
    if (!row || IsMaxLv(*row) || IsDelivering(row->id)) return;
    const std::optional<Price> price = PriceOfStep(*row, GetHotelInstallationLevel(row->id));
    if (!price) return;
    // Set before the balances are checked, because the shortfall window's callback finds the
    // purchase here.
    curUpConf = row;

    ItemComponent& items = ItemComponent::Instance();
    if (!items.GoldEnough(price->gold)) {
        WindowMgr::Instance().CloseWin(WinName::Upgrade);
        return NotEnoughWin::Open(price->gold, price->diamonds, {this, &UpgradeCompontents::OnGoldExChanged});
    }
    // Both balances are checked before either is reduced, so a shortage of diamonds costs no gold.
    if (!items.GotEnoug(price->diamonds)) return GoBuyDiamonds();
    items.SubItem(ItemId::Gold, price->gold);
    items.SubItem(ItemId::Diamond, price->diamonds);
    TaskComponent::Instance().TaskComplate(TaskType::Task9, LevelCompontents::Instance().curChapter, price->gold);
    OnUpLvSucceed();
    if (price->diamonds > 0) DataCollectMgr::Instance().CollectGotUes("直接升级");
}

void UpgradeCompontents::OnGoldExChanged(bool accepted, int price) {
    if (!accepted) {
        // StartUpInstallation closed the upgrade window before asking, so a refusal brings it
        // back.
        WindowMgr::Instance().OpenWin(WinName::Upgrade);
        return;
    }
    TaskComponent::Instance().TaskComplate(TaskType::Task9, LevelCompontents::Instance().curChapter, price);
    DataCollectMgr::Instance().CollectGotUes("升级兑换金币");
    OnUpLvSucceed();
    // The upgrade window normally makes this check on completion, but it was closed for the
    // exchange. It matters when the delivery took no time.
    CheckOpenExpressWin();
}

void UpgradeCompontents::OnUpLvSucceed() {
    if (!curUpConf) return;
    const int id = curUpConf->id;
    const int seconds = GetInstallationCurUpLvTime(id);
    // A step without delivery time, or the instant perk, raises the level at once and never saves
    // an arrival time.
    if (seconds == 0 || Holds(ItemId::InstantDelivery)) {
        ChangeLv(id);
        return UpdateMinTimeExpress();
    }
    // Whole seconds are halved, so 301 becomes 150.
    DeliverIn(id, Holds(ItemId::HalfDelivery) ? seconds / 2 : seconds);
    UpdateMinTimeExpress();
    // Must come before the event, since the cells read recommendId when they hear it.
    UpdateUpGradeRecormmend();
    EvtManager::Instance().DispatchEvent(EvtName::OnUpGradeStart, {id});
}

void UpgradeCompontents::ChangeLv(int id) {
    const Row* row = RowOf(id);
    if (!row) return;
    // Cleared before anything else, so that listeners of the completion no longer see a delivery.
    // It is also cleared at the highest level, where the level itself stays put.
    SaveArrivalTime(id, "");
    if (IsMaxLv(*row)) return;
    const int level = GetHotelInstallationLevel(id) + 1;
    DataUtils::SaveData(PlayerPrefsKey::UpgradeItemLevel, id, level);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnInstanationUp, id);
    // Completions during the tutorial are not queued, so they do not open the delivery window.
    if (!GuideCompontent::Instance().Guideing()) upOverList.push_back(row);
    EvtManager::Instance().DispatchEvent(EvtName::OnUpGradeComplete, {id});
    DataCollectMgr::Instance().CollectSheBeiLv(id, level);
}

std::string UpgradeCompontents::GetArrivalTime(int id) const {
    return DataUtils::GetStringData(PlayerPrefsKey::UpGradeItemTime, id);
}

void UpgradeCompontents::SaveArrivalTime(int id, std::string_view time) {
    DataUtils::SaveData(PlayerPrefsKey::UpGradeItemTime, id, time);
}

void UpgradeCompontents::DeliverIn(int id, double seconds) {
    // Saves a point in time instead of a duration, replacing any earlier one, so the countdown
    // needs no updating.
    SaveArrivalTime(id, TimeUtils::GetCurrentTime().AddSeconds(seconds).ToString());
}

double UpgradeCompontents::GetRemainingSeconds(int id) const {
    const DateTime arrival = TimeUtils::StringToDateTime(GetArrivalTime(id));
    // Negative once the arrival time has passed.
    return arrival.SecondsSince(TimeUtils::GetCurrentTime());
}

int UpgradeCompontents::GetInstallationCurUpLvTime(int id) const {
    const Row* owner = RowOf(OwnerOf(id));
    if (!owner) return 0;
    // Level and durations both come from the owner, so that the index fits the list.
    return EntryOf(owner->upgradeDuration, GetHotelInstallationLevel(id) - 1,
                   Format("installation {}, upgradeDuration", id));
}

void UpgradeCompontents::UpdateMinTimeExpress() {
    minTimeExpressId = kNone;
    for (const Row* row : GetUpgradeInstallationConf(CurHotel())) {
        if (!IsDelivering(row->id)) continue;
        const DateTime arrival = TimeUtils::StringToDateTime(GetArrivalTime(row->id));
        // latestUpTime is left over from the last poll until a first delivery is found, hence the
        // test for kNone before the comparison.
        if (minTimeExpressId == kNone || arrival < latestUpTime) {
            minTimeExpressId = row->id;
            latestUpTime = arrival;
        }
        // The arrival was read above because ChangeLv wipes it. Its event can close the upgrade
        // window during this loop.
        if (arrival <= TimeUtils::GetCurrentTime()) ChangeLv(row->id);
    }
}

float UpgradeCompontents::GetMiniOverTime() const {
    // Measures to the arrival found by the last poll, so it means something only while
    // minTimeExpressId is not kNone.
    return static_cast<float>(latestUpTime.SecondsSince(TimeUtils::GetCurrentTime()));
}

void UpgradeCompontents::OpenExpressWinFormMain() {
    WindowMgr& windows = WindowMgr::Instance();
    if (minTimeExpressId <= 0 || windows.PopPanelHasChildShow()) return;
    if (GuideCompontent::Instance().Guideing() || LevelMgr::Instance().IsAutoOpening()) return;
    if (!windows.HasShow(WinName::Main) && !windows.HasShow(WinName::SpurLevel)) return;
    // Polls again first, so that a delivery which has just come due is in upOverList for the check
    // that follows.
    UpdateMinTimeExpress();
    CheckOpenExpressWin();
}

void UpgradeCompontents::CheckOpenExpressWin() {
    if (upOverList.empty()) return;
    WindowMgr::Instance().CloseWin(WinName::Upgrade);
    WindowMgr::Instance().OpenWin(WinName::Express);
}

int UpgradeCompontents::GetAccelerateUpCost(const Row& row) const {
    if (!IsDelivering(row.id)) return 0;
    // Started units are charged in full: 1250 seconds make 3 units. Under one second truncates to
    // 0 and costs nothing, in which case AccelerateUp does nothing and the next poll completes the
    // delivery.
    const double units = std::ceil(std::trunc(GetRemainingSeconds(row.id)) / kSecondsPerSpeedUpUnit);
    return std::max(0, static_cast<int>(units)) * GlobalConfMgr::Instance().GetSpeedUpCost();
}

void UpgradeCompontents::AccelerateUp(const Row& row) {
    const int cost = GetAccelerateUpCost(row);
    if (cost <= 0) return;
    if (!ItemComponent::Instance().GotEnoug(cost)) return GoBuyDiamonds();
    ItemComponent::Instance().SubItem(ItemId::Diamond, cost);
    ChangeLv(row.id);
    // The delivery just completed may have been the nearest one, so the next is looked up.
    UpdateMinTimeExpress();
    DataCollectMgr::Instance().CollectGotUes("立即到货");
}

void UpgradeCompontents::ShortenExpressTime(int id) {
    if (!IsDelivering(id)) return;
    const double remaining = GetRemainingSeconds(id);
    // The limit is in minutes and the remainder in seconds. With a limit of 30, a rest of 1800
    // seconds completes and one of 4000 becomes 2000.
    remaining / 60 <= GlobalConfMgr::Instance().GetExpressShortenTime() ? ChangeLv(id) : DeliverIn(id, remaining / 2);
    UpdateMinTimeExpress();
}

void UpgradeCompontents::UpdateAllUpLvTime() {
    // Whoever hears of a completion may add a hotel to the cache.
    for (size_t i = 0; i < upgradeConfs.size(); ++i) {
        for (const Row* row : upgradeConfs.At(i).second) {
            if (IsDelivering(row->id)) ApplyPerks(row->id);
        }
    }
}

void UpgradeCompontents::ApplyPerks(int id) {
    // The instant perk outranks the halving one, as it does for a new purchase.
    if (Holds(ItemId::InstantDelivery)) return ChangeLv(id);
    if (!Holds(ItemId::HalfDelivery)) return;
    // Takes off half of the whole delivery time, not half of the rest. Of 1200 seconds, 700
    // remaining become 100, while 500 remaining complete at once.
    const double remaining = GetRemainingSeconds(id) - GetInstallationCurUpLvTime(id) * 0.5;
    remaining > 0 ? DeliverIn(id, remaining) : ChangeLv(id);
}

}  // namespace bellhop
