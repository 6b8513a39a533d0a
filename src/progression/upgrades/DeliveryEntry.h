#pragma once

#include "ui/controls/LoadedChild.h"

namespace bellhop {

// The little truck of the main screens, with the countdown of the first delivery ("txtUpgradeCountDown"). It is hidden
// while nothing is on its way, so its window calls Tick every second.
class DeliveryEntry final : public Component {
public:
    // Also asks for the delivery window once the time is up.
    void Tick();
    // Hides the entry and parks the truck in the pool, as while nothing is on its way.
    void Park();

private:
    LoadedChild truck;
};

}  // namespace bellhop
