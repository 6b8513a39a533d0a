/*
 * Plays through the level bookkeeping of the hotels: what a win opens, where the side track
 * stands, when double gold and timed profit are due, and what a running level counts. The tests
 * seed preferences and config rows first and then start the game, because startup already acts on
 * saved progress. After that they call the one shared LevelCompontents directly and check its
 * fields and the preferences it writes. Level ids carry the hotel in front: 11120 belongs to hotel
 * 11, and side levels such as 11507 run from 501.
 */
#include "core/events/EvtName.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "support/Frames.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

LevelCompontents& Levels() {
    return LevelCompontents::Instance();
}

class LevelCompontentsTest : public GameTest {
protected:
    void SetUp() override { ChangeRows("functionopen", {"7,DRESSED,11120,", "14,SpurLevel,11120,"}); }
    // The preference has to be there before the login, as startup reads it. Level 11120 goes to
    // the key chapterprogress_11.
    void StartAt(int level) {
        Prefs::SetInt(Format("chapterprogress_{}", HotelOf(level)), level);
        StartLoggedIn();
    }
    // StartFight already saves the step back, so the fields that tell it which level is played
    // must be set before it.
    static void PlaySideLevel(int level) {
        Levels().IsSpurLevel = true;
        Levels().curChapter = HotelOf(level);
        Levels().curSpurlevel = Levels().curLevel = level;
        Levels().StartFight();
    }
};

TEST_F(LevelCompontentsTest, WinningTheRequirementOpensTheNextHotelAndFeatures) {
    StartAt(11120);
    const auto outfitsAreOpen = [] {
        return FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::DRESSED);
    };
    Levels().SaveLevelFailNum(1);
    Levels().SaveLevelFailNum(1);
    EXPECT_EQ(Prefs::GetInt("lastfightresult"), 2);
    // Progress at 11120 means that level is still to be won, so nothing that depends on it may be
    // open.
    EXPECT_FALSE(Levels().IsUnlockChapter(12) || Levels().IsUnlockSpurLevel(11) || outfitsAreOpen());

    // One win moves hotel 11 on to 11121, opens hotel 12 at its first level, 12101, and clears the
    // two counted failures.
    Levels().OnVictory();
    EXPECT_EQ(Prefs::GetInt("chapterprogress_11"), 11121);
    EXPECT_EQ(Prefs::GetInt("chapterprogress_12"), 12101);
    EXPECT_EQ(Levels().CurMaxLevel, 11121);
    EXPECT_EQ(Levels().GetLevelFailNum(), 0);
    EXPECT_TRUE(Levels().IsUnlockSpurLevel(11) && outfitsAreOpen());
}

TEST_F(LevelCompontentsTest, StartUpOpensTheHotelThatIsDueAndReportsAStrayProgress) {
    // 104 does not begin with the hotel's number, so startup logs an error and leaves hotel 14
    // locked.
    Prefs::SetInt("chapterprogress_14", 104);
    // 11125 is past the requirement of 11120 while hotel 12 has no saved progress, so startup
    // itself must write 12101.
    StartAt(11125);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_EQ(Prefs::GetInt("chapterprogress_12"), 12101);
    EXPECT_EQ(Levels().curLevel, 11125);
    EXPECT_FALSE(Levels().IsUnlockChapter(13) || Levels().IsUnlockChapter(14));
}

TEST_F(LevelCompontentsTest, NothingOpensPastTheLastHotel) {
    Prefs::SetInt("spurlevel", 15521);
    StartAt(15120);
    EXPECT_FALSE(Levels().IsUnlockChapter(16));
    Levels().OnVictory();
    EXPECT_FALSE(Prefs::HasKey("chapterprogress_16") || Levels().IsUnlockSpurLevel(16) || Levels().ChangeHotel(16));
    EXPECT_EQ(Levels().curSpurlevel, 15521);

    // The first argument counts hotels from 11, so 5 is hotel 15. Neither its level 31 nor a sixth
    // hotel exists; each call logs an error and leaves the progress at 15121.
    Levels().GmSkipLevel(5, 31);
    Levels().GmSkipLevel(6, 1);
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(Prefs::GetInt("chapterprogress_15"), 15121);

    // A skip to 15130 also marks hotel 14 as finished with 14131, one past its last level. A
    // single win then finishes hotel 15 too.
    Levels().GmSkipLevel(5, 30);
    EXPECT_EQ(Prefs::GetInt("chapterprogress_14"), 14131);
    Levels().OnVictory();
    EXPECT_TRUE(Levels().HotelHasComplate());
    EXPECT_FALSE(Levels().TryStartLevel() || Levels().HasComplateTarget());
    EXPECT_EQ(Levels().GetTargetIcon(), "");
}

TEST_F(LevelCompontentsTest, TheSideTrackStepsBackExceptAtCheckpoints) {
    StartAt(11125);
    // Starting 11507 saves 11506 at once, and losing leaves it there. 11506 is a checkpoint and
    // stays put. 11509 drops to 11508 when the fight starts, but a spared loss gives 11509 back.
    const struct {
        int level;
        bool spared;
        int afterQuitting;
        int afterLosing;
    } cases[] = {{11507, false, 11506, 11506}, {11506, false, 11506, 11506}, {11509, true, 11508, 11509}};
    for (const auto& each : cases) {
        PlaySideLevel(each.level);
        EXPECT_EQ(Prefs::GetInt("spurlevel"), each.afterQuitting);
        // Set after the start and before the failure is handled: the start takes the step back in
        // either case, and the flag decides whether it is returned.
        Levels().spurLevelBack = each.spared;
        Levels().OnSpureLevelFail();
        EXPECT_EQ(Prefs::GetInt("spurlevel"), each.afterLosing);
        EXPECT_EQ(Levels().curConf->id, each.afterLosing);
    }
}

TEST_F(LevelCompontentsTest, TheSideTrackGoesOnInTheNextHotelOnceThatOpensIt) {
    Prefs::SetInt("chapterprogress_11", 11125);
    StartAt(12120);
    PlaySideLevel(11520);
    Levels().OnVictory();
    Levels().OnSpureLevelVictoryEixt();
    EXPECT_TRUE(Levels().canRecevedSpurReward);
    // 11520 is the last side level of hotel 11. The position waits at 11521, which is no level,
    // until the next hotel's side track opens.
    EXPECT_EQ(Prefs::GetInt("spurlevel"), 11521);
    EXPECT_EQ(Prefs::GetInt("chapterprogress_11"), 11125);

    // Back to the main track by hand, so that the next win counts for hotel 12 and not for the
    // side track.
    Levels().IsSpurLevel = false;
    Levels().curChapter = 12;
    Levels().curLevel = 12120;
    Levels().OnVictory();
    EXPECT_EQ(Prefs::GetInt("spurlevel"), 12501);
    // The number runs on across hotels: twenty side levels in hotel 11, so 12501 is the 21st.
    EXPECT_EQ(Levels().TempSpurLevel(), 21);
}

TEST_F(LevelCompontentsTest, DoubleGoldIsOfferedSoManyTimesADay) {
    // Row 1019 asks for 100 gold and allows two offers a day. Row 1020 is a range of early levels
    // where 11103 gets the offer even with no gold.
    ChangeRows("global", {R"(1019,"100,2,-1")", R"(1020,"11101,11105")"});
    Prefs::SetInt("TodayLookAdGetDoubleTimes", 1);
    Prefs::SetString("TodayLookAdGetDoubleTime", "20260302080000");
    StartLoggedIn();
    EXPECT_TRUE(Levels().HasDoubleGold(0, 11103));
    EXPECT_FALSE(Levels().HasDoubleGold(500, 11105));
    EXPECT_FALSE(Levels().HasDoubleGold(99, 11106));
    // A yes uses up a turn, so the same question asked again gets a no. The saved count of 1 left
    // one turn, which the early level did not take.
    EXPECT_TRUE(Levels().HasDoubleGold(100, 11106));
    EXPECT_FALSE(Levels().HasDoubleGold(100, 11106));
    Clock::Advance(86400);
    Levels().CheckTodayLookAdGetDoubleTimes();
    EXPECT_TRUE(Levels().HasDoubleGold(100, 11106));
}

TEST_F(LevelCompontentsTest, ProfitIsPaidOnceInItsHours) {
    // Each entry is hotel, gold and hours. Hotel 15 has none, and startup logs one error.
    ChangeRows("global", {R"(1014,"11,200,4|12,1,1|13,1,1|14,1,1")"});
    StartLoggedIn();
    EXPECT_EQ(TakeErrors(), 1);
    // Hotel 12 is not open, 15 has no entry, and the second claim for 11 comes too early. The
    // total of 200 shows that just one of the four calls paid.
    for (const int hotel : {12, 15, 11, 11}) {
        Levels().selectHotelId = hotel;
        Levels().ReceivedProfit();
        RunFrames(2);
    }
    EXPECT_EQ(ItemComponent::Instance().Gold(), 200);
    EXPECT_EQ(Prefs::GetString("hotelprofittime_11"), "20260302140000");
    EXPECT_EQ(Levels().profitTime.Value(), "04:00:00");
    Clock::Advance(4 * 3600);
    RunFrames(2);
    // Once the four hours are over the countdown gives way to the amount. IsReceivedProfit is true
    // here although the new profit has not been taken.
    EXPECT_EQ(Levels().profitTime.Value(), "200");
    EXPECT_TRUE(Levels().IsReceivedProfit(11));
}

TEST_F(LevelCompontentsTest, ALevelCountsItsGuestsWavesAndTarget) {
    Table("Chapter11_customers", R"(a,11101,"CheckIn,Room",1,0,,
singer,0,Arena,0,0,,
)");
    Table("Chapter11_level", R"(11101,1,60,5,Like,2,3,1,"a,singer,nobody,a","1,2|3",0,0,
)");
    ChangeRows("dressed", {R"(2001,0,1,,,0,,,,"3,10.7",,,0,)"});
    StartLoggedIn();
    Levels().AddUesItem(LevelItemType::DoubleGold);
    Levels().StartFight();
    // The guest "nobody" has no customer row, which is the one error.
    EXPECT_EQ(TakeErrors(), 1);
    // 60 seconds from the level row plus 10.7 from the outfit, with the fraction dropped.
    EXPECT_EQ(Levels().fightTime.Value(), 70);
    // The two "a" guests count; the singer comes along without being counted.
    EXPECT_EQ(Levels().guestNum.Value(), 2);
    EXPECT_EQ(Levels().GoldRate, 2);
    EXPECT_TRUE(Levels().HasSomeCondition(FailCondition::Throw | FailCondition::LoseGuest));
    EXPECT_FALSE(Levels().HasSomeCondition(FailCondition::Throw | FailCondition::LoseOrder));

    std::string guests;
    while (const GuestOrderConf* guest = Levels().GetGuest()) guests += guest->id + " ";
    // The first loop ends when the list is used up. Two more guests are then taken from its start
    // again: "a" and "singer".
    Levels().ChangeGuestNum(2);
    while (const GuestOrderConf* guest = Levels().GetGuest()) guests += guest->id + " ";
    EXPECT_EQ(guests, "a singer a a singer ");
    for (const std::vector<int>& wave : {std::vector{1, 2}, {3}, {1, 2}}) EXPECT_EQ(*Levels().GetFoodGroup(), wave);

    // Added seconds must not count as time fought: 70 - 1 + 30 leaves 99 on the clock, yet the
    // fight has lasted 1.
    Levels().ChangeFightTime(-1);
    Levels().ChangeFightTime(30);
    EXPECT_EQ(Levels().FightDur(), 1);
    Levels().AddGolds(50);
    // The level asks for two Likes. The Smile does not count towards them, so one Like is still
    // missing after this loop.
    for (const TargetTpye type : {TargetTpye::Smile, TargetTpye::Like}) Levels().ChangeTargetComplateNum(type);
    EXPECT_FALSE(Levels().HasComplateTarget());
    Levels().ChangeTargetComplateNum(TargetTpye::Like);
    EXPECT_TRUE(Levels().HasComplateTarget());
}

TEST_F(LevelCompontentsTest, NeedIconsCarryTheUpgradeLevels) {
    Table("Chapter11_need", R"(1105,"11301,11302"
)");
    Prefs::SetInt("upgradeitemlevel_11302", 3);
    StartLoggedIn();
    // Installation 11302 is at its saved level 3 and 11301 at the default 1, hence "1,3" in the
    // order of the need row. Arena orders leave the level out. 1199 has no need row, which gives
    // an empty name and the one error.
    const std::tuple<int, OrderType, std::string> cases[] = {
        {11102, OrderType::CheckIn, "key-11102"},         {0, OrderType::CheckOut, "icon-gold"},
        {11302, OrderType::PreOrder, "preorder-11302-3"}, {11302, OrderType::Arena, "food-11302"},
        {14713, OrderType::BathHouse, "bubble"},          {11302, OrderType::BathHouse, "food-11302-3"},
        {1105, OrderType::Room, "need-1105-1,3"},         {1199, OrderType::Room, ""}};
    for (const auto& [id, type, sprite] : cases)
        EXPECT_EQ(HotelConfigHepler::Instance().GetNeedResPath(id, type), sprite);
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
