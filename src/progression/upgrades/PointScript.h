#pragma once

#include "engine/scene/Component.h"

namespace bellhop {

// One pip of an installation's level.
class PointScript final : public Component {
public:
    // `spur`: it is one of the levels that the side track opens.
    void Show(bool spur);
    // The level has been reached.
    void IsActionPoint(bool reached);
    // Blinks while its level is being delivered.
    void PlayPointAnimtion(bool play);
};

}  // namespace bellhop
