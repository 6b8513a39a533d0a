#pragma once

#include "core/events/EventArgs.h"
#include "engine/scene/Component.h"

namespace bellhop {

// The bar of energy, gold and diamonds. Energy refills only while one of these is enabled.
class CurrencyMenuScript final : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowNumbers();
    void ShowCountdown();
    void OnUnlimitedEnergyMode(const EventArgs& values);
    void OnClickEnergy();
};

}  // namespace bellhop
