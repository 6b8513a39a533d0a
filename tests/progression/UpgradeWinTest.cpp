/*
 * Checks that the upgrade window reuses its icons and trucks. An object that is no longer shown is
 * switched off and moved under the object tagged GameObjPool, and comes back from there when
 * needed. Icons arrive some frames after they are first asked for, so the order of selections and
 * frames is what these tests are about.
 */
#include "core/events/EvtManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "progression/upgrades/UpgradeCell.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "support/Frames.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kCoffee = 11301, kSideDish = 11201, kBed = 11101;

class UpgradeWinTest : public GameTest {
protected:
    void SetUp() override { Prefs::SetInt("chapterprogress_11", 11106); }

    Object* Open() {
        StartLoggedIn();
        return &OpenWindow(WinName::Upgrade);
    }
    // The event carries no id, so selectId has to be set before it is sent.
    static void Select(int id) {
        UpgradeCompontents::Instance().selectId = id;
        EvtManager::Instance().DispatchEvent(EvtName::OnSelectUpgradeGoods);
    }
    // A freed object makes the Ref false, which ends the test before anything is read through it.
    static bool Parked(const Ref<Object>& object) {
        return object && !object->IsActiveSelf() && object->Parent() == Scene::FindWithTag("GameObjPool");
    }
};

// Each installation's icon is parked while another is shown, and comes back inside the call; so does one that arrives
// for a selection that has moved on.
TEST_F(UpgradeWinTest, IconsThatAreNoLongerShownWaitInThePool) {
    const Object* holder = Open()->Require("content/objGoods/objGoodsIcon");
    // Gives an empty Ref unless the holder has exactly one child, so a leftover icon fails the
    // checks just as a missing one does.
    const auto shown = [holder] { return holder->ChildCount() == 1 ? Ref(holder->Child(0)) : Ref<Object>(); };
    Select(kCoffee);
    RunFrames(2);
    const Ref<Object> coffee = shown();
    ASSERT_TRUE(coffee);

    // No frame runs before the next check: the old icon must leave at the selection itself, not
    // when the new one arrives.
    Select(kSideDish);
    EXPECT_TRUE(Parked(coffee));
    Select(kBed);  // before the side dish has arrived
    RunFrames(2);
    const Ref<Object> bed = shown();
    ASSERT_TRUE(bed);
    // No frames follow here either. The side dish can be shown at once just because its late icon
    // was kept, although the bed was selected by then.
    Select(kSideDish);
    EXPECT_TRUE(shown()) << "the late one was parked";
    Select(kCoffee);
    EXPECT_EQ(shown(), coffee);

    WindowMgr::Instance().CloseWin(WinName::Upgrade);
    RunSeconds(1);
    // At the close the coffee was on show and the bed already in the pool; neither may be freed
    // with the window.
    EXPECT_TRUE(Parked(coffee));
    EXPECT_TRUE(Parked(bed));
}

// The truck of a cell is parked when its delivery arrives.
TEST_F(UpgradeWinTest, ACellsTruckIsParkedWhenItsDeliveryArrives) {
    Prefs::SetInt("upgradeitemlevel_11301", 2);
    Prefs::SetString("upgradeitemtime_11301", "20260302110000");
    const Object* window = Open();
    Ref<Object> truck;
    for (const UpgradeCell* cell : window->GetComponentsInChildren<UpgradeCell>()) {
        // A cell without a delivery has an empty carRoot, so the cell that has a child holds the
        // truck.
        if (const Object* root = cell->Require("carRoot"); root->ChildCount() > 0) truck = root->Child(0);
    }
    ASSERT_TRUE(truck);

    Clock::Advance(3600);
    RunSeconds(1.5f);
    // The level is checked along with the truck, to show that the delivery did arrive and the
    // truck was not merely removed.
    EXPECT_EQ(UpgradeCompontents::Instance().GetHotelInstallationLevel(kCoffee), 3);
    EXPECT_TRUE(Parked(truck));
}

}  // namespace
}  // namespace bellhop
