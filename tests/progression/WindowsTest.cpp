/*
 * Opens the smaller windows and tips around items and rewards and checks what they charge, show
 * and block. The tests press the real buttons and compare the player's gold and diamonds, the
 * callback's answer and the window layer's input state. Several depend on time: a callback or a
 * flight ends some frames after it was started, and what holds in between matters as much as the
 * result.
 */
#include "core/events/EvtManager.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/NotEnoughWin.h"
#include "progression/rewards/GiftItemTip.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using ProgressionWindowsTest = GameTest;

TEST_F(ProgressionWindowsTest, TheShortfallWindowChargesOnlyWhenItSaysAccepted) {
    // In review mode a lack of diamonds leads to a toast, not the store.
    ChangeRows("global", {R"(1024,"1,1000,100")", "2002,0"});
    StartLoggedIn();
    const struct {
        int price;
        int diamonds;
        std::string_view button;
        // Empty means that the callback must not have run at all, which is different from a
        // refusal.
        std::optional<bool> answer;
        // The price of 1500 is 300 over the 1200 gold. At 100 gold a diamond that is 3, plus the 2
        // diamonds asked for anyway, so 5 are just enough and 4 are not. For 9000 the gap of 7800
        // lies outside the band of 1 to 1000, which gives a refusal and an error.
        std::pair<int, int> left;
    } cases[] = {{1500, 5, "content/btnGo", true, {0, 0}},
                 {1500, 5, "content/btnClose", false, {1200, 5}},
                 {1500, 4, "content/btnGo", std::nullopt, {1200, 4}},
                 {9000, 500, "content/btnGo", false, {1200, 500}}};
    ItemComponent& items = ItemComponent::Instance();
    for (const auto& each : cases) {
        items.SetGold(1200);
        items.Got = each.diamonds;
        std::optional<bool> answer;
        NotEnoughWin::Open(each.price, 2, [&answer](bool accepted, int) { answer = accepted; });
        TapInWindow(WinName::NotEnough, each.button);
        EXPECT_EQ(answer, each.answer);
        EXPECT_EQ(std::pair(items.Gold(), items.Got), each.left);
    }
    EXPECT_EQ(TakeErrors(), 1);  // no band covers the last
}

TEST_F(ProgressionWindowsTest, NoFrameEndsWithTheShortfallPaidAndItsGoodsWithheld) {
    StartLoggedIn();
    ItemComponent& items = ItemComponent::Instance();
    items.SetGold(100);
    items.Got = 50;
    bool delivered = false;
    NotEnoughWin::Open(200, 0, [&delivered](bool accepted, int) { delivered = accepted; });
    RunSeconds(1);
    // Pressed directly, so that the first check below comes before a single frame has run.
    WindowMgr::Instance().GetWindow(WinName::NotEnough)->GetObject()->Require<VButton>("content/btnGo")->OnClick();
    // In each frame both must have happened or neither: the gold is at 0 exactly when the goods
    // were delivered.
    for (int frame = 0; frame < 60; ++frame, RunFrames(1)) ASSERT_EQ(items.Gold() == 0, delivered) << frame;
    EXPECT_TRUE(delivered);
}

TEST_F(ProgressionWindowsTest, TheRewardPopupFillsItsLowerRowFirstAndCanBeChained) {
    StartLoggedIn();
    int closes = 0;
    // The first close opens a second popup from inside its callback. The steps of 1 and 10 make
    // the total of 11 show that each callback ran once.
    Rewards::Show({1001, 1002, 1004, 2004, 3101}, {1, 2, 30, 1, 5}, [&closes] {
        ++closes;
        Rewards::Show({1002, 1001}, {8, 9}, [&closes] { closes += 10; });
    });
    const auto countsIn = [](std::string_view row) {
        std::string counts;
        const Object* parent =
            WindowMgr::Instance().GetWindow(WinName::DisplayItem)->GetObject()->Require("Vertical")->Require(row);
        for (const Text* text : parent->GetComponentsInChildren<Text>()) counts += text->GetText() + ";";
        return counts;
    };
    RunSeconds(0.5f);
    // The first three items fill the lower row, and the other two go above. Item 1004 shows its
    // number as minutes, and 2004 shows none.
    EXPECT_EQ(countsIn("objBottom"), "1;2;30分钟;");
    EXPECT_EQ(countsIn("objTop"), ";5;");

    TapInWindow(WinName::DisplayItem, "btnClose");
    EXPECT_EQ(closes, 1);
    // Two items use other rows than five did, and nothing of the first popup may be left in them.
    EXPECT_EQ(countsIn("objMiddle") + countsIn("objTop"), "8;9;");
    TapInWindow(WinName::DisplayItem, "btnClose");
    EXPECT_EQ(closes, 11);
    // The popup just displays rewards; giving them is up to the caller.
    EXPECT_EQ(ItemComponent::Instance().Got, 0);
}

TEST_F(ProgressionWindowsTest, AFinishedHotelHasNoLevelWindow) {
    // 15131 is one past the last level, so there is no level to show.
    Prefs::SetInt("chapterprogress_15", 15131);
    StartLoggedIn();
    WindowMgr::Instance().OpenWin(WinName::LevelData);
    RunSeconds(0.5f);
    EXPECT_FALSE(WindowMgr::Instance().PopPanelHasChildShow());
    // A window that gives up while opening must not leave the input blocked.
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
}

TEST_F(ProgressionWindowsTest, ThePotsFlightShieldsInputUntilItLands) {
    StartLoggedIn();
    MakeFromXml(R"(<FunctionOpenCheck name="pot" functionOpenType="SAVINGPOT"/>)", WindowMgr::Instance().MainPanel());
    EvtManager::Instance().DispatchEvent(EvtName::OnSavingPotUnlock);
    // The flight is still under way after 0.2 seconds and has landed by 0.5.
    RunSeconds(0.2f);
    EXPECT_FALSE(WindowMgr::Instance().CanClick());
    RunSeconds(0.3f);
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
}

TEST_F(ProgressionWindowsTest, ABundleTipWidensForItsTitleOnlyWhenTheTitleIsWiderThanItsItems) {
    StartLoggedIn();
    const GiftPackConf oneItem{.id = "one", .itemid = {ItemId::Diamond}, .num = {5}};
    // The bubble's width, and the title's.
    const auto show = [&oneItem](std::string_view title) {
        // Hides the tip of the previous call, so each width is measured on a new one.
        UIUtils::HideItemTip();
        UIUtils::ShowItemTip(&oneItem, {}, title);
        RunFrames(2);
        const Object* content =
            WindowMgr::Instance().TipPanel()->GetComponentInChildren<GiftItemTip>()->Require("content");
        return std::pair(content->Require("Items")->Size().x, content->Require<Text>("title")->PreferredSize().x);
    };
    const float items = show("").first;
    const auto [besideShortTitle, shortTitle] = show("第 5 关奖励");
    // Makes sure that the title tests the border: narrower than the items, but wider once the
    // margin of 50 is added. The margin must not count in the comparison.
    ASSERT_TRUE(shortTitle < items && shortTitle + 50 > items) << shortTitle << " beside " << items;
    EXPECT_FLOAT_EQ(besideShortTitle, items);
    const auto [besideLongTitle, longTitle] = show("第 5 关的通关奖励");
    ASSERT_GT(longTitle, items);
    EXPECT_FLOAT_EQ(besideLongTitle, longTitle + 50);
}

}  // namespace
}  // namespace bellhop
