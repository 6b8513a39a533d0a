/*
 * Plays staged levels and follows the waiter through orders, boosters and the end of a level. Taps
 * on places queue up as numbered orders, and the waiter works them off while game time runs, so
 * the tests wait for a state such as walking or making before they look at the queue, the hands or
 * the animation.
 */
#include "core/tables/GlobalConfMgr.h"
#include "support/LevelTest.h"
#include "ui/animation/SpineAniHandle.h"

namespace bellhop {
namespace {

using StaffTest = LevelTest;
using Numbers = std::vector<int>;

constexpr char kLatecomer[] = ",CheckIn,0,200,,";

TEST_F(StaffTest, OrdersAreNumberedWorkedOffInTurnAndLimited) {
    Play({.level = 11109, .guests = {kLatecomer}});
    RunSeconds(15);
    for (const char* place : {"cleaning", "coffee", "cleaning"}) Tap(place);
    // Numbers follow the order of the taps across all places: cleaning is 1 and 3, coffee 2. Once
    // the first order is done, the rest move up, which makes coffee 1 and cleaning 2.
    EXPECT_EQ(Place("cleaning").OrderNum(), (Numbers{1, 3}));
    RunUntil([] { return TheWaiter().GetOrderNum() == 2; });
    EXPECT_EQ(Place("cleaning").OrderNum(), Numbers{2});
    EXPECT_EQ(Place("coffee").OrderNum(), Numbers{1});

    // With both hands full the first visit fails, and takes those that follow it on the same spot with it.
    for (const char* place : {"cleaning", "cake", "cleaning"}) Tap(place);
    const int limit = GlobalConfMgr::Instance().GetMaxOrderNum();
    // Orders are waiting already, so this many taps overshoot the limit, and the surplus must be
    // dropped.
    for (int i = 0; i < limit; ++i) Tap("juice");
    EXPECT_EQ(TheWaiter().GetOrderNum(), limit);
    // Waiting for the making first ensures that the walk found next is the one after the coffee,
    // not the one towards it.
    RunUntil([] { return TheWaiter().behaviorStatus == BehaviorStatus::Make; });
    RunUntil([] { return TheWaiter().IsWalking(); });
    EXPECT_EQ(TheWaiter().GetAttachControl(), &Place("cake"));
    // The two cleaning orders ahead of the cake are gone. The one tapped after the cake stays and
    // is now second in the queue.
    EXPECT_EQ(Place("cleaning").OrderNum(), Numbers{2});
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 11209);
    EXPECT_EQ(TheWaiter().rightHanderId.Value(), 11301);
}

TEST_F(StaffTest, TheBoosterFinishesTheCleaningAndDropsOnlyTheOrdersForDirtyRooms) {
    Play({.level = 11109, .guests = {R"(11101,"CheckIn,Room,CheckOut",0,0,,)"}});
    Entities().ChangeAllRoomToClean();
    Await("desk");
    Send("desk");
    Send("cleaning");
    for (const char* place : {"room-heart", "room-moon", "coffee", "room-leaf"}) Tap(place);
    RunUntil([] { return At("room-heart").IsWorking(); });

    // Used while room-heart is being cleaned. The orders for the three rooms go, the coffee moves
    // from third place to first, and room-star becomes ready although nobody tapped it.
    Fight().UesItem(LevelItemType::CleanAll);
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);
    EXPECT_TRUE(TheWaiter().IsWalking());
    EXPECT_EQ(Place("coffee").OrderNum(), Numbers{1});
    EXPECT_EQ(TheWaiter().GetOrderNum(), 1);
    for (const char* room : {"room-heart", "room-star"}) EXPECT_EQ(At(room).Status(), RoomStatus::StandBy) << room;
}

TEST_F(StaffTest, TheSpeedTrailStartsAtRestAndASecondBoosterLeavesTheWalkUnderWay) {
    Play({.level = 11109, .guests = {kLatecomer}});
    // Gives the name of the trail's current animation, or an empty string as long as the waiter
    // has no such child, which lets the test wait for the effect to appear.
    const auto trail = [] {
        for (const auto& child : TheWaiter().GetObject()->Children()) {
            if (child->Name().ends_with("QuickSpeedEffect.prefab"))
                return child->Require<SpineAniHandle>("back")->GetCurAniName();
        }
        return std::string();
    };
    // Given in mid-walk, as a revive gives it, the effect comes at rest, and the next walk sets it going.
    Tap("juice");
    ASSERT_TRUE(TheWaiter().IsWalking());
    Level().AddUesItem(LevelItemType::MoveSpeed);
    Fight().UesItem(LevelItemType::MoveSpeed);
    RunUntil([&] { return !trail().empty(); });
    ASSERT_TRUE(TheWaiter().IsWalking());
    EXPECT_EQ(trail(), "sd-move0");
    RunUntil([] { return TheWaiter().behaviorStatus == BehaviorStatus::Idle; });
    Tap("cleaning");
    ASSERT_TRUE(TheWaiter().IsWalking());
    ASSERT_EQ(trail(), "sd-move");

    Fight().UesItem(LevelItemType::MoveSpeed);
    // Gives a restarted effect time to show: it would be back at "sd-move0" while the waiter still
    // walks.
    RunFrames(2);
    ASSERT_TRUE(TheWaiter().IsWalking());
    EXPECT_EQ(trail(), "sd-move");
}

// The parameter is true to leave the level while the waiter still drives, and false to leave once
// the waiter has stopped.
struct ParkingWaiter : LevelTest, testing::WithParamInterface<bool> {};

TEST_P(ParkingWaiter, CarriesNothingIntoTheNextLevel) {
    const bool stillDriving = GetParam();
    Play({.level = 15105, .guests = {R"(15101,"Valet,CheckIn,Room,CheckOut,CarPack",0,0,,)"}});
    Send("cleaning");
    // Taken before the valet's order, since the speed after the level is compared with the speed
    // on foot.
    const float onFoot = TheWaiter().GetSpeed();
    Await("valet");
    Tap("valet");
    RunUntil([] { return Entities().GetWaiterCar() != nullptr; });
    if (!stillDriving) RunUntil([] { return !TheWaiter().IsWalking(); });

    Fight().OnExit();
    RunUntil([] { return Entities().Guests().empty() && !TheWaiter().IsWalking(); });
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);
    EXPECT_EQ(TheWaiter().GetSpeed(), onFoot);
}

INSTANTIATE_TEST_SUITE_P(AtTheEnd, ParkingWaiter, testing::Bool());

}  // namespace
}  // namespace bellhop
