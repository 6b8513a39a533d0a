/*
 * Runs guide events against a level in play, from their text form through ParseValue to
 * DoShowOrHideEvt, and looks at the waiter, the room, the items and the clock afterwards. An event
 * that cannot run must log one error and change nothing.
 */
#include "progression/items/ItemComponent.h"
#include "support/LevelTest.h"
#include "tutorial/GuideEvent.h"

namespace bellhop {
namespace {

class GuideEventTest : public LevelTest {
protected:
    GuideEventTest() { Play({11103, {"11101,\"CheckIn,Room,CheckOut\",1,2,,"}, "11301"}); }

    static void Do(std::string_view text) {
        // Even the faulty texts below have to parse, since the tests are about what happens when
        // the event is run. A failed assertion here leaves only this helper, not the test that
        // called it.
        GuideEventData event;
        ASSERT_TRUE(ParseValue(text, event)) << text;
        DoShowOrHideEvt(event);
    }
};

TEST_F(GuideEventTest, WhatCannotRunIsLoggedAndSkipped) {
    // The guest has not come yet.
    for (const char* text :
         {"MoveGuestToAttach:CheckIn", "ChangeGuestPatience:2", "AddGuestSpeed:2", "AddItem:coins", "AddItem:3101,some",
          "AddFoodToWaiter:11301,3", "AddMachineSpeed:oven,2", "AddMachineSpeed:"}) {
        Do(text);
        EXPECT_EQ(TakeErrors(), 1) << text;
    }
    // Now everything is there, but each of these says too little or too much.
    Await("desk");
    // AddMachineSpeed takes the name of the room's object, so it is read from the level.
    const std::string room(At("room-moon").GetObject()->Name());
    for (const std::string& text :
         std::vector<std::string>{"AddFoodToWaiter:11301", "AddItem:3101,2,5", "ChangeGuestPatience:3,1",
                                  "AddGuestSpeed:1,2", "AddMachineSpeed:" + room + ",2,3"}) {
        Do(text);
        EXPECT_EQ(TakeErrors(), 1) << text;
    }
    // The refused events left nothing half done: no items were added and the waiter's hand is
    // empty.
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(3101), 0);
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 0);
    // The same room with a single factor is accepted, so the error above came from the extra
    // argument.
    Do("AddMachineSpeed:" + room + ",2");
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(GuideEventTest, AGiftIsGivenOnce) {
    Do("AddItem:3101,2");
    // The second gift is dropped without an error being asked for, so the count stays at 2 rather
    // than 4.
    Do("AddItem:3101,2");
    EXPECT_EQ(ItemComponent::Instance().GetItemNum(3101), 2);
}

TEST_F(GuideEventTest, APauseHoldsTheClockAndPatienceUntilItIsResumed) {
    Await("desk");
    Do("PauseFightTime:12");
    const int seconds = Level().fightTime.Value();
    RunSeconds(100);
    EXPECT_EQ(Level().fightTime.Value(), seconds);
    EXPECT_TRUE(Place("desk").GetWaitingGuest());

    Do("ResumeFightTime:12");
    // The guest gives up only once the pause is lifted, and the clock must have moved on by then.
    EXPECT_TRUE(RunUntil([] { return !Place("desk").GetWaitingGuest(); }));
    EXPECT_LT(Level().fightTime.Value(), seconds);
}

TEST_F(GuideEventTest, AStepCanSetTheScene) {
    // A count of 2 puts one dish in each hand.
    Do("AddFoodToWaiter:11301,2");
    EXPECT_EQ(TheWaiter().leftHanderId.Value(), 11301);
    EXPECT_EQ(TheWaiter().rightHanderId.Value(), 11301);
    Do("ChangeRoomToClean");
    EXPECT_EQ(At("room-moon").Status(), RoomStatus::Clean);
}

}  // namespace
}  // namespace bellhop
