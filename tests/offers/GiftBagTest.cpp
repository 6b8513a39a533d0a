/*
 * Sets up small offer tables and checks when gift bags go on sale, pause, return, take turns in
 * groups and open by themselves. Begin writes the rows and starts the game. Leave and Buy then
 * cause the events that unlock or end offers, and OnSale, Group and AutoOpened read the result as
 * offer keys. Saved state and settings have to be in place before Begin.
 */
#include "core/startup/Settings.h"
#include "host/sdk/SDKMgr.h"
#include "level/scene/LevelMgr.h"
#include "offers/OffersTest.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/store/StoreConf.h"
#include "support/Taps.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A table row with defaults, so that a test names only what matters to it. Designated initializers
// have to follow the order of the fields here.
struct Offer {
    int id;
    int level = 11102;
    // The key of an offer that has to be bought or passed over before this one can open, or 0.
    int preconditions = 0;
    // Minutes on sale; 0 keeps the offer on sale without end.
    int livetime = 60;
    // Minutes off sale before the offer returns; with 0 it does not return by itself.
    int relivetime = 0;
    // With 1 the sale runs by the wall clock, with 2 by the time spent in the game.
    int timing = 1;
    int haspay = 0;
    int group = 0;
    int repeatbuy = 0;
    // Either a first and last moment joined by a comma, or the hours of absence that start the
    // offer, or empty.
    std::string triggertime;
    int brother = 0;
    std::string win = "StarterOffer";
};

struct GiftBagTest : OffersTest {
    // Offer N sells the store row 70 + N.
    void Begin(const std::vector<Offer>& rows, int level = 11105) {
        std::string csv;
        for (const Offer& o : rows) {
            // The remainder lets offer 101 share store row 71 with offer 1. The trigger time is
            // quoted because it may hold a comma.
            csv += Format("{},n{},,,{},{},{},{},{},{},0,{},{},{},{},\"{}\",{}\n", o.id, o.id, o.win, 70 + o.id % 100,
                          o.level, o.preconditions, o.livetime, o.relivetime, o.timing, o.haspay, o.group, o.repeatbuy,
                          o.triggertime, o.brother);
        }
        Table("userpay", csv);
        StartAt(level);
    }
    std::vector<int> OnSale() {
        std::vector<int> keys;
        // Only keys 1 to 8 are looked at, so offers in these tests have to stay in that range.
        for (int key = 1; key <= 8; ++key) {
            if (bags.CheckGiftBagOpenStatus(key)) keys.push_back(key);
        }
        return keys;
    }
    std::vector<int> Group() {
        // The turn has to be brought up to date first, since a purchase or an ended sale can pass
        // it to another group.
        bags.UpdateGiftGroupId();
        std::vector<int> keys;
        for (const UserPayConf* offer : bags.GetCurGroupGift()) keys.push_back(offer->key());
        return keys;
    }
    int Left(int key) { return bags.GetGiftBagOverTime(*UserPayConfMgr::Instance().GetModel(key)); }
    static void Buy(int key) {
        SDKMgr::Instance().Pay(70 + key);
        CloseWindow(WinName::DisplayItem);
    }
    void Leave(int level, bool won) {
        // A win adds 1 and so moves on to the next level, while a loss stays and raises the count
        // of losses. All of this has to be set before OnLeaveFight, which acts on it.
        LevelCompontents::Instance().curLevel = level + won;
        LevelCompontents::Instance().isVictory = won;
        LevelMgr::Instance().enterMainStatus = EnterMainStatus::AfterLevel;
        bags.levelFailNum += !won;
        bags.OnLeaveFight();
    }
    // The offer that opens by itself, or 0.
    int AutoOpened() {
        if (!bags.AutoOpenWin()) return 0;
        CloseWindow(WinName::GiftBag);
        // The offer is recognised by its store row's text in the report sent to the host. The
        // result is -1 if something opened but no report fits.
        for (const std::string& report : TakeHostCalls("customEvent")) {
            for (int key = 1; key <= 8; ++key) {
                if (report.find(StoreConfMgr::Instance().GetModel(70 + key)->des + "_自动打开") != report.npos)
                    return key;
            }
        }
        return -1;
    }

    GiftBagCompontent& bags = GiftBagCompontent::Instance();
};

TEST_F(GiftBagTest, SalesEndPauseAndReturnByTheWallClock) {
    Begin({{.id = 1, .livetime = 0},
           {.id = 2},
           {.id = 3, .relivetime = 30},
           {.id = 4, .relivetime = 5, .triggertime = "20260301000000,20260302103000"},
           {.id = 5, .triggertime = "20260401000000,20260402000000"}});
    EXPECT_THAT(OnSale(), ElementsAre(1, 2, 3, 4));
    // The fixed period ends at 10:30, half an hour after the test's start, and cuts the usual hour
    // short.
    EXPECT_NEAR(Left(4), 1800, 1);
    Clock::Advance(61 * 60);
    EXPECT_THAT(OnSale(), ElementsAre(1));
    EXPECT_EQ(Left(2), -1);
    Clock::Advance(5 * 3600);
    EXPECT_THAT(OnSale(), ElementsAre(1, 3));
    // Six hours and a minute have passed, yet a full hour is left, so the new sale counts from its
    // return and not from a fixed cycle of 90 minutes.
    EXPECT_NEAR(Left(3), 3600, 1);
}

TEST_F(GiftBagTest, OnlineTimeResumesFromItsLastSaveAndIgnoresTheWallClock) {
    for (const std::string name : {"n1", "n2"}) Prefs::SetInt("giftbagunlockstatus_" + name, 1);
    Prefs::SetString("GiftBagEndTime_n1", "70");
    // A date is no number of seconds left, so this offer does not count as on sale.
    Prefs::SetString("GiftBagEndTime_n2", "20260302110000");
    Begin({{.id = 1, .timing = 2}, {.id = 2, .timing = 2}});
    Clock::Advance(3600);
    TimerMgr::Instance().Pause();
    RunSeconds(65);
    EXPECT_THAT(OnSale(), ElementsAre(1));
    // Of the 70 seconds 5 are left, but the saved value is 10, because it is written in coarser
    // steps. The hour on the wall clock took nothing off.
    EXPECT_EQ(Prefs::GetString("GiftBagEndTime_n1"), "10");
    RunSeconds(7);
    EXPECT_THAT(OnSale(), IsEmpty());
    EXPECT_EQ(Prefs::GetString("GiftBagEndTime_n1"), "0");
}

TEST_F(GiftBagTest, AnAbsenceRestartsTheOffersThatWaitForOne) {
    Prefs::SetString("lastofflinetime", "20260301090000");
    Prefs::SetInt("giftbagunlockstatus_n3", 1);
    Prefs::SetString("GiftBagEndTime_n3", "20260101000000");
    // The player was away for 25 hours: enough for 24 but not for 26. Offer 3 starts again
    // although its saved sale ended long ago.
    Begin({{.id = 1, .triggertime = "24"}, {.id = 2, .triggertime = "26"}, {.id = 3, .triggertime = "24"}});
    EXPECT_THAT(OnSale(), ElementsAre(1, 3));
}

TEST_F(GiftBagTest, LevelsAndPurchasesUnlock) {
    Begin({{.id = 1, .level = 11105},
           {.id = 2, .level = 11105, .preconditions = 1, .relivetime = 30, .repeatbuy = 1},
           {.id = 3, .level = 11106, .haspay = 1},
           {.id = 4, .level = 11106, .preconditions = 3}});
    EXPECT_THAT(OnSale(), IsEmpty());
    Leave(11105, false);
    EXPECT_THAT(OnSale(), ElementsAre(1));
    Buy(1);
    EXPECT_THAT(OnSale(), ElementsAre(2));
    Buy(2);
    EXPECT_THAT(OnSale(), IsEmpty());
    // The half hour that offer 2 stays away after its purchase; being repeatable, it then returns.
    Clock::Advance(30 * 60);
    // Having paid, the player is passed over for 3, which opens 4.
    Leave(11106, true);
    EXPECT_THAT(OnSale(), ElementsAre(2, 4));
}

TEST_F(GiftBagTest, GroupsTakeTurnsAndNewOffersJoinThem) {
    // No group has this number, so the turns begin with the first group.
    Prefs::SetInt("giftbaggroupid", 9);
    Begin({{.id = 1, .group = 1},
           {.id = 3, .level = 11106, .group = 2},
           {.id = 6, .group = 3, .brother = 7},
           {.id = 7, .group = 3, .brother = 6}});
    EXPECT_THAT(Group(), ElementsAre(1));
    Buy(1);
    // Group 2 is still locked, so the turn passes to group 3, which shows only the first of its
    // two brothers. The other follows once 6 is bought.
    EXPECT_THAT(Group(), ElementsAre(6));
    Leave(11106, true);
    EXPECT_THAT(Group(), ElementsAre(6, 3));
    Gained();
    Buy(6);
    EXPECT_EQ(Gained(), 180);
    EXPECT_THAT(Group(), ElementsAre(7, 3));
    Buy(7);
    EXPECT_EQ(Gained(), 300 + 150);
    // Longer than the hour an offer lasts, yet 3 is still for sale when its group's turn comes.
    Clock::Advance(2 * 3600);
    EXPECT_THAT(Group(), ElementsAre(3));
    EXPECT_EQ(Prefs::GetInt("giftbaggroupid"), 2);
    Buy(3);
    EXPECT_THAT(Group(), IsEmpty());
}

TEST_F(GiftBagTest, EveryThirdLossOpensTheNextOfferThatCanBeShown) {
    Begin({{.id = 1},
           {.id = 2, .group = 2},
           {.id = 3, .win = "oldDoubleGiftWin"},
           {.id = 4, .level = 11106},
           {.id = 6},
           {.id = 7}});
    std::vector<int> opened;
    for (int loss = 0; loss < 9; ++loss) {
        Leave(11105, false);
        opened.push_back(AutoOpened());
    }
    // Offer 2 is in a group, 3 names an old window and 4 is still locked, so the sixth loss goes
    // on from 1 to 6.
    EXPECT_THAT(opened, ElementsAre(0, 0, 1, 0, 0, 6, 0, 0, 1));
    EXPECT_EQ(TakeErrors(), 1);

    // Three counted losses open nothing after a win. The win at 11106 does, because it unlocks
    // offer 4.
    bags.levelFailNum = 3;
    Leave(11105, true);
    EXPECT_EQ(AutoOpened(), 0);
    Leave(11106, true);
    EXPECT_EQ(AutoOpened(), 4);
}

TEST_F(GiftBagTest, TheExperimentUsesItsOwnRowsAndNoGroups) {
    Settings::Current().wxapp_expt_test = true;
    // In the experiment row 101 stands in for offer 1, which is why 10 minutes are left and not
    // 60. Offer 2 has no such row and is not even unlocked.
    Begin({{.id = 1, .group = 1}, {.id = 2}, {.id = 101, .livetime = 10, .group = 1}});
    EXPECT_THAT(OnSale(), ElementsAre(1));
    EXPECT_NEAR(Left(1), 600, 1);
    EXPECT_THAT(Group(), IsEmpty());
    EXPECT_EQ(Prefs::GetInt("giftbagunlockstatus_n2"), 0);
}

TEST_F(GiftBagTest, ALayoutThatFailsOrComesLateIsNeverLeftOnScreen) {
    Begin({{.id = 1, .win = "NoSuchLayout"}, {.id = 2, .win = "EnergyOffer"}, {.id = 3, .win = "BoosterOffer"}});
    const auto open = [this](int key) { bags.OpenWinByConf(*UserPayConfMgr::Instance().GetModel(key)); };
    open(1);
    RunFrames(4);
    EXPECT_FALSE(IsShown(WinName::GiftBag));
    EXPECT_GT(TakeErrors(), 0);

    open(2);
    // Closed before the layout of offer 2 has arrived. When that comes late, it must not end up in
    // the window that now belongs to offer 3.
    WindowMgr::Instance().CloseWin(WinName::GiftBag);
    open(3);
    RunSeconds(1);
    EXPECT_THAT(TextsInWindow(WinName::GiftBag), testing::Contains("道具礼包"));
    EXPECT_THAT(TextsInWindow(WinName::GiftBag), testing::Not(testing::Contains("活力礼包")));
}

}  // namespace
}  // namespace bellhop
