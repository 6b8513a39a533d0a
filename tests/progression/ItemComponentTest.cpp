/*
 * Checks how items are counted, stored and converted: gold per hotel, energy that refills with
 * time, caps, fragments, timed items and daily tickets. Most tests write saved values, start the
 * game, change items and compare both the live component and the save, since the two must agree.
 * Time moves only through PassMinutes, which also runs the frames in which the component notices
 * it.
 */
#include <gmock/gmock.h>

#include "core/events/EvtName.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "support/Frames.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

ItemComponent& Items() {
    return ItemComponent::Instance();
}

class ItemComponentTest : public GameTest {
protected:
    // Row 1010 sets an energy cap of 5 and one point every 10 minutes, which the times below rely
    // on.
    void SetUp() override { ChangeRows("global", {R"(1010,"5,10")", R"(1058,"10,5")"}); }
    static void PassMinutes(double minutes) {
        Clock::Advance(minutes * 60);
        RunFrames(3);
    }
};

// Hotel 11 keeps its gold under its own key and hotel 15 under that of an item, so switching
// hotels must neither carry gold over nor lose it.
TEST_F(ItemComponentTest, GoldBelongsToTheCurrentHotel) {
    StartLoggedIn();
    Items().AddItemNum(ItemId::Gold, 70);
    LevelCompontents::Instance().ChangeCurChapterId(15);
    EXPECT_EQ(Items().Gold(), 0);
    Items().AddItemNum(ItemId::Gold, 9);
    Items().SubItem(ItemId::Gold, 2);
    EXPECT_EQ(Items().Gold(), 7);
    EXPECT_EQ(Items().GoldIcon(), "icon-gold2");
    EXPECT_EQ(Prefs::GetInt("gold"), 70);
    EXPECT_EQ(Prefs::GetInt("commonitem_1005"), 7);
}

TEST_F(ItemComponentTest, EnergyCatchesUpOnlyWhileABarShows) {
    StartLoggedIn();
    Items().SubItem(ItemId::Energy, 1);
    PassMinutes(1);
    // Spending again while the timer runs keeps the first due time of 10:10 instead of starting a
    // new ten minutes.
    Items().SubItem(ItemId::Energy, 4);
    EXPECT_EQ(Prefs::GetString("energyupdatetime"), "20260302101000");

    PassMinutes(44);
    EXPECT_EQ(Items().Energy, 0);
    // It is 10:45, so the points due at 10:10, 10:20, 10:30 and 10:40 arrive together and the next
    // is due at 10:50. The frames just run have already taken the countdown below five minutes.
    Items().OnActiveCurrencyMenu(true);
    RunFrames(3);
    EXPECT_EQ(Items().Energy, 4);
    EXPECT_EQ(Prefs::GetString("energyupdatetime"), "20260302105000");
    EXPECT_EQ(Items().energyTime.Value(), "04:59");

    // A hundred years is over three billion seconds, more than a signed 32-bit number holds. The
    // refill must still stop at the cap and clear its timer.
    PassMinutes(60 * 24 * 365 * 100.0);
    EXPECT_EQ(Prefs::GetInt("energy"), 5);
    EXPECT_EQ(Prefs::GetString("energyupdatetime"), "");
    EXPECT_EQ(Items().energyTime.Value(), "已满");
}

// At 10:00 the saved end of 10:20 is later, so 30 minutes lead to 10:50. At 12:00 that end is
// past, so they count from now, to 12:30. While the mode lasts, energy shows full and spending
// takes nothing.
TEST_F(ItemComponentTest, UnlimitedEnergyAddsToTheLaterOfNowAndItsSavedEnd) {
    Prefs::SetString("unlimitedenergyendtime", "20260302102000");
    Prefs::SetInt("energy", 1);
    StartLoggedIn();
    Items().AddItemNum(ItemId::UnlimitedEnergy, 30);
    EXPECT_EQ(Prefs::GetString("unlimitedenergyendtime"), "20260302105000");
    Items().SubItem(ItemId::Energy, 1);
    EXPECT_EQ(Items().Energy, 5);

    PassMinutes(120);  // it runs out with no bar to notice
    Items().AddItemNum(ItemId::UnlimitedEnergy, 30);
    EXPECT_EQ(Prefs::GetString("unlimitedenergyendtime"), "20260302123000");

    const auto changes = Record(EvtName::OnUnlimitedEnergyMode);
    Items().OnActiveCurrencyMenu(true);
    PassMinutes(31);
    // The end of the mode is announced once, with false, and from then on energy is spent as
    // usual.
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_FALSE(changes->at(0).Get<bool>(0));
    Items().SubItem(ItemId::Energy, 1);
    EXPECT_EQ(Items().Energy, 4);
}

// The cap is 5 plus the number held, and a raise also adds energy: 6 + 2 = 8. Taking 9 from 3
// stops at 0, and energy is cut to the cap of 5.
TEST_F(ItemComponentTest, TheEnergyCapFollowsItsItem) {
    Prefs::SetInt("commonitem_7", 1);
    Prefs::SetInt("energy", 6);
    StartLoggedIn();
    Items().AddItemNum(ItemId::MaxEnergy, 2);
    EXPECT_EQ(std::pair(Items().Energy, Items().maxEnergy), std::pair(8, 8));
    Items().SubItem(ItemId::MaxEnergy, 9);
    EXPECT_EQ(std::pair(Items().Energy, Items().maxEnergy), std::pair(5, 5));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("commonitem_7", -1), 0);
}

TEST_F(ItemComponentTest, FragmentsTimedUseAndTickets) {
    Prefs::SetInt("commonitem_10", 2);
    StartLoggedIn();
    // At five to an item, twelve fragments become two items and leave two.
    Items().AddItemNum(5056, 12);
    EXPECT_EQ(Items().GetItemNum(ItemId::Revive), 2);
    EXPECT_EQ(Prefs::GetInt("commonitem_5056"), 2);

    // Amounts of this item are minutes: 10 and 5 extend one end time to 10:15, and the count stays
    // 0.
    Items().AddItemNum(3201, 10);
    Items().AddItemNum(3201, 5);
    EXPECT_EQ(Prefs::GetString("levelitemusetime_3201"), "20260302101500");
    EXPECT_EQ(Items().GetItemNum(3201), 0);

    // The first update fills the tickets to 5. After one is spent, a second update on the same day
    // leaves 4, and only the next date fills them again.
    Items().UpdateSpurLevelTickets();
    Items().SubItem(ItemId::SpurTicket, 1);
    Items().UpdateSpurLevelTickets();
    EXPECT_EQ(Items().SpurLevelTiket(), 4);
    PassMinutes(14 * 60);
    Items().UpdateSpurLevelTickets();
    EXPECT_EQ(Items().SpurLevelTiket(), 5);
}

// Only a store that loses a default is at fault: a new player simply has the tickets.
TEST_F(ItemComponentTest, AnAbsentCountTakesItsDefaultWithoutAReport) {
    StartLoggedIn();
    EXPECT_EQ(Items().SpurLevelTiket(), 5);
    EXPECT_THAT(TakeHostCalls("customEvent"), Not(Contains(HasSubstr("DataSaveBug"))));
}

TEST_F(ItemComponentTest, BadRowsAreReportedAndGrantNothing) {
    ChangeRows("global", {R"(1010,"5,0")"});
    ChangeRows("item", {"5006,20000,20001,5,icon-revive-piece,light-gold"});
    ChangeRows("giftpack", {R"(uneven,"1002,1001",5,)"});
    Prefs::SetInt("energy", 1);
    StartLoggedIn();
    Items().OnActiveCurrencyMenu(true);
    PassMinutes(5);
    EXPECT_EQ(TakeErrors(), 2);

    // Recording starts here, so it covers only the three grants below. None may raise an event or
    // write a count, not even for the item in the uneven pack that does have a number.
    const auto changes = Record(EvtName::OnCurrencyUpdate);
    const GiftPackConf* uneven = GiftPackConfMgr::Instance().GetModel("uneven");
    Rewards::Grant(uneven->itemid, uneven->num);
    Items().AddItemNum(77777, 1);
    Items().AddItemNum(5006, 3);
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_TRUE(changes->empty());
    EXPECT_TRUE(Prefs::KeysStartingWith("commonitem").empty());
}

// A band is its first amount, last amount and gold per diamond, with -1 for no upper limit. A rate
// of 0 has no price, 101 at 100 rounds up to 2, and 2500 at 50 costs 50.
TEST(NotEnoughWinTest, PricesMissingGoldByItsBand) {
    const std::pair<int, std::optional<int>> cases[] = {{4, std::nullopt}, {100, 1},   {101, 2},
                                                        {1000, 10},        {2500, 50}, {5'000'000, 100'000}};
    for (const auto& [missing, diamonds] : cases)
        EXPECT_EQ(NotEnoughWin::DiamondsFor(missing, "1,4,0|5,1000,100|1001,-1,50"), diamonds) << missing;
}

}  // namespace
}  // namespace bellhop
