/*
 * Plays days of a league in which the player collects likes against three rivals. Scores and
 * elapsed time feed the board and the shared gift bar, the end of the day pays the rank gift and
 * moves the tier, and the next day begins after that. The tests move the clock by hand and then
 * call the update methods, so the steps are exact.
 */
#include <climits>

#include "engine/widgets/Image.h"
#include "liveevents/league/LeagueCompontent.h"
#include "offers/OffersTest.h"
#include "progression/player/GlobCompontents.h"
#include "support/Taps.h"

namespace bellhop {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;

TEST(LeagueTiers, ThePlaceTheTicketAndTheDaysAwayMoveTheTier) {
    LeagueRankConf tier;
    tier.uplv = 3;
    tier.downlv = 8;
    // The values are the tier, the highest tier, the place, the ticket and the days since the end.
    // Place 3 or better climbs one and place 8 or worse falls one, within tiers 1 to 6. Each day
    // away costs one more: first place after two days gives 1 - 2 = -1. The last case stops at
    // tier 1, so 30 days cost only 3.
    const std::pair<LeagueDayResult, int> cases[] = {
        {{4, 6, 3, false, -1}, 1}, {{6, 6, 1, true, -1}, 0},  {{4, 6, 7, true, 0}, 0},  {{4, 6, 8, true, 0}, -1},
        {{1, 6, 8, true, 0}, 0},   {{4, 6, 1, false, 0}, -1}, {{4, 6, 1, true, 2}, -1}, {{6, 6, 1, true, 2}, -2},
        {{4, 6, 8, true, 2}, -3},  {{4, 6, 5, true, 30}, -3}};
    for (const auto& [day, change] : cases)
        EXPECT_EQ(TierChange(tier, day), change) << day.tier << " " << day.place << " " << day.sinceEndDays;
}

// A day of likes on a board of four, whose rivals gain 1 an hour. The shared bar gains 1 a minute.
struct LeagueTest : OffersTest {
    void Begin() {
        Table("gather",
              "1,Like,40,league_ticket,\"a,b,lock\",\"31040,31041\",,1,\"605,league_all_2|610,league_all_3\","
              "\"60,1,1,1,1\",\"3600,1,1,1,1,3600,0,0,0\"\n");
        ChangeRows("leaguerank", {"1,league-tier-1,31050,1,4,\"1,league_tier1_top1|4,league_tier1_top20\",4"});
        StartAt(11125);
    }
    // Each board entry is name, score and place joined by "+", and "-" separates the entries. The
    // last rival update is set to the test's start time, so no step is due yet at load. Call it
    // before Begin.
    static void SaveDay(const std::string& board, const std::string& end) {
        Prefs::SetInt("leaguecfgid", 1);
        Prefs::SetString("leaguescorerank", board);
        Prefs::SetString("leagueendtime", end);
        Prefs::SetString("leaguelastrobotupdate", "20260302100000");
    }
    // Reads one member from every row in board order, including the extra copy that a climb leaves
    // for a while.
    std::vector<int> Column(int RankData::*field) const {
        std::vector<int> values;
        for (const auto& entry : league.ScoreRank) values.push_back((*entry).*field);
        return values;
    }

    LeagueCompontent& league = LeagueCompontent::Instance();
};

TEST_F(LeagueTest, AClimbLeavesACopyThatIsNeverSavedAndHoldsNoRivalBack) {
    SaveDay("a+90+1-b+70+2-c+10+3-MyName+5+4", "20260303000000");
    Begin();
    // The day counts likes, so the smiles must not score. The 85 likes take the player from 5 to
    // 90, level with the first rival, who keeps the lead.
    league.AddScore(TargetTpye::Smile, 500);
    league.AddScore(TargetTpye::Like, 85);
    league.UpdateRanks(false, true, false);
    EXPECT_TRUE(league.HasClimbed());
    EXPECT_THAT(Column(&RankData::score), ElementsAre(90, 90, 70, 90, 10));
    EXPECT_EQ(Prefs::GetString("leaguescorerank"), "a+90+1-MyName+90+1-b+70+2-c+10+3");

    // 5000 seconds are one full hour and 1400 seconds. The rivals gain 1, and the saved update
    // time moves by the full hour only. The copy is gone again, so four rows remain.
    Clock::Advance(5000);
    league.UpdateRanks(false, true, false);
    EXPECT_EQ(league.LastRankRobotUpdate().ToString(), "20260302110000") << "the rest of a step carries over";
    EXPECT_THAT(Column(&RankData::score), ElementsAre(91, 90, 71, 11));
    EXPECT_THAT(Column(&RankData::index), ElementsAre(0, 1, 2, 3));
}

TEST_F(LeagueTest, ASharedGiftWaitsThroughLaterStepsAndPaysOnce) {
    Begin();
    league.RecevedTicket();
    // Eight steps go past the mark of 605 but not 610, so one gift is waiting, and the steps after
    // the mark must not lose it.
    for (int minute = 0; minute < 8; ++minute) {
        Clock::Advance(60);
        league.UpdateAllGiftRank(true);
    }
    EXPECT_TRUE(league.HasAllGiftReward());
    league.RecevedAllGiftRewards();
    league.RecevedAllGiftRewards();
    EXPECT_EQ(Gained(), 3);

    Clock::Advance(3600);
    league.UpdateAllGiftRank(false);
    // An hour at 1 a minute would go well past 610, but the total stops at the last gift's mark.
    EXPECT_EQ(league.TotalScore(), 610);
    league.RecevedAllGiftRewards();
    EXPECT_EQ(Gained(), 5);
}

TEST_F(LeagueTest, AnEndedDayKeepsItsRankGiftUntilItIsTaken) {
    SaveDay("MyName+90+1-a+70+2-b+10+3-c+5+4", "20260302000000");
    Prefs::SetInt("leagueticketsreceved", 1);
    Begin();
    // The saved day ended at midnight, before the test begins, so these likes come too late and
    // the score stays at 90.
    league.AddScore(TargetTpye::Like, 10);
    EXPECT_EQ(league.MyRank->score, 90);
    EXPECT_TRUE(league.HasRankReward());
    league.RecevedRankRewards();
    league.RecevedRankRewards();
    EXPECT_EQ(Gained(), 12);
    // First place climbs from tier 1 to 2, and claiming the gift also starts the day that ends
    // next midnight.
    EXPECT_EQ(Prefs::GetInt("leaguerank"), 2);
    EXPECT_EQ(Prefs::GetString("leagueendtime"), "20260303000000");
}

TEST_F(LeagueTest, ADamagedTierAndBoardAreReplaced) {
    SaveDay("a+x+1-b", "20260303000000");
    Prefs::SetInt("leaguerank", -4);
    Begin();
    // One error is for the tier, which cannot be negative, and one for the board, whose entries
    // cannot be read. Each is replaced on its own.
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(league.CurRank(), 1);
    EXPECT_EQ(league.ScoreRank.size(), 4u);
    EXPECT_TRUE(league.MyRank);
}

// A hand-edited save holds the largest number in the counters that grow by themselves; they stay there.
TEST_F(LeagueTest, SavedCountersStopAtTheTopInsteadOfWrappingRound) {
    // The player is 7 below the largest int, so 85 likes would wrap round, as would the hourly 1
    // for the rival who is already there.
    SaveDay("a+2147483647+1-MyName+2147483640+2-b+70+3-c+10+4", "20260303000000");
    const std::string counters[] = {"lgrbolt", "TotalConsumRMB", "levelfailnum_11"};
    for (const std::string& key : counters) Prefs::SetInt(key, INT_MAX);
    Begin();
    league.AddScore(TargetTpye::Like, 85);
    Clock::Advance(3600);
    league.UpdateRanks(false, true, false);
    GlobCompontents::Instance().SetConsumRMB(6);
    LevelCompontents::Instance().SaveLevelFailNum(1);

    for (const std::string& key : counters) EXPECT_EQ(Prefs::GetInt(key), INT_MAX) << key;
    EXPECT_EQ(league.MyRank->score, INT_MAX);
    // Places count from 0 here: the rival with the same score stays first.
    EXPECT_EQ(league.MyRank->currank, 1);
    EXPECT_THAT(Column(&RankData::score), Each(Ge(0)));
    EXPECT_THAT(Column(&RankData::score), Contains(INT_MAX).Times(2));
}

// The day's picture takes the place of the button's own, at the picture's size.
TEST_F(LeagueTest, TheMainScreensButtonWearsTheDaysPicture) {
    SaveDay("a+90+1-b+70+2-c+10+3-MyName+5+4", "20260303000000");
    Begin();
    const auto* button = OpenWindow(WinName::Main).Require<Image>("left/ScrollView/Viewport/Content/btnLeague");
    ASSERT_TRUE(button->GetObject()->IsActiveInTree());
    ASSERT_TRUE(button->sprite);
    // This is the last of the three names in the table row that Begin writes.
    EXPECT_EQ(button->sprite->name, "lock");
    EXPECT_EQ(button->GetObject()->Size(), button->sprite->Size());
}

}  // namespace
}  // namespace bellhop
