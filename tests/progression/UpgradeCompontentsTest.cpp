/*
 * Follows a hotel installation from purchase to arrival: price, delivery time, the poll that
 * raises its level, recommendations, and the ways to shorten the wait. SetUp supplies a small
 * hotel with its own prices and times, and the player's gold and diamonds. Buy goes through the
 * same entry point in each test, and time moves just when a test advances the clock.
 */
#include "core/events/EvtName.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/Frames.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

constexpr int kOven = 11201, kBed = 11202, kShelf = 11203, kTray = 11204;

UpgradeCompontents& Upgrades() {
    return UpgradeCompontents::Instance();
}
ItemComponent& Items() {
    return ItemComponent::Instance();
}
// Returns the row held by the config helper, not a copy, so its address can be compared with the
// pointers in upOverList. The id must exist, as the result is not checked.
const HotelInstallationConf& RowOf(int id) {
    return *HotelConfigHepler::Instance().GetHotelInstallationConf(id);
}
int LevelOf(int id) {
    return Upgrades().GetHotelInstallationLevel(id);
}
void Buy(int id) {
    Upgrades().StartUpInstallation(&RowOf(id));
}

class UpgradeCompontentsTest : public GameTest {
protected:
    void SetUp() override {
        Table("Chapter11_installation", R"(11201,0,"0,2,0","100,200,300",,,,"0,1800,600",11101,,,"5,7",,0,,,Machine,3
11202,0,0,100,,,,301,11101,,,,,0,,,Room,3
11203,0,0,100,,,,0,11130,,,,,0,,,Food,2
11204,0,,,,,,,11101,,,,,0,11201,,Food,3
)");
        Table("Chapter11_recommend", R"(11201,3,3
11202,2,2
11203,2,1
)");
        ChangeRows("global", {"1011,3", "1033,10", R"(1024,"1,60,10")"});
        ChangeRows("functionopen", {"14,SpurLevel,11120,"});
        Prefs::SetInt("gold", 1000);
        Prefs::SetInt("diamonds", 20);
    }
};

TEST_F(UpgradeCompontentsTest, APurchaseArrivesAtThePollAfterItsTime) {
    StartLoggedIn();
    const auto started = Record(EvtName::OnUpGradeStart);
    Buy(kOven);
    // The oven's first upgrade has a delivery time of 0, so it arrives inside the call and sends
    // no start event. The tray's row names the oven, and its level rises along with it.
    EXPECT_EQ(LevelOf(kTray), 2);
    EXPECT_TRUE(started->empty());

    // The second oven purchase is ignored while the first is under way. Gold: 1000 - 100 - 200 -
    // 100 = 600; diamonds: 20 - 2 = 18.
    for (const int id : {kOven, kOven, kBed}) Buy(id);
    EXPECT_EQ(std::pair(Items().Gold(), Items().Got), std::pair(600, 18));
    EXPECT_EQ(started->size(), 2u);
    // The bed takes 301 seconds and the oven 1800, so the bed is next.
    EXPECT_EQ(Upgrades().minTimeExpressId, kBed);
    EXPECT_FALSE(Upgrades().HasSomeCouldUp());

    Clock::Advance(1800);
    // Time alone changes nothing; the level rises when UpdateMinTimeExpress looks.
    EXPECT_EQ(LevelOf(kOven), 2);
    Upgrades().UpdateMinTimeExpress();
    EXPECT_EQ(std::pair(LevelOf(kOven), LevelOf(kBed)), std::pair(3, 2));
    // The oven is listed twice because the upgrade that arrived at once is recorded too.
    EXPECT_EQ(Upgrades().upOverList, (std::vector{&RowOf(kOven), &RowOf(kOven), &RowOf(kBed)}));
    EXPECT_EQ(Upgrades().minTimeExpressId, kBed);
    // The list "5,7" has no third value, so level 3 keeps the last one.
    EXPECT_EQ(Upgrades().GetWaitTime(kOven), 7);

    Buy(kOven);  // at its maximum
    Buy(kBed);   // has no price
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Items().Gold(), 600);
}

TEST_F(UpgradeCompontentsTest, RecommendsTheFirstThatCanBeBought) {
    StartLoggedIn();
    // The last column of the table gives the order: shelf, bed, oven. The shelf needs level 11130,
    // so the bed comes first among those that can be bought.
    Upgrades().UpdateUpGradeRecormmend();
    EXPECT_EQ(Upgrades().recommendId, kBed);
    Buy(kBed);
    EXPECT_EQ(Upgrades().recommendId, kOven);
    // This one ignores whether the shelf can be bought yet.
    EXPECT_EQ(Upgrades().GetUpGradeFirstRecormmend(), kShelf);
}

TEST_F(UpgradeCompontentsTest, AdsAndDiamondsHurryADelivery) {
    StartLoggedIn();
    Buy(kOven);
    Buy(kOven);
    // 1800 seconds are three blocks of 600 at 3 diamonds each. At 602 seconds left a second block
    // has been started, which makes 6.
    EXPECT_EQ(Upgrades().GetAccelerateUpCost(RowOf(kOven)), 9);
    Upgrades().ShortenExpressTime(kOven);
    EXPECT_NEAR(Upgrades().GetMiniOverTime(), 900, 1);
    Clock::Advance(298);
    EXPECT_EQ(Upgrades().GetAccelerateUpCost(RowOf(kOven)), 6);
    Clock::Advance(1);
    Upgrades().AccelerateUp(RowOf(kOven));
    // One second later a single block is left: 20 - 2 for the purchase - 3 = 15 diamonds.
    EXPECT_EQ(std::pair(LevelOf(kOven), Items().Got), std::pair(3, 15));

    Buy(kBed);
    // An ad took 900 seconds off the oven. The bed's 301 are fewer, so it arrives at once, without
    // a poll.
    Upgrades().ShortenExpressTime(kBed);
    EXPECT_EQ(LevelOf(kBed), 2);
}

TEST_F(UpgradeCompontentsTest, PerksReachAnotherHotelsExtensionUpgrade) {
    Prefs::SetInt("chapterprogress_11", 11125);
    Prefs::SetInt("upgradeitemlevel_11201", 3);
    StartLoggedIn();
    Buy(kOven);
    Clock::Advance(200);
    Items().AddItemNum(ItemId::HalfDelivery, 1);
    // The whole 600 seconds are halved, not what is left of them: 300 - 200 already waited = 100.
    EXPECT_NEAR(Upgrades().GetRemainingSeconds(kOven), 100, 2);
    Buy(kBed);
    EXPECT_NEAR(Upgrades().GetRemainingSeconds(kBed), 150, 1);

    // The deliveries belong to hotel 11, and must arrive even while hotel 12 is the current one.
    LevelCompontents::Instance().ChangeCurChapterId(12);
    Items().AddItemNum(ItemId::InstantDelivery, 1);
    EXPECT_EQ(std::pair(LevelOf(kOven), LevelOf(kBed)), std::pair(4, 2));
}

}  // namespace
}  // namespace bellhop
