// Tasks, the win streak, the sign-in and the saving pot.
#include "host/sdk/SDKMgr.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/signin/SignComponent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/tasks/TaskType.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/OffersTest.h"

namespace bellhop {
namespace {

using testing::ElementsAre;

constexpr double kDay = 86400;

// Holds the four components for all tests here. Saved values and tables have to be set before
// StartAt, which starts the game on them.
struct DailyEventsTest : OffersTest {
    TaskComponent& tasks = TaskComponent::Instance();
    WinStreakComponent& streak = WinStreakComponent::Instance();
    SignComponent& sign = SignComponent::Instance();
    SavingPotComponent& pot = SavingPotComponent::Instance();
};

TEST_F(DailyEventsTest, AnAchievementCountsItsOwnDataAndPaysStageByStage) {
    Table("task", "1,31100,31101,1,Task16,12,\"1,2,3\",\"1002,0,1002\",\"1,0,100\",0,task-win,0\n");
    StartAt(11102);
    // The row asks for 12, so a report for 11 must not count.
    tasks.TaskComplate(TaskType::Task16, 11, 5);
    EXPECT_FALSE(tasks.HasMainTaskReward());
    // Two reports of the largest int would overflow a plain sum, yet the stages must still count
    // as reached.
    for (int report = 0; report < 2; ++report) tasks.TaskComplate(TaskType::Task16, 12, INT_MAX);
    // Each claim appends a 1 to the saved number, one for each stage taken. The second stage has
    // no gift and pays 0, and a fourth claim changes nothing.
    for (const auto& [received, diamonds] : {std::pair(1, 1), {11, 0}, {111, 100}, {111, 0}}) {
        tasks.OnReceived(1);
        EXPECT_EQ(Prefs::GetInt("maintaskreceved_1"), received);
        EXPECT_EQ(Gained(), diamonds);
    }
}

TEST_F(DailyEventsTest, TheThirdClaimOfADayPaysTheWeeksGiftOnce) {
    std::string rows;
    for (int id = 1; id <= 4; ++id) rows += Format("{},31134,31135,2,Task8,,2,1002,1,0,task-win,10\n", id);
    Table("task", rows);
    Prefs::SetString("todaytasknexttime", "20260303000000");
    // The table has no task 99, so loading logs one error and gives that slot another task. All
    // three slots can therefore pay below.
    Prefs::SetString("todaytaskids", "1-99-3");
    // Six days are done, so today's third claim completes the week: it pays the gift of 20 on top
    // of the three single diamonds and sets the weekday back to 0.
    Prefs::SetInt("todaytaskdayreward", 6);
    StartAt(11110);
    EXPECT_EQ(TakeErrors(), 1);
    tasks.OnReceivedTodayTask(0);
    EXPECT_EQ(Gained(), 0);
    tasks.TaskComplate(TaskType::Task8, 1, 2);
    // The repeated slot 2 and the slot 3, which lies past the last one, must pay nothing.
    for (const int slot : {0, 1, 2, 2, 3}) tasks.OnReceivedTodayTask(slot);
    EXPECT_EQ(Gained(), 3 + 20);
    EXPECT_EQ(tasks.Weekday(), 0);

    Clock::Advance(kDay);
    tasks.CheckDailyTaskOverTime();
    EXPECT_EQ(tasks.GetCompleteProgress(), 0);
    EXPECT_FALSE(tasks.CheckDailyComplateStatus());
}

TEST_F(DailyEventsTest, ALossBreaksOnlyAnUnfinishedStreakAndLeavesTheBoxes) {
    StartAt(11120);
    for (int win = 0; win < 4; ++win) streak.OnLevelVictory();
    streak.ResetWinStreakCount();
    EXPECT_EQ(Prefs::GetInt("winstreakcount"), 0);
    EXPECT_TRUE(streak.CanGetWinStreakReward(2));
    EXPECT_FALSE(streak.CanGetWinStreakReward(3));
    // Gives back the count that the loss took. From 0, three wins would reach only 3 and not the
    // full 6, which the next loss leaves alone.
    streak.OnContinueCount();
    for (int win = 0; win < 3; ++win) streak.OnLevelVictory();
    streak.ResetWinStreakCount();
    EXPECT_EQ(streak.winStreakCount, 6);
    EXPECT_FALSE(streak.OfferToKeep());

    const auto opened = Record("ActivityOpen");
    // Stops one second short of the end, so that the seconds run next cross it and the event comes
    // exactly once.
    Clock::Advance(streak.GetOverTime() - 1);
    RunSeconds(4);
    EXPECT_EQ(opened->size(), 1u);
    EXPECT_FALSE(streak.HasWinStreakReward());
}

TEST_F(DailyEventsTest, MissedDaysKeepTheCycleAndEachCycleHasItsOwnSet) {
    std::string rows;
    // Row N pays N diamonds, and (id + 6) / 7 puts rows 1 to 7 in set 1, 8 to 14 in set 2 and 15
    // to 21 in set 3.
    for (int id = 1; id <= 21; ++id) rows += Format("{0},1002,{0},0,{1}\n", id, (id + 6) / 7);
    Table("sign", rows);
    StartAt(11106);
    for (int day = 1; day <= 23; ++day) {
        sign.UpdateSignStatus();
        sign.UpdateSignData();
        // The second call on the same day must not pay again.
        sign.UpdateSignData();
        // After day 21 the third set repeats: day 22 pays 15 and day 23 pays 16.
        EXPECT_EQ(Gained(), day <= 21 ? day : day - 7);
        // Moves on by two, three or one day in turn, so days are missed, but the next gift is
        // still the next in line.
        Clock::Advance(kDay * (day % 3 + 1));
    }
}

TEST_F(DailyEventsTest, APotIsSoldOnceAndOpensEmptyAfterItsPause) {
    ChangeRows("global", {"2039,\"40,40\"", "2040,\"50,100\"", "2041,\"60,61\"", "2042,10"});
    Prefs::SetString("savingpotendtime", "20260302101000");
    Prefs::SetString("savingpotnexttime", "20260302111000");
    StartAt(11114);
    std::vector<int> added;
    for (int win = 0; win < 4; ++win) {
        pot.AddDiamon();
        added.push_back(pot.RandomDiamonNum);
    }
    // Each win adds 40 until the pot holds 100, so the third finds room for only 20 and the fourth
    // for nothing.
    EXPECT_THAT(added, ElementsAre(40, 40, 20, 0));
    SDKMgr::Instance().Pay(pot.storeId);
    EXPECT_EQ(Gained(), 100);
    EXPECT_EQ(Prefs::GetInt("savingpotnum"), 0);
    for (int win = 0; win < 2; ++win) pot.AddDiamon();
    EXPECT_FALSE(pot.CanBuy());

    // The pot ends 600 seconds after the start of the test, and the next one is due an hour after
    // that. The extra 1.1 seconds let the check that runs with game time notice it.
    Clock::Advance(600);
    RunSeconds(1.1f);
    EXPECT_FALSE(pot.isOpen);
    pot.StartSavingPot();
    Clock::Advance(3600);
    RunSeconds(1.1f);
    EXPECT_TRUE(pot.isOpen);
    // Wins reported after the sale must not carry over into the new pot, and it can be bought
    // again.
    EXPECT_EQ(std::pair(pot.SaveDiamonNum, pot.isBuy), std::pair(0, 0));
}

}  // namespace
}  // namespace bellhop
