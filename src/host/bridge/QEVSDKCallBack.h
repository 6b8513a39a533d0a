#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bellhop {

// Where the host's messages arrive, on the object "qevsdk_callback". It reads each text and hands the result to the SDK
// manager or the ad manager; a text that it cannot read changes nothing.
class QEVSDKCallBack final : public Component {
public:
    // Finds the object, or makes it.
    static QEVSDKCallBack& InitCallback();
    static bool IsMessage(std::string_view message);

    void Receive(std::string_view message, std::string_view text);
};

}  // namespace bellhop
