// The rules that level play and progression take for granted in the hotels' tables.
#include "content/HotelContent.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/assets/Content.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"

namespace bellhop {
namespace {

using namespace testing;
using HotelTables = HotelContent;

// Both tracks are measured against these two: the number of levels has to be their sum, 50, and
// the pass gifts have to add up to the 30 main levels.
constexpr int kMainLevels = 30;
constexpr int kSideLevels = 20;

// Takes a column that holds the first and the last id of a run of strings, both included: {5, 7}
// looks up 5, 6 and 7. The size is asserted first because the loop reads both entries. A failed
// assertion leaves this helper, not the calling test.
void ExpectStrings(const std::vector<int>& range) {
    ASSERT_THAT(range, SizeIs(2));
    for (int id = range[0]; id <= range[1]; ++id) EXPECT_TRUE(StringConfMgr::Instance().HasModel(id)) << id;
}

void ExpectPack(std::string_view key) {
    const GiftPackConf* pack = GiftPackConfMgr::Instance().GetModel(key);
    // A missing or empty pack ends only this helper, so the pointer is not followed below and the
    // caller goes on to its next pack.
    ASSERT_TRUE(pack && !pack->itemid.empty()) << key;
    for (const int id : pack->itemid) {
        EXPECT_TRUE(ItemConfMgr::Instance().HasModel(id)) << key;
        // Naming a hotel's own gold would grant nothing.
        for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel())
            EXPECT_TRUE(id == ItemId::Gold || id != hotel.goldid) << key;
    }
}

void ExpectSoundPath(const GuestOrderConf& guest) {
    using enum OrderType;
    const std::vector<OrderType>& path = guest.Path();
    ASSERT_THAT(path, Not(IsEmpty()));
    // Gives the place of a step, or end() when the path lacks it. As end() lies behind every step,
    // the comparisons with CheckIn below also fail when there is no CheckIn at all: {CheckIn,
    // Room} compares 0 < 1, while {Room} compares 1 < 0.
    const auto step = [&path](OrderType type) { return std::ranges::find(path, type); };

    EXPECT_EQ(step(Leave), path.end()) << "such a guest is never counted as gone";
    for (const OrderType stay : {Room, DinnerTable})
        EXPECT_TRUE(step(stay) == path.end() || step(CheckIn) < step(stay));
    // Holds when the step is absent, which gives end(), or stands in the last place, which is
    // end() - 1. The subtraction needs the path to be non-empty, as asserted above, and so do
    // front() and back() in the next check.
    for (const OrderType last : {PostStation, CarPack}) EXPECT_TRUE(step(last) >= path.end() - 1);
    // Compares two yes-or-no answers: a path that opens with Valet has to close with CarPack, and
    // one that does not open so must not close so.
    EXPECT_EQ(path.front() == Valet, path.back() == CarPack);
    EXPECT_TRUE(step(DropOff) == path.end() || step(CheckIn) < step(DropOff));
    // The takeaway counter sells whatever the guest last ordered.
    EXPECT_TRUE(step(PreCheckOut) == path.end() || guest.totalOrder > 0);
    for (const OrderType asks : {BathHouse, Arena, DoublePepLeft, DoublePepRight, DropOff, SouvenirsShow})
        EXPECT_TRUE(step(asks) == path.end() || !guest.selfneed.empty());
    EXPECT_EQ(guest.selfneed.size(), guest.selfneedinterval.size());
}

// For the gold shared by a page, integer division finds the page's first row: a hotel at offset 6
// is compared with row 6 / 4 * 4 = 4, and the first hotel of a page with itself.
TEST_P(HotelTables, TheHotelRowIsComplete) {
    const HotelsConf& row = Hotel();
    EXPECT_EQ(row.id, hotel);
    EXPECT_EQ(row.requirement, MainLevelId(hotel, 20));
    EXPECT_THAT(row.hotelName, Not(IsEmpty()));
    EXPECT_TRUE(Content::FindSprite(row.icon) && Content::FindSprite(row.spurIcon));
    EXPECT_THAT(row.reward, SizeIs(6));
    EXPECT_THAT(row.speed, AllOf(SizeIs(4), Each(Gt(0))));
    EXPECT_THAT(row.scale, AllOf(SizeIs(2), Each(Gt(0))));
    ExpectStrings(row.sceneDialog);
    // The hotel's offset from kFirstHotel picks its group in entry 1014, and the group's first
    // number has to be that hotel's id. The groups must therefore stand in the order of the
    // hotels.
    EXPECT_EQ(GlobalConfMgr::Instance().Group(1014, '|', hotel - kFirstHotel, 3)[0], hotel);

    // The wheel pays the profit of a whole page of four hotels in one gold.
    EXPECT_EQ(row.goldid, HotelsConfMgr::Instance().GetAllModel()[(hotel - kFirstHotel) / 4 * 4].goldid);
    // Pointee does not match a null pointer, so a goldid without an item row is reported here
    // instead of being followed.
    EXPECT_THAT(ItemConfMgr::Instance().GetModel(row.goldid), Pointee(Field(&ItemConf::type, ItemType::Currency)));

    ExpectPack(row.chapterPassGifts);
    int giftedLevels = 0;
    // Bars part the groups, commas the pack keys within a group. Each key counts for 5 levels, so
    // 30 main levels need 6 packs, however they are spread over the groups.
    for (const std::string_view group : Split(row.passgifts, '|')) {
        for (const std::string_view key : Split(group, ',')) ExpectPack(key), giftedLevels += 5;
    }
    EXPECT_EQ(giftedLevels, kMainLevels);
}

TEST_P(HotelTables, TheSideTrackHasTheHotelsScenery) {
    // Below an inactive object, so that it stays as it was written.
    Object* shelf = Object::Create("shelf");
    shelf->SetActive(false);
    const Object* track = Content::FindTemplate("SpurLevelWin")->Instantiate(shelf);
    // The column holds the name of a child object, which the template must have in three places:
    // once under fullScreen and once on each of the two pages.
    const std::string& scenery = Hotel().spurScenery;
    EXPECT_TRUE(track->Find("fullScreen/" + scenery)) << scenery;
    for (const std::string_view page : {"page1", "page2"})
        EXPECT_TRUE(track->Find(Format("ScrollView/center/{}/imgIcon/scenery/{}", page, scenery))) << scenery;
}

TEST_P(HotelTables, InstallationsCoverEveryUpgradeLevel) {
    // Rewards have to lie above this value, not on it, so that something is left after the
    // penalty: against 3, a reward of 3 fails and 4 passes.
    const int worstPenalty = GlobalConfMgr::Instance().Int(1009, 1);
    for (const HotelInstallationConf& row : Installations()) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(HotelOf(row.id), hotel);
        EXPECT_TRUE(Levels().contains(row.unlock));
        EXPECT_TRUE(StringConfMgr::Instance().HasModel(row.name));
        const size_t levels = LevelCount(row);
        // Each of these columns is either left out or has one entry per level. With 3 levels,
        // sizes 0 and 3 pass, while 2 would leave the last level without a value.
        EXPECT_THAT((std::array{row.checkInRewards.size(), row.checkOutRewards.size(), row.golds.size(),
                                row.workTimes.size(), row.count.size(), row.ordersWaitTime.size()}),
                    Each(AnyOf(0u, levels)));
        EXPECT_THAT(row.ordersWaitTime, Each(Gt(0))) << "a stage of no length never runs out";
        // The penalty for a late service has no floor.
        EXPECT_THAT(row.checkInRewards, Each(Gt(worstPenalty)));
        EXPECT_THAT(row.checkOutRewards, Each(Gt(worstPenalty)));
        // Food may bring no gold at all, but an amount that is given has to outlast the penalty.
        if (row.installationType == HotelInstallationType::Food) {
            EXPECT_THAT(row.golds, Each(AnyOf(0, Gt(worstPenalty))));
        }

        EXPECT_EQ(row.upgradeGem.size(), row.upgradePrices.size());
        // The checks from here on concern upgrades, so rows without any are done.
        if (!row.IsUpgradable()) continue;
        EXPECT_EQ(row.belong, 0);
        // Climbing from the first level to the last of N takes N - 1 upgrades: 4 levels need 3
        // durations.
        EXPECT_THAT(row.upgradeDuration, SizeIs(levels - 1));
        // At least 2 leaves room for one upgrade, and no more than the level count keeps maxLv
        // within the columns checked above.
        EXPECT_THAT(row.maxLv, AllOf(Ge(2), Le(levels)));
        EXPECT_TRUE(Content::FindTemplate(row.res));
        EXPECT_TRUE(StringConfMgr::Instance().HasModel(row.itemlog));
        ExpectStrings(row.sceneDialog);
    }

    // Asked for separately, because the loop below would pass on an empty list.
    EXPECT_THAT(tables.GetHotelRecommend(hotel), Not(IsEmpty()));
    for (const InstallationRecommend& step : tables.GetHotelRecommend(hotel))
        EXPECT_TRUE(Installation(step.id).IsUpgradable() &&
                    std::cmp_less_equal(step.lv, LevelCount(Installation(step.id))));
}

TEST_P(HotelTables, GuestsWalkPathsThatEnd) {
    for (const GuestOrderConf& guest : tables.GetHotelGuestOrderConfs(hotel)) {
        SCOPED_TRACE(guest.id);
        ExpectSoundPath(guest);
        // The roomId is checked only for guests who check in, and has to lead to something they
        // can stay at.
        if (!bellhop::Contains(guest.Path(), OrderType::CheckIn)) continue;
        EXPECT_THAT(Installation(guest.roomId).installationType,
                    AnyOf(HotelInstallationType::Room, HotelInstallationType::DinnerTable));
    }
}

TEST_P(HotelTables, BothTracksAreWhole) {
    // With the total fixed at 50, finding all 30 main and 20 side numbers also shows that no stray
    // level is among them, as long as the numbers give distinct ids.
    EXPECT_THAT(Levels(), SizeIs(kMainLevels + kSideLevels));
    for (int number = 1; number <= kMainLevels; ++number) EXPECT_TRUE(Levels().contains(MainLevelId(hotel, number)));
    for (int number = 1; number <= kSideLevels; ++number) {
        const LevelConf& level = Levels().at(SpurLevelId(hotel, number));
        if (IsSpurRewardLevel(level.id)) ExpectPack(level.reward);
    }

    // Gathered over the main levels together, not asked of each. The set drops repeats, so five
    // different targets have to occur. The conditions are joined as bits: 3 in one level and 4 in
    // another give 3 | 4 = 7, so the bits 1, 2 and 4 must each turn up somewhere, and no higher
    // one.
    std::set<TargetTpye> targets;
    int conditions = 0;
    for (const auto& [id, level] : Levels()) {
        if (level.spur) continue;
        targets.insert(level.target);
        conditions |= level.conditions;
    }
    EXPECT_THAT(targets, SizeIs(5));
    EXPECT_EQ(conditions, 7);
}

TEST_P(HotelTables, EveryLevelCanRunAndBeRevived) {
    using enum OrderType;
    LevelCompontents& progress = LevelCompontents::Instance();
    for (const auto& [id, level] : Levels()) {
        SCOPED_TRACE(id);
        EXPECT_THAT(level.mode, AnyOf(1, 2));
        EXPECT_THAT(level.limitTime, AllOf(Ge(60), Le(180)));
        EXPECT_GT(level.targetNum, 0);
        // TargetIsUnLock is given only the target, so the level under test is made the current one
        // first.
        progress.curLevel = id;
        EXPECT_TRUE(progress.TargetIsUnLock(level.target));
        EXPECT_TRUE(level.recommenditem == 0 || ItemConfMgr::Instance().HasModel(level.recommenditem));
        EXPECT_TRUE(level.orderInterval > 0 && !level.FoodOrders().empty());

        // Counts the guests by the place they start at. Looking up a seat where nobody starts
        // inserts a 0, which passes; two guests starting at BathHouse give 2 and fail.
        std::map<OrderType, int> starts;
        bool revivable = false;
        for (const GuestOrderConf* guest : level.GuestOrderDatas()) {
            ++starts[guest->FirstPlace()];
            // One such guest is enough, but both conditions must meet in the same guest: something
            // to order, and a start at CheckIn or Valet.
            revivable |= guest->totalOrder > 0 && (guest->FirstPlace() == CheckIn || guest->FirstPlace() == Valet);
        }
        EXPECT_TRUE(revivable);
        // Such a guest keeps the seat until the level ends.
        for (const OrderType seat : {PreCheckIn, BathHouse, DoublePepLeft, DoublePepRight}) EXPECT_LE(starts[seat], 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Hotels, HotelTables, EveryHotel(), PrintToStringParamName());

using SharedTables = HotelContent;

// The alias gives the fixture a second suite name. So these checks of tables that the hotels share
// run once, with the first hotel as Hotel(), while the HotelTables suite runs for each hotel.
TEST_P(SharedTables, FitTheHotels) {
    GlobalConfMgr& globals = GlobalConfMgr::Instance();
    const auto limit = [](FunctionOpenType type) { return FunctionOpenCompontents::Instance().GetConf(type)->limit; };
    EXPECT_THAT(HotelsConfMgr::Instance().GetAllModel(), SizeIs(kLastHotel - kFirstHotel + 1));
    EXPECT_THAT(limit(FunctionOpenType::SpurLevel), AllOf(Ge(Hotel().requirement), Le(12118)));
    EXPECT_GE(limit(FunctionOpenType::CHAPTERSELECT), kFirstLevel);
    EXPECT_LT(limit(FunctionOpenType::BattlePass), 11118);
    // Or closing the upgrade window on the side track would start a side level without a ticket.
    EXPECT_LT(globals.GetOpenUpAndLevel(1), kFirstSpurLevel);
    EXPECT_THAT(globals.GetInitialDress(), ElementsAre(2001, 2006));

    // Without seconds the clock would pass 0 and never end the level.
    const ReliveDataConfig& revive = LevelCompontents::Instance().reliveCf.at(0);
    EXPECT_THAT((std::array{revive.diamon_add_time, revive.diamon_add_people, revive.money_add_time,
                            revive.money_add_people, revive.ad_add_time, revive.ad_add_people}),
                Each(Gt(0)));

    // The bands have to join without gap or overlap, from 1 up to an open end written as -1. Bands
    // 1 to 10, 11 to 20 and 21 to -1 move covered from 0 to 10, 20 and -1. A second band starting
    // at 12 would fail, since 11 is expected.
    int covered = 0;
    for (size_t i = 0; i < globals.Texts(1024, '|').size(); ++i) {
        const std::vector<int>& band = globals.Group(1024, '|', static_cast<int>(i), 3);
        EXPECT_TRUE(band[0] == covered + 1 && band[2] > 0) << "exchange band " << i;
        covered = band[1];
    }
    EXPECT_EQ(covered, -1);

    // Closing the pass forfeits a bundle that the unlock window has not yet paid.
    const std::vector<std::string> queue = globals.Texts(1052);
    // A name that is not in the queue is found at end(), so a queue without HotelUnlockWin fails
    // as well.
    EXPECT_LT(std::ranges::find(queue, "HotelUnlockWin"), std::ranges::find(queue, "BattlePassWin"));
}

INSTANTIATE_TEST_SUITE_P(Hotels, SharedTables, Values(kFirstHotel), PrintToStringParamName());

}  // namespace
}  // namespace bellhop
