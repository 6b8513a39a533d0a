#pragma once

#include <functional>

#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/Lodging.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"
#include "progression/levels/LevelCompontents.h"
#include "support/GameTest.h"

namespace bellhop {

// A shipped hotel with a level that the test writes itself. Places go by the names of their attach points.
class LevelTest : public GameTest {
protected:
    using GameTest::GameTest;

    struct Shift {
        int level;
        // Rows of the customers table without their keys, in the order of their arrival.
        std::vector<std::string> guests;
        std::string foods{};
        int seconds = 300;
        int goldTarget = 9999;
        FailCondition conditions = FailCondition::None;
        bool hard = false;
    };

    // Starts the game, and runs it until that level has begun.
    void Play(const Shift& shift);
    // From a running game: to the hotel view before a level, and into it.
    static void GoTo(int levelId);
    static void Enter();

    // Fails the test, and answers false, when the seconds run out first.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 60);
    static void Tap(std::string_view place);
    // Taps, and waits until both of the staff are free again.
    static void Send(std::string_view place);
    // Waits until a guest stands there and wants something.
    static Guest& Await(std::string_view place);
    static Guest& CheckIn(std::string_view room);

    static AttachControl& Place(std::string_view name);
    template <class Facility = Lodging>
    static Facility& At(std::string_view place) {
        return dynamic_cast<Facility&>(*Place(place).Facility());
    }
    static Character& TheWaiter() { return *Entities().GetCharacter(ActorType::Waiter); }
    static Character& TheReceptionist() { return *Entities().GetCharacter(ActorType::Receptionist); }
    static FightLogic& Fight() { return FightLogic::Instance(); }
    static EntityMgr& Entities() { return EntityMgr::Instance(); }
    static LevelCompontents& Level() { return LevelCompontents::Instance(); }
};

}  // namespace bellhop
