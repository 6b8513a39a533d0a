/*
 * Opens the main window inside a started game and checks what it shows for the battle pass, a
 * delivery under way and the player's head. The window follows shared game state, so the tests
 * change that state directly and then let time run before they look. The delivery truck is one
 * object that moves between the window's entry and the object tagged GameObjPool.
 */
#include "core/save/PlayerBaseData.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

class MainWinTest : public GameTest {
protected:
    // The 1.5 seconds let the window open and fill itself before a test looks into it. The window
    // manager keeps the object; callers just borrow it.
    Object* OpenMain() {
        WindowMgr::Instance().OpenWin(WinName::Main);
        RunSeconds(1.5f);
        return WindowMgr::Instance().GetWindow(WinName::Main)->GetObject();
    }
};

TEST_F(MainWinTest, ThePassWearsItsPlainDotWhenNothingWaits) {
    StartLoggedIn();
    // The button has two dots. The closed pass is a precondition, checked first so that a change
    // in the default state is not mistaken for a wrong dot.
    ASSERT_FALSE(BattlePassCompontent::Instance().OpenStatus);
    const Object* main = OpenMain();
    EXPECT_TRUE(main->Require("down/btnBattlePass/red")->IsActiveSelf());
    EXPECT_FALSE(main->Require("down/btnBattlePass/imgRedBattlePass")->IsActiveSelf());
}

// The truck is parked while nothing is on its way, and the same one comes back with the next delivery.
TEST_F(MainWinTest, TheDeliveryTruckGoesBackToThePool) {
    Prefs::SetInt("chapterprogress_11", 11106);
    Prefs::SetString("upgradeitemtime_11301", "20260302110000");
    StartLoggedIn();
    Object* entry = OpenMain()->Require("left/ScrollView/Viewport/Content/objUpgrade");
    ASSERT_TRUE(entry->IsActiveSelf());
    ASSERT_FALSE(entry->Children().empty());
    // A Ref turns false when its object is destroyed, so the later checks can tell a parked truck
    // from a freed one. A plain pointer would dangle.
    const Ref<Object> truck(entry->Children().front().get());

    UpgradeCompontents& upgrades = UpgradeCompontents::Instance();
    // Zero means that nothing is on its way. The id is kept to put the same delivery back below,
    // and the saved delivery time is not touched.
    const int delivery = std::exchange(upgrades.minTimeExpressId, 0);
    RunSeconds(1.5f);
    EXPECT_FALSE(entry->IsActiveSelf());
    ASSERT_TRUE(truck);
    EXPECT_FALSE(truck->IsActiveSelf());
    EXPECT_EQ(truck->Parent(), Scene::FindWithTag("GameObjPool"));

    upgrades.minTimeExpressId = delivery;
    RunSeconds(1.5f);
    EXPECT_EQ(truck->Parent(), entry);
    EXPECT_TRUE(truck->IsActiveSelf());
}

TEST_F(MainWinTest, AHiddenMainWindowNoLongerFollowsTheHead) {
    StartLoggedIn();
    const Object* main = OpenMain();
    // This pointer is still read after CloseWin, which works because closing hides the main window
    // and does not free it.
    const Image* head = main->Require<Image>("top/btnHead");
    const auto shown = [head] { return head->sprite ? head->sprite->name : ""; };
    const std::string before = shown();
    WindowMgr::Instance().CloseWin(WinName::Main);
    RunSeconds(1);

    const int other = HeadCompontent::Instance().HeadConfs.back()->id;
    PlayerBaseData::Instance().ChangedHead(other);
    // Both the worn head and the selection change while the window is hidden, as it could be
    // listening to either.
    HeadCompontent::Instance().curSelectedIndex.SetValue(5);
    RunFrames(3);
    EXPECT_EQ(shown(), before);
    OpenMain();
    EXPECT_EQ(shown(), HeadCompontent::Instance().HeadSprite(other));
    // Without this, two heads with the same sprite would let the check on the hidden window pass
    // for nothing.
    EXPECT_NE(shown(), before);
}

}  // namespace
}  // namespace bellhop
