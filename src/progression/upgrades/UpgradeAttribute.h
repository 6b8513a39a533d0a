#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

struct HotelInstallationConf;

// Whether an upgrade makes the bar longer or shorter.
enum class UpgradeAttributeFlowDirection { DEfult, RIGHT, LEFT };

// One statistic of an installation, as it is and as the next upgrade makes it.
struct AttributeValue {
    int text = 0;
    std::string icon;
    float current = 0;
    float next = 0;       // 0 at the highest level
    float increment = 0;  // this and `progress` are shares of the bar
    float progress = 0;
    UpgradeAttributeFlowDirection direction = UpgradeAttributeFlowDirection::RIGHT;
};

// The statistics that upgrades change. One whose list is too short for these levels is logged and left out.
std::vector<AttributeValue> AttributesOf(const HotelInstallationConf& row, int level, int maxLevel);

// The row of the upgrade window that shows a statistic.
class UpgradeAttribute final : public Component {
public:
    void SetAttributeValue(const AttributeValue& value);
};

}  // namespace bellhop
