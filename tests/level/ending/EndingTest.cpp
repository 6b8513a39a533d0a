/*
 * Checks what the windows at the end of a level show and pay: the result window after a win and
 * the revive offer after a failure. Win and Fail bring the end about directly, without playing up
 * to it, and wait until the window can be used. The tests then press buttons and compare the
 * player's balance, the clock and the shown texts with values taken beforehand. The gold in the
 * result window rolls up to its total, so tests that read it let a few seconds pass first.
 */
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "engine/widgets/Text.h"
#include "offers/store/StoreConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/outfits/DressedCompontents.h"
#include "support/LevelTest.h"
#include "support/Taps.h"
#include "ui/animation/JumpingNumberTextComponent.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr char kSleeper[] = R"(11101,"CheckIn,Room,CheckOut",0,0,,)";

class EndingTest : public LevelTest {
protected:
    static Object& Part(std::string_view window, std::string_view path) {
        return *WindowMgr::Instance().GetWindow<WindowBase>(window)->GetObject()->Require(path);
    }
    static void AwaitPart(std::string_view window, std::string_view path) {
        // HasWinLoaded has to come first, because Part dereferences the window and there may be
        // none yet.
        RunUntil([&] { return WindowMgr::Instance().HasWinLoaded(window) && Part(window, path).IsActiveInTree(); });
    }
    static void Win(int gold) {
        Level().AddGolds(gold);
        Fight().OnVictory();
        AwaitPart("FightResultWin", "content/btnNext");
    }
    static int ShownGold() {
        return Part("FightResultWin", "content/JumpMoney").GetComponent<JumpingNumberTextComponent>()->CurNumber();
    }
    static void Fail(FailCondition reason) {
        Fight().OnAttachFail(reason);
        AwaitPart("ReLiveWin", "objReliveContent");
    }
    static ItemComponent& Items() { return ItemComponent::Instance(); }
};

TEST_F(EndingTest, TheServiceThatWinsTheLevelDoesNotCutTheCheeringShort) {
    Play({.level = 11105, .guests = {kSleeper}, .goldTarget = 1});
    CheckIn("room-heart");
    // One who is no longer content leaves as soon as it has paid.
    Await("desk").ChangePatience(WaitType::Yellow);
    Send("desk");
    ASSERT_TRUE(Level().isVictory);
    auto* figure = TheReceptionist().GetObject()->GetComponentInChildren<SpineAniHandle>();
    // Long enough for a wrong clip to have replaced the cheering, yet short enough for the
    // cheering to be still running.
    RunSeconds(0.3f);
    EXPECT_EQ(figure->GetCurAniName(), "win");
    RunUntil([&] { return figure->GetCurAniName() == "idle"; }, 5);
}

TEST_F(EndingTest, AHardLevelPaysEverythingTwiceAndShowsWhatItPaid) {
    Play({.level = 11106, .guests = {kSleeper}, .conditions = FailCondition::LoseOrder, .hard = true});
    DressedCompontents::Instance().receptionistId = 2008;  // a tenth more
    Level().smileCount = 4;
    const std::vector<int> rewards = Level().GetLevelVictoryRewards();
    const int before = Items().Gold();
    Win(200);
    RunSeconds(5);
    // A tenth on top of 200 makes 220, and the hard level doubles that to 440. The balance also
    // gets four times the smile reward and the last reward used here, both doubled, which the
    // shown number leaves out.
    EXPECT_EQ(ShownGold(), 440);
    EXPECT_EQ(Items().Gold() - before, 440 + 2 * (4 * rewards[1] + rewards[4]));
    EXPECT_FALSE(Part("FightResultWin", "content/btnDouble").IsActiveInTree());
}

TEST_F(EndingTest, TheFirstDoubleNeedsNoVideoAndLaterOnesSayThatTheyDo) {
    ChangeRows("global", {R"(1019,"0,5,0")"});
    Play({.level = 11103, .guests = {kSleeper}});
    DressedCompontents::Instance().receptionistId = 2008;
    const int before = Items().Gold();
    Win(100);
    EXPECT_FALSE(Part("FightResultWin", "content/btnDouble/row/imgIcon").IsActiveInTree());
    // Before the outfit's bonus has been rolled on.
    bellhop::Tap(Part("FightResultWin", "content/btnDouble"));
    RunSeconds(5);
    // 100 and its tenth make 110, doubled 220: the early tap must not lose the outfit's share.
    EXPECT_EQ(ShownGold(), 220);
    EXPECT_EQ(Items().Gold() - before, 220);

    TapInWindow("FightResultWin", "content/btnNext");
    RunSeconds(2);
    Enter();
    Win(100);
    RunSeconds(5);
    EXPECT_EQ(ShownGold(), 110);
    EXPECT_TRUE(Part("FightResultWin", "content/btnDouble/row/imgIcon").IsActiveInTree());
    EXPECT_EQ(DataUtils::GetIntData(PlayerPrefsKey::TodayLookAdGetDoubleTimes), 1) << "the offer counts, taken or not";
}

TEST_F(EndingTest, BellsPayForAReviveBeforeDiamondsAndABrokenConditionAddsNoTime) {
    Play({.level = 11105, .guests = {kSleeper}});
    DataUtils::SaveData(PlayerPrefsKey::ZuanShiRlive, 1);
    // Adding the difference makes the count 2 whatever it was before: from 5 it adds -3.
    Items().AddItemNum(ItemId::Revive, 2 - Items().GetItemNum(ItemId::Revive));
    Items().AddItemNum(ItemId::Diamond, 100);
    const int diamonds = Items().Got;
    const int seconds = Level().fightTime.Value();
    // The second costs two bells, and only one is left.
    for (const int diamondsSpent : {0, 20}) {
        Fail(FailCondition::Throw);
        TapInWindow("ReLiveWin", "objReliveContent/btnDiamondRelive");
        EXPECT_TRUE(Fight().IsUndecided());
        EXPECT_EQ(Items().GetItemNum(ItemId::Revive), 1);
        EXPECT_EQ(Items().Got, diamonds - diamondsSpent);
    }
    // The clock may have run on between the rounds, so the time can be lower but not higher.
    EXPECT_LE(Level().fightTime.Value(), seconds);
}

TEST_F(EndingTest, WhatArrivesDuringTheOfferOnlyRecoloursItsDiamondPrice) {
    Play({.level = 11105, .guests = {kSleeper}});
    DataUtils::SaveData(PlayerPrefsKey::ZuanShiRlive, 1);
    Items().SubItem(ItemId::Revive, Items().GetItemNum(ItemId::Revive));
    Items().SubMoney(ItemId::Diamond, Items().Got);
    Fail(FailCondition::Throw);
    const Text& price = *Part("ReLiveWin", "objReliveContent/btnDiamondRelive/row/txtLabel").GetComponent<Text>();
    // Text and colour are copied here, while price stays bound to the live label, so later changes
    // can be told from what was asked at first.
    const std::string asked = price.GetText();
    const Color shortOfDiamonds = price.color;

    // Enough bells to pay with, had they been there at the offer.
    Items().AddItemNum(ItemId::Revive, 5);
    Items().AddItemNum(ItemId::Diamond, 100);
    EXPECT_EQ(price.GetText(), asked);
    EXPECT_NE(price.color, shortOfDiamonds);
    TapInWindow("ReLiveWin", "objReliveContent/btnDiamondRelive");
    EXPECT_TRUE(Fight().IsUndecided());
    EXPECT_EQ(Items().GetItemNum(ItemId::Revive), 5);
    // The balance was emptied before the offer and then raised to 100, so the price is all that is
    // missing from it.
    EXPECT_EQ(Items().Got, 100 - std::stoi(asked));
}

TEST_F(EndingTest, APaidReviveIsReportedAtThePriceThatWasPaid) {
    Play({.level = 11105, .guests = {kSleeper}});
    for (const int storeId : GlobalConfMgr::Instance().GetMoneyReliveCost()) {
        // The same level fails again in each round, so the entries of the cost list are met in
        // order, one per revive.
        Fail(FailCondition::Throw);
        TapInWindow("ReLiveWin", "objReliveContent/objReliveMoney/btnMoneyRelive");
        RunUntil([] { return Fight().IsUndecided(); });
        std::string sent;
        for (const ScriptedHost::Asked& call : host->TakeCalls()) sent += call.argument.value_or("");
        EXPECT_NE(sent.find(Format("{}元复活", StoreConfMgr::Instance().GetModel(storeId)->price)), sent.npos) << sent;
    }
}

TEST_F(EndingTest, WhoeverHasNotPaidLatelyIsOfferedAVideo) {
    Play({.level = 11120, .guests = {kSleeper}});
    Fail(FailCondition::TimeOut);
    // Taken while the offer is open. The exact sum at the end relies on the clock standing still
    // until the revive. After a TimeOut the video adds time, unlike the revives after Throw above.
    const int seconds = Level().fightTime.Value();
    EXPECT_FALSE(Part("ReLiveWin", "objReliveContent/objReliveMoney").IsActiveInTree());
    TapInWindow("ReLiveWin", "objReliveContent/objReliveAd/btnAdRelive");
    RunUntil([] { return Fight().IsUndecided(); });
    EXPECT_EQ(Level().fightTime.Value(), seconds + Level().reliveCf[0].ad_add_time);
}

}  // namespace
}  // namespace bellhop
