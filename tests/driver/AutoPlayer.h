#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "progression/hotels/Kinds.h"

namespace bellhop {

class AttachControl;
class Character;
class Driver;
class Lodging;

// Plays a level as an attentive person would. It knows what the screen shows (bubbles, plates, hands, the state of each
// room) and not who or what comes next, gives each member of staff one order at a time, and acts only by taps.
class AutoPlayer {
public:
    static constexpr float kFastestRate = 3;

    explicit AutoPlayer(Driver& owner) : driver(owner) {}

    // Until the level is won or fails; nothing when the seconds run out first.
    std::optional<bool> Play(float seconds);

    float tapsPerSecond = kFastestRate;
    // What its staff have been sent to, and where it has seen guests, in all its levels.
    std::set<OrderType> placesSeen;
    std::set<HotelInstallationType> facilitiesUsed;

private:
    // Something that has to be brought to a place, or done there (item 0), and how long that can wait.
    struct Errand {
        const AttachControl* place;
        int item;
        float seconds;
    };
    // The best tap so far: the lowest cost.
    struct Choice {
        void Consider(const Character& staff, const AttachControl& candidate, float seconds);

        const AttachControl* place = nullptr;
        float cost = 0;
    };

    bool Act();
    void Tap(const AttachControl& place);
    void Watch();

    static const AttachControl* RoomForGuestAtDesk(bool lit);
    static Choice ChooseForReceptionist(const Character& receptionist);
    static std::vector<Errand> WaiterErrands();
    // Marks the hands whose items somebody wants.
    static Choice ChooseForWaiter(const Character& waiter, std::array<bool, 2>& useful);

    Driver& driver;
};

}  // namespace bellhop
