/*
 * Runs a two-day battle pass from start to settlement and checks scores, gifts, perks and the
 * change to the next pass. Progress comes from UpdateScore or from delivered store orders, and
 * claims then pay diamonds, which Gained reports. Tests that need an older state save it before
 * Begin, because the game reads it as it starts.
 */
#include "host/sdk/SDKMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "offers/OffersTest.h"

namespace bellhop {
namespace {

constexpr int kPaidTrack = 81;
constexpr int kThreeLevels = 82;
constexpr double kDay = 86400;

// Two passes of two days, with three free gifts of 1 diamond and paid ones of 10; the repeating gift is 100.
struct BattlePassTest : OffersTest {
    // Levels count from 0, and a gift's place in its list is its level. The free list covers
    // levels 0 to 2. The paid list starts with the perks at level 0, then pays 10 at levels 1 and
    // 2, and 100 from level 3 on.
    void Begin(int level = 11125) {
        ChangeRows("giftpack", {"week_1,1002,1,", "week_2,1002,10,", "week_3,1002,100,"});
        const std::string rest = ",\"week_1,week_1,week_1\",\"pass_perks,week_2,week_2,week_3\",,2,0,pass-bg-1\n";
        Table("battlepass", "1" + rest + "2" + rest);
        StartAt(level);
    }
    // The flag strings hold one digit for each level from 0 up, joined by "-", with 1 for a gift
    // already taken.
    static void SavePass(int lv, const std::string& freeFlags, const std::string& goldFlags, const std::string& end) {
        Prefs::SetInt("battlepassid", 1);
        Prefs::SetInt("battlepasslv", lv);
        Prefs::SetString("battlepassfreegetlv", freeFlags);
        Prefs::SetString("battlepassgoldgetlv", goldFlags);
        Prefs::SetString("battelpassendtime", end);
    }
    // As a replayed order or a mail does, with no tap before it.
    static void Deliver(int storeId) { SDKMgr::Instance().OnPayBack(true, storeId); }
    static void Pass(double seconds) {
        Clock::Advance(seconds);
        RunSeconds(1.1f);
    }

    BattlePassCompontent& pass = BattlePassCompontent::Instance();
};

TEST_F(BattlePassTest, LossesLowerTheFreeScoreAndAWinRaisesOneLevelAtMost) {
    ChangeRows("global", {"1046,\"100,40,15;100,40,15\"", "1047,\"30,50\""});
    Begin();
    pass.UpdateScore();
    // The win brings 100 points and the first level costs 30, which leaves 70. That would cover
    // the 50 of the next level too, but one win raises one level only.
    EXPECT_EQ(std::pair(pass.CurLv(), pass.CurScore()), std::pair(1, 70));
    // Each loss takes 15 off the 100 until the floor of 40 holds. Buying the paid track lifts the
    // score back to 100 in spite of the losses.
    for (const int score : {85, 70, 55, 40, 40}) {
        LevelCompontents::Instance().SaveLevelFailNum(1);
        EXPECT_EQ(pass.GetAddScore(), score);
    }
    Deliver(kPaidTrack);
    EXPECT_EQ(pass.GetAddScore(), 100);
}

TEST_F(BattlePassTest, DeliveredLevelsPayOnceEachAndThenRepeatTheLastGift) {
    Begin();
    Deliver(kThreeLevels);
    Deliver(kThreeLevels);
    EXPECT_EQ(pass.CurLv(), 6);
    pass.Receive(1, PassTrack::Gold);
    EXPECT_EQ(Gained(), 0);
    Deliver(kPaidTrack);
    EXPECT_EQ(pass.HasHowManyRewards(), 3 + 6);
    // The second round and the levels beyond 6 must add nothing. The perks at level 0 came with
    // the purchase, so only six paid gifts are left to claim.
    for (int round = 0; round < 2; ++round) {
        for (int lv = 0; lv <= 7; ++lv) {
            pass.Receive(lv, PassTrack::Free);
            pass.Receive(lv, PassTrack::Gold);
        }
    }
    EXPECT_EQ(Gained(), 3 * 1 + 2 * 10 + 4 * 100);
}

TEST_F(BattlePassTest, TheEndTakesThePerksBackAndHoldsTheNextPassUntilAllIsPaid) {
    Begin();
    Deliver(kPaidTrack);
    Deliver(kThreeLevels);
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(ItemId::HalfDelivery), 1);
    Pass(2 * kDay);
    pass.UpdateData();
    EXPECT_FALSE(pass.OpenStatus);
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(ItemId::HalfDelivery), 0);

    pass.ReceiveAll();
    pass.ReceiveAll();
    // At level 3 the free gifts give 3 times 1, and the paid ones 10, 10 and 100. The second call
    // adds nothing.
    EXPECT_EQ(Gained(), 3 + 20 + 100);
    pass.UpdateData();
    EXPECT_EQ(pass.ActivityId(), 2);
    EXPECT_FALSE(pass.HasBuy());

    // An end notice that closes only now leaves the new pass alone.
    pass.ReceiveAll();
    EXPECT_EQ(Gained(), 0);
    // The one reward is the new pass's free gift at level 0.
    EXPECT_EQ(pass.HasHowManyRewards(), 1);
}

TEST_F(BattlePassTest, ShortFlagListsAreFilledUpAtLoad) {
    SavePass(5, "1", "0", "20260303100000");
    Begin();
    EXPECT_EQ(Prefs::GetString("battlepassfreegetlv"), "1-0-0");
    // The pass is at level 5, so the paid list is filled up to six flags, for levels 0 to 5.
    EXPECT_EQ(pass.GoldRecevedLv(), std::vector(6, 0));
}

TEST_F(BattlePassTest, APassWithoutItsPanelsDoesNotTrapThePlayer) {
    Table("battlepass", "7,week_1,\"week_1,week_1\",,2,0,pass-bg-1\n");
    StartAt(11125);
    WindowMgr::Instance().OpenWin(WinName::BattlePass);
    RunSeconds(2);
    EXPECT_FALSE(IsShown(WinName::BattlePass));
    EXPECT_GT(TakeErrors(), 0);
}

TEST_F(BattlePassTest, OrdersThatFindThePassSettledAreReported) {
    // The saved end lies before the start of the test, so the pass is already over when it loads.
    // Claiming the free gifts of levels 0 and 1 settles it, and orders after that change no level
    // and log one error each.
    SavePass(1, "0-0", "0-0", "20260301100000");
    Begin();
    pass.ReceiveAll();
    EXPECT_EQ(Gained(), 2);
    Deliver(kThreeLevels);
    Deliver(kPaidTrack);
    EXPECT_EQ(TakeErrors(), 2);
    EXPECT_EQ(pass.CurLv(), 1);
}

}  // namespace
}  // namespace bellhop
