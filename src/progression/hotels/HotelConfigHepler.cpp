/*
 * Serves the tables of each hotel and the values derived from them. Lookups by id first work out
 * the hotel from the id, then go through that hotel's cached table, which is read on first use.
 * The methods for the current hotel or level take it from LevelCompontents at each call, so their
 * answers change with it. GetNeedResPath joins table data with the present upgrade levels to build
 * a sprite name.
 */
#include "progression/hotels/HotelConfigHepler.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "level/scene/LevelMgr.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"

namespace bellhop {
namespace {

constexpr int kBathInstallation = 14713;

// A hotel past the end of the hotel table is asked about in earnest, and simply has nothing.
template <class Row>
std::vector<Row> ReadTable(int hotel, std::string_view kind) {
    // Checked before parsing, so that a hotel without a row does not cause a search for a table
    // that cannot be there.
    if (!HotelsConfMgr::Instance().HasModel(hotel)) return {};
    return TableParser::Parse<Row>(Format("Chapter{}_{}", hotel, kind));
}

template <class Row>
const std::vector<Row>& Cached(std::map<int, std::vector<Row>>& cache, int hotel, std::string_view kind) {
    // The entry is made before the table is read, so an empty result is remembered too and not
    // read again. A std::map keeps its entries in place, so references handed out earlier survive
    // when other hotels are added.
    const auto [entry, added] = cache.try_emplace(hotel);
    if (added) entry->second = ReadTable<Row>(hotel, kind);
    return entry->second;
}

template <class Row>
const Row* WithId(const std::vector<Row>& rows, int id) {
    // The returned pointer leads into the given list, so the list must outlive it and stay
    // unchanged.
    const auto row = std::ranges::find(rows, id, &Row::id);
    return row == rows.end() ? nullptr : &*row;
}

struct TargetTexts {
    int title = 0;
    int description = 0;
};

TargetTexts TextsOf(TargetTpye target) {
    switch (target) {
        case TargetTpye::Gold: return {10002, 10050};
        case TargetTpye::Key: return {10005, 10053};
        case TargetTpye::MatchKey: return {10004, 10052};
        case TargetTpye::Like: return {10001, 10049};
        case TargetTpye::Smile: return {10003, 10051};
        default: return {};
    }
}

// The caller picks the list by member pointer, scale or speed. No current hotel, or a factor of
// zero or less, gives 1, so nobody shrinks to nothing or stands still.
float FactorOfCurrentHotel(std::vector<float> HotelsConf::*list, int index) {
    const HotelsConf* hotel = LevelCompontents::Instance().CurHotel();
    const float factor = hotel ? EntryOf(hotel->*list, index, "table chapter, speed or scale") : 0;
    return factor > 0 ? factor : 1;
}

}  // namespace

const std::vector<GuestOrderConf>& HotelConfigHepler::GetHotelGuestOrderConfs(int hotel) {
    return Cached(guests, hotel, "customers");
}

const std::map<int, LevelConf>& HotelConfigHepler::GetLevelConfs(int hotel) {
    const auto [entry, added] = levels.try_emplace(hotel);
    if (added) {
        // Of two rows with one id the first is kept. The map sorts by id, which
        // GetHotelMainLevelCount relies on.
        for (LevelConf& row : ReadTable<LevelConf>(hotel, "level")) entry->second.try_emplace(row.id, std::move(row));
    }
    return entry->second;
}

const LevelConf* HotelConfigHepler::GetLevelConf(int levelId) {
    // HasLevel loads the table and confirms the id, so at() cannot throw here.
    if (HasLevel(levelId)) return &GetLevelConfs(HotelOf(levelId)).at(levelId);
    VLogger::LogWarning(Format("没有关卡：{0}配置", levelId));
    return nullptr;
}

const std::vector<HotelInstallationConf>& HotelConfigHepler::GetHotelInstallationConfByChapterId(int hotel) {
    return Cached(installations, hotel, "installation");
}

const HotelInstallationConf* HotelConfigHepler::GetHotelInstallationConf(int id) {
    const HotelInstallationConf* row = WithId(GetHotelInstallationConfByChapterId(HotelOf(id)), id);
    if (!row) VLogger::LogError(Format("不存在设施：{0}的配置", id));
    return row;
}

const NeedConf* HotelConfigHepler::GetNeedConf(int needId) {
    // Needs have their own rule for finding the hotel in an id, HotelOfNeed; HotelOf is for levels
    // and installations.
    const NeedConf* row = WithId(Cached(needs, HotelOfNeed(needId), "need"), needId);
    if (!row) VLogger::LogError(Format("不存在需求：{0}的配置", needId));
    return row;
}

const std::vector<InstallationRecommend>& HotelConfigHepler::GetHotelRecommend(int hotel) {
    const auto [entry, added] = recommendations.try_emplace(hotel);
    if (added) {
        entry->second = ReadTable<InstallationRecommend>(hotel, "recommend");
        // Sorted once, when loaded. Rows of equal order keep their sequence in the table.
        std::ranges::stable_sort(entry->second, {}, &InstallationRecommend::order);
    }
    return entry->second;
}

int HotelConfigHepler::GetSpurHotelCount() {
    // A hotel counts when its first spur level exists. The first call therefore reads the level
    // table of every hotel.
    return static_cast<int>(
        std::ranges::count_if(HotelsConfMgr::Instance().GetAllModel(),
                              [this](const HotelsConf& hotel) { return HasLevel(SpurLevelId(hotel.id, 1)); }));
}

int HotelConfigHepler::GetHotelMainLevelCount(int hotel) {
    const auto& rows = GetLevelConfs(hotel);
    // Main levels have lower ids than spur levels, so the rows before the first spur id are the
    // main ones. No row with that id is needed: without spur levels the bound is the end and all
    // rows count.
    return static_cast<int>(std::distance(rows.begin(), rows.lower_bound(SpurLevelId(hotel, 1))));
}

float HotelConfigHepler::GetCharacterScale(ActorType type) {
    // Staff share the first scale and guests use the second; other types keep their normal size.
    switch (type) {
        case ActorType::Receptionist:
        case ActorType::Waiter: return FactorOfCurrentHotel(&HotelsConf::scale, 0);
        case ActorType::Guest: return FactorOfCurrentHotel(&HotelsConf::scale, 1);
        default: return 1;
    }
}

// The places differ from those in the scale list: here the waiter comes first, and the
// receptionist has a separate entry. Types not listed move at factor 1.
float HotelConfigHepler::GetMoveSpeed(ActorType type) {
    switch (type) {
        case ActorType::Waiter: return FactorOfCurrentHotel(&HotelsConf::speed, 0);
        case ActorType::Receptionist: return FactorOfCurrentHotel(&HotelsConf::speed, 1);
        case ActorType::Guest: return FactorOfCurrentHotel(&HotelsConf::speed, 2);
        case ActorType::Chef: return FactorOfCurrentHotel(&HotelsConf::speed, 3);
        default: return 1;
    }
}

int HotelConfigHepler::GetHotelMatchKeyGold() {
    const HotelsConf* hotel = LevelCompontents::Instance().CurHotel();
    return hotel ? hotel->programkey : 0;
}

std::string HotelConfigHepler::GetCurTargetTitle() {
    const LevelConf* level = GetLevelConf(LevelCompontents::Instance().curLevel);
    // The amount to reach is passed along to fill the title's text; the description below takes
    // none.
    return level ? Localized(TextsOf(level->target).title, level->targetNum) : "";
}

std::string HotelConfigHepler::GetCurTargetDes() {
    const LevelConf* level = GetLevelConf(LevelCompontents::Instance().curLevel);
    return level ? Localized(TextsOf(level->target).description) : "";
}

std::string HotelConfigHepler::GetNeedResPath(int id, OrderType orderType) {
    const auto levelOf = [](int installation) {
        return UpgradeCompontents::Instance().GetHotelInstallationLevel(installation);
    };
    // The order type decides first. Types not named here go on to the checks by id, which run from
    // the most particular to the general.
    switch (orderType) {
        case OrderType::CheckIn: return Format("key-{}", id);
        case OrderType::CheckOut: return ItemComponent::Instance().GoldIcon();
        case OrderType::PreOrder: return Format("preorder-{}-{}", id, levelOf(id));
        case OrderType::PostOrder: return Format("postorder-{}", id);
        case OrderType::Arena:
        case OrderType::SouvenirsShow: return Format("food-{}", id);
        case OrderType::Valet: return "order-valet";
        default: break;
    }
    if (orderType == OrderType::BathHouse && id == kBathInstallation) return "bubble";
    // Has to precede the installation check, which would give the cleaning item an ordinary food
    // name if its id passes as an installation's.
    if (id == LevelMgr::Instance().GetCleanId()) return Format("food-clean-{}", levelOf(id));
    if (IsInstallationId(id)) return Format("food-{}-{}", id, levelOf(id));

    // What is left must be a need. An unknown one has been logged by GetNeedConf and gets an empty
    // path.
    const NeedConf* need = GetNeedConf(id);
    if (!need) return "";
    std::vector<int> foodLevels;
    for (const int food : need->foods) foodLevels.push_back(levelOf(food));
    // The levels follow the order of the need's foods: two foods at levels 2 and 3 end the name in
    // "2,3", so each combination has its own sprite.
    return Format("need-{}-{}", id, StringUtils::ConvertIntListToStr(foodLevels, ','));
}

}  // namespace bellhop
