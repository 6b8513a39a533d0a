/*
 * Plays level 11116 and checks when it starts, when a tap may pause it and when a booster costs
 * stock. The fixture logs in and goes to the level before each test. The tests then steer the
 * shared window, item and fight singletons and let game time run until the state they need has
 * come.
 */
#include "level/hud/FightWin.h"
#include "progression/items/ItemComponent.h"
#include "support/LevelTest.h"
#include "support/Taps.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kSpeed = 3101, kPatience = 3104, kFreeSpeed = 3201;

class FightWinTest : public LevelTest {
protected:
    FightWinTest() {
        StartLoggedIn();
        GoTo(11116);
    }
    static WindowMgr& Windows() { return WindowMgr::Instance(); }
    static ItemComponent& Items() { return ItemComponent::Instance(); }
    // Throws when no button matches, so the failure names both the window and the button. The
    // window has to exist already.
    static Object& Named(std::string_view window, std::string_view name) {
        for (auto* button : Windows().GetWindow<WindowBase>(window)->GetObject()->GetComponentsInChildren<VButton>()) {
            if (button->GetObject()->Name() == name) return *button->GetObject();
        }
        throw std::out_of_range(Format("{} shows no button {}", window, name));
    }
    static void Press(std::string_view window, std::string_view name) {
        // Time runs before the lookup, so a window opened just before the call can build its
        // buttons first.
        RunSeconds(0.5f);
        bellhop::Tap(Named(window, name));
    }
    static void OpenLevelInfo() { Windows().OpenWin("LevelDataWin"); }
};

TEST_F(FightWinTest, NothingPausesALevelThatIsAboutToBeginAgain) {
    Enter();
    for (const char* button : {"btnPause", "item3104"}) {
        Level().FailReason = FailCondition::Throw;
        Fight().OnCanelReive();
        RunSeconds(1);
        Windows().CloseWin("FailWin");
        Fight().EnterLevel();
        RunUntil([] { return !Windows().HasShow("LevelTargetWin"); });
        // The banner has gone, and the level screen can be reached.
        Press("FightWin", button);
        EXPECT_FALSE(Windows().PopPanelHasChildShow()) << button;
        // The level's clock counts down, so a smaller number two seconds later shows that the tap
        // has not paused it.
        const int seconds = Level().fightTime.Value();
        RunSeconds(2);
        EXPECT_LT(Level().fightTime.Value(), seconds) << button;
    }
}

TEST_F(FightWinTest, ABannerThatIsHiddenEarlyStartsTheLevelOnce) {
    Fight().EnterLevel();
    RunUntil([] { return Windows().HasWinLoaded("LevelTargetWin"); });
    RunSeconds(1);
    Windows().CloseWin("LevelTargetWin");
    RunUntil([] { return Fight().Fighting(); });
    // A second start would wipe this.
    Level().AddGolds(5);
    RunSeconds(3);
    EXPECT_EQ(Level().golds, 5);
}

TEST_F(FightWinTest, ABoosterThatIsRecordedAlreadyStillNeedsStock) {
    Items().AddItemNum(kPatience, 1);
    // The record alone must not make the booster free: the first tap takes the stock from 1 to 0,
    // and the second, with nothing left, opens the shop window.
    Level().AddUesItem(LevelItemType::Patience);
    Enter();
    Press("FightWin", "item3104");
    EXPECT_EQ(Items().GetItemNum(kPatience), 0);
    EXPECT_FALSE(Fight().Pause());
    Press("FightWin", "item3104");
    EXPECT_EQ(Items().GetItemNum(kPatience), 0);
    EXPECT_TRUE(Windows().HasShow("ShopItemWin"));
}

TEST_F(FightWinTest, AFreeUseSpendsNoStockWhileItLasts) {
    Items().AddItemNum(kSpeed, 1);
    Items().AddItemNum(kFreeSpeed, 1);  // a minute
    OpenLevelInfo();
    Press("LevelDataWin", "btnEasy");
    EXPECT_TRUE(Level().HasSomeItem(LevelItemType::MoveSpeed));
    EXPECT_EQ(Items().GetItemNum(kSpeed), 1);
    RunUntil([] { return Fight().Fighting(); });
    Fight().OnExit();
    RunSeconds(2);

    OpenLevelInfo();
    // Outlasts the free minute while the window is open, so the tap has to judge the booster
    // afresh: none is used, and the one in stock is kept.
    RunSeconds(62);
    Press("LevelDataWin", "btnEasy");
    EXPECT_TRUE(Fight().InFighScene());
    EXPECT_FALSE(Level().HasSomeItem(LevelItemType::MoveSpeed));
    EXPECT_EQ(Items().GetItemNum(kSpeed), 1);
}

}  // namespace
}  // namespace bellhop
