/*
 * Plays fifteen levels in a row in one hotel with random input and checks after each that nothing
 * of the play is left. PlayUntilItEnds calls Act while the level is undecided, takes a revive once
 * it is decided but still running, and closes with OnExit. The test then waits for the hotel to
 * empty before it looks at the places and the staff. Login happens once per hotel, so state
 * carries over and a leftover can also show in a later level.
 */
#include "engine/platform/Random.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/SceneControl.h"
#include "progression/items/ItemComponent.h"
#include "support/LevelTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

// Taps at random, with pauses, boosters and sudden time-outs, to reach the orders of events that no sensible play does.
struct RandomPlay : LevelTest, testing::WithParamInterface<int> {
    // The dice decide the event: 0 is a time-out, 1 to 5 a booster, 6 to 11 a pause, 12 to 39 a
    // hand change, and the rest a tap on a place. Range has to leave out its upper end, since the
    // last branch indexes places with it.
    static void Act() {
        auto& places = LevelMgr::Instance().SceneCtl()->attachCtls;
        const int dice = Random::Range(0, 400);
        if (dice == 0) {
            // With 90 seconds left this passes -89, which leaves one.
            Level().ChangeFightTime(1 - Level().fightTime.Value());
        } else if (dice < 6) {
            Level().AddUesItem(static_cast<LevelItemType>(dice));
            Fight().UesItem(static_cast<LevelItemType>(dice));
        } else if (dice < 12) {
            Fight().PauseFight();
            RunSeconds(1);
            Fight().ResumeFight();
        } else if (dice < 40) {
            TheWaiter().ChangeHanderId(0, Random::Range(1, 3), true);
        } else if (AttachControl& place = places[Random::Range(0, std::ssize(places))]; !place.TapRect().IsEmpty()) {
            place.OnCick();
        }
    }

    static void PlayUntilItEnds() {
        for (int steps = Random::Range(100, 1200); steps > 0 && Fight().Fighting(); --steps) {
            if (Fight().IsUndecided()) {
                Act();
            } else {
                RunSeconds(Random::Range(0.f, 1.5f));
                WindowMgr::Instance().CloseWin("ReLiveWin");
                Fight().OnReLive(ReliveType::Ad);
            }
            RunSeconds(0.15f);
        }
        Fight().OnExit();
    }
};

TEST_P(RandomPlay, LeavesTheHotelEmptyAndTheStaffFree) {
    StartLoggedIn();
    for (int number = 16; number <= 30; ++number) {
        SCOPED_TRACE(number);
        ItemComponent::Instance().AddItemNum(ItemId::Energy, 1);
        GoTo(MainLevelId(GetParam(), number));
        Enter();
        PlayUntilItEnds();
        RunSeconds(4);
        if (Fight().InFighScene()) {
            WindowMgr::Instance().CloseWin("FightResultWin");
            Fight().LeaveFight();
        }

        ASSERT_TRUE(RunUntil([] { return Entities().Guests().empty(); }));
        RunSeconds(3);
        for (const AttachControl& place : LevelMgr::Instance().SceneCtl()->attachCtls) {
            EXPECT_FALSE(place.HasWaitGuest()) << place.name;
            EXPECT_TRUE(place.OrderNum().empty()) << place.name;
            // The cast gives null for a place that is no lodging, and the check then passes.
            const auto* lodging = dynamic_cast<Lodging*>(place.Facility());
            EXPECT_TRUE(!lodging || lodging->Status() == RoomStatus::Idle) << place.name;
        }
        for (const Character* staff : {&TheWaiter(), &TheReceptionist()}) {
            EXPECT_EQ(staff->behaviorStatus, BehaviorStatus::Idle);
            EXPECT_EQ(staff->leftHanderId.Value() + staff->rightHanderId.Value(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hotel, RandomPlay, testing::Range(11, 16), testing::PrintToStringParamName());

}  // namespace
}  // namespace bellhop
