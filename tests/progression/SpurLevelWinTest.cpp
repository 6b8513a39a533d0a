#include "engine/platform/Prefs.h"
#include "progression/levels/LevelCompontents.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using SpurLevelWinTest = GameTest;

// The track's window is freed when the player leaves it, but its truck is parked first, and the main screen takes
// that same truck for the same delivery.
TEST_F(SpurLevelWinTest, LeavingTheTrackParksItsTruck) {
    Prefs::SetInt("chapterprogress_11", 11121);
    Prefs::SetString("upgradeitemtime_11301", "20260302110000");
    StartLoggedIn();
    LevelCompontents::Instance().ChangeSpurLevel(true);
    RunSeconds(1.5f);
    WindowMgr& windows = WindowMgr::Instance();
    const Ref<Object> track(windows.GetWindow(WinName::SpurLevel)->GetObject());
    const Object* entry = track->Require("left/objUpgrade");
    ASSERT_TRUE(entry->IsActiveSelf());
    const Ref<Object> truck(entry->Child(0));
    ASSERT_EQ(truck->Name(), "Assets/Prefabs/Windows/UpgradeCarSpine.prefab");

    TapInWindow(WinName::SpurLevel, "left/btnExit");
    RunSeconds(1.5f);
    EXPECT_FALSE(track);
    ASSERT_TRUE(truck);
    EXPECT_EQ(truck->Parent(),
              windows.GetWindow(WinName::Main)->GetObject()->Require("left/ScrollView/Viewport/Content/objUpgrade"));
}

}  // namespace
}  // namespace bellhop
