/*
 * Checks three offers that bring players back: the daily video ladder, the gifts after an absence,
 * and the gift for every fifth level won with its progress bar. Each test writes saved values or
 * levels first, lets the component read them, then plays on and compares its state and the
 * diamonds paid. The clock is moved by hand, so days pass at once.
 */
#include "core/assets/ResMgr.h"
#include "engine/widgets/Text.h"
#include "offers/OffersTest.h"
#include "offers/adladder/WatchAdCompontents.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/levelgifts/PassLevelRewardCompontent.h"
#include "offers/levelgifts/PassLevelRewardProgress.h"
#include "progression/rewards/GiftPackConf.h"
#include "support/Taps.h"

namespace bellhop {
namespace {

using AdLadderTest = OffersTest;
using ComeBackTest = OffersTest;

// The saved day is complete with 20 videos and its refresh time has passed, so the start itself
// raises the cycle from 4 to 5. A day of 19 videos leaves it at 5, which ends in ad_last2; the
// next day is finished and leads to ad_last3.
TEST_F(AdLadderTest, OnlyAFinishedDayRaisesTheCycle) {
    Prefs::SetString("watchadrefreshtime", "20260302000000");
    Prefs::SetInt("watchadprogress", 20);
    Prefs::SetInt("watchadciclenum", 4);
    StartAt(11110);
    WatchAdCompontents& ladder = WatchAdCompontents::Instance();
    const auto playDay = [&ladder](int videos) {
        // The ladder has 20 steps, so a 21st video in one day must pay nothing.
        for (int i = 0; i < videos; ++i) EXPECT_EQ(ladder.GetReward(), i < 20);
        Clock::Advance(24 * 3600);
        RunFrames(3);
        EXPECT_EQ(ladder.CurProgress(), 0);
        EXPECT_EQ(ladder.StepCount(), 20);
        // Read after the day has turned, so this is the last step of the new day's ladder, not of
        // the one just played.
        return ladder.GetWatchAdRewardConfig(19)->id;
    };
    EXPECT_EQ(Prefs::GetInt("watchadciclenum"), 5);
    EXPECT_EQ(playDay(19), "ad_last2");
    EXPECT_EQ(playDay(21), "ad_last3");
    // The two played days end on 4 March at 10:00, and the next refresh is the midnight after
    // that.
    EXPECT_EQ(Prefs::GetString("watchadrefreshtime"), "20260305000000");
    EXPECT_FALSE(IsShown(WinName::Ad));
}

// The status adds up 1 for the challenge and 2 for the welcome gift. An absence of 23 hours, or of
// 25 without a loss, keeps the open challenge and its count of 2. With a loss, 25 hours bring the
// welcome gift alone. After 72 hours the challenge starts again from 0, and a last result of 2
// adds the welcome gift, giving 3.
TEST_F(ComeBackTest, TheAbsenceAndTheLastResultPickTheOffer) {
    StartAt(11115);
    ComeBackCompontent& comeBack = ComeBackCompontent::Instance();
    const struct {
        int hours, losses, status, count;
    } cases[] = {{23, 1, 1, 2}, {25, 0, 1, 2}, {25, 1, 2, 0}, {72, 0, 1, 0}, {72, 2, 3, 0}};
    for (const auto& [hours, losses, status, count] : cases) {
        // An earlier challenge is still open.
        Prefs::SetInt("comebackstatus", 1);
        // A count other than 0 makes it visible whether the challenge was kept or restarted.
        Prefs::SetInt("comebackpasslevelnum", 2);
        Prefs::SetInt("lastfightresult", losses);
        Prefs::SetString("lastofflinetime", TimeUtils::GetCurrentTime().AddHours(-hours).ToString());
        comeBack.InitData();
        EXPECT_EQ(comeBack.ComeBackStatus(), status) << hours << " h, " << losses;
        EXPECT_EQ(comeBack.CurPassLevelNum(), count) << hours << " h, " << losses;
    }

    // Carries on from the last case, status 3 with no wins: the reward is due after the third win
    // and not before.
    for (int won = 0; won < 3; ++won) {
        EXPECT_FALSE(comeBack.HasReward());
        comeBack.OnPassLevel();
    }
    EXPECT_TRUE(comeBack.HasReward());
    // The second claim must pay nothing, so the total is 30, and taking the challenge's 1 from
    // status 3 leaves 2.
    for (int claim = 0; claim < 2; ++claim) comeBack.OnReceved(ComeBackGift::Challenge);
    EXPECT_EQ(Gained(), 30);
    EXPECT_EQ(comeBack.ComeBackStatus(), 2);

    // A gift id without a row is reported, and the welcome gift stays claimable.
    comeBack.comeBackGiftId = "nothing";
    comeBack.OnReceved(ComeBackGift::Welcome);
    EXPECT_EQ(comeBack.ComeBackStatus(), 2);
    EXPECT_EQ(TakeErrors(), 1);
}

struct LevelGiftsTest : OffersTest {
    // The bar is made asynchronously, so the frames must run before a test touches it.
    void ShowBarAt(int level) {
        StartAt(level);
        ResMgr::Instance().InstantiateAsync(
            "PassLevelRewardProgress", [this](Object* made) { bar = made->GetComponent<PassLevelRewardProgress>(); },
            WindowMgr::Instance().MainPanel());
        RunFrames(2);
    }
    // The gift is chosen by the level just won, so the component is told before the level number
    // goes up.
    void Win() {
        gifts.OnPassLevel();
        ++LevelCompontents::Instance().curLevel;
    }
    std::string Count() { return bar->Require<Text>("txtProgress")->GetText(); }

    PassLevelRewardCompontent& gifts = PassLevelRewardCompontent::Instance();
    Ref<PassLevelRewardProgress> bar;
};

TEST_F(LevelGiftsTest, EveryFifthWinPaysItsOwnGift) {
    StartAt(11101);
    for (int number = 1; number <= 30; ++number) {
        // Cleared before each win, so that a gift left over from an earlier win is not counted
        // again.
        gifts.CurRewardConf = nullptr;
        Win();
        EXPECT_EQ(gifts.CurRewardConf ? gifts.CurRewardConf->id : "",
                  number % 5 == 0 ? Format("hotel11_gift{}", number) : "");
    }
    EXPECT_EQ(gifts.CurRewardGress(), gifts.CurMaxLevelNum());
}

// Winning 11115 fills the first group of 15 and starts the filling animation, which blocks clicks.
// Hiding the bar midway must release that block. The count is the levels won within the group: at
// 11116 it is 15 - 15 = 0, at 11106 it is 5, and at 11117 it is 16 - 15 = 1.
TEST_F(LevelGiftsTest, TheBarNeverKeepsTheShieldNorLosesItsGroup) {
    ShowBarAt(11115);
    Win();
    EXPECT_TRUE(bar->HasComplateProgress());
    RunSeconds(0.5f);
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    bar->SetActive(false);
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
    bar->SetActive(true);
    EXPECT_EQ(Count(), "0/15");

    // Back onto a multiple of five, then past the group's end unasked.
    for (const auto& [level, count] : {std::pair{11111, "10/15"}, {11106, "5/15"}, {11117, "1/15"}}) {
        LevelCompontents::Instance().curLevel = level;
        EXPECT_FALSE(bar->HasComplateProgress());
        EXPECT_EQ(Count(), count);
        EXPECT_TRUE(WindowMgr::Instance().CanClick());
    }
}

TEST_F(LevelGiftsTest, FragmentsAreReplayedUpToWhatIsLeft) {
    StartAt(11102);
    // Static because the component keeps a bare pointer to it, which must stay valid after the
    // test body ends.
    static const GiftPackConf kFragments{.id = "fragments", .itemid = {5056}, .num = {9}};
    // Five fragments make one item, so 3 + 9 = 12 leaves 2. The gain is booked before the window
    // opens, so the window has to work back from the 2 left to the 3 it starts from.
    ItemComponent::Instance().AddItemNum(5056, 3);
    ItemComponent::Instance().AddItemNum(5056, 9);
    gifts.CurRewardConf = &kFragments;
    const WindowBase* window = WindowMgr::Instance().OpenWin(WinName::PassLevelReward, {true});
    RunSeconds(1);
    TapInWindow(WinName::PassLevelReward, "btnOk");
    std::vector<std::string> states;
    const Object* progress =
        window->GetObject()->Require("ObjGetItemsList")->Child(1)->Require("objAni/objFragments/progress");
    // Samples every frame but keeps a text only when it is visible and differs from the last one,
    // so the list is the sequence of states however long each lasts.
    for (int frame = 0; frame < 360; ++frame, RunFrames(1)) {
        const std::string shown =
            progress->Require<Text>("txtProgress")->GetText() + progress->Require<Text>("txtAddNum")->GetText();
        if (progress->IsActiveInTree() && (states.empty() || states.back() != shown)) states.push_back(shown);
    }
    EXPECT_THAT(states, testing::ElementsAre("3/5+9", "4/5+8", "0/5+7", "1/5+6", "2/5+5", "3/5+4", "4/5+3", "0/5+2",
                                             "1/5+1", "2/5+0"));
}

}  // namespace
}  // namespace bellhop
