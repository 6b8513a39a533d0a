/*
 * Checks that the queue of automatic popups starts only for the right entry status, waits while
 * another window is open, and reports its end once. The test sets the status, calls StartAutoOpen
 * and lets time run before it looks.
 */
#include "core/events/EvtName.h"
#include "level/scene/LevelMgr.h"
#include "progression/items/ItemComponent.h"
#include "support/LevelTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using AutoWindowQueueTest = LevelTest;

TEST_F(AutoWindowQueueTest, WaitsForEveryPopupAndRunsOnlyAfterStartUpOrALevel) {
    ChangeRows("global", {R"(1052,"NoSuchWin,UpgradeWin,HotelUnlockWin")"});
    StartLoggedIn();
    GoTo(11103);
    RunSeconds(2);
    ItemComponent::Instance().AddItemNum(ItemId::Gold, 5000);
    const auto ends = Record(EvtName::AutoPopEnd);
    LevelMgr& scene = LevelMgr::Instance();
    WindowMgr& windows = WindowMgr::Instance();

    scene.enterMainStatus = EnterMainStatus::WindowClosed;
    scene.StartAutoOpen();
    RunSeconds(1);
    EXPECT_TRUE(ends->empty());

    windows.OpenWin("SetWin");
    RunSeconds(1);
    // The queue is started under SetWin, so UpgradeWin has to wait until that window closes, and
    // the end event until UpgradeWin closes in turn.
    scene.enterMainStatus = EnterMainStatus::AfterLevel;
    scene.StartAutoOpen();
    RunSeconds(1);
    EXPECT_FALSE(windows.HasShow("UpgradeWin"));

    windows.CloseWin("SetWin");
    RunSeconds(1);
    EXPECT_TRUE(windows.HasShow("UpgradeWin"));
    EXPECT_TRUE(ends->empty());

    windows.CloseWin("UpgradeWin");
    RunSeconds(1);
    EXPECT_EQ(ends->size(), 1u);
    EXPECT_FALSE(scene.IsAutoOpening());
}

}  // namespace
}  // namespace bellhop
