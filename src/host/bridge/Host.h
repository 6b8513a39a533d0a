#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Json.h"

namespace bellhop {

// The application that the game runs inside, which owns accounts, payments, videos and analytics. The game calls its
// methods by name, and it answers later with named messages. On Android that is the class "com.qev.sdk.MainActivity";
// here it is the DesktopHost, unless another was installed.
class Host {
public:
    virtual ~Host() = default;

    static Host& Current();
    static void Install(std::unique_ptr<Host> host);
    // Hands a message to the game's callback object, between this frame and the next.
    static void Send(std::string message, std::string text);

    // Null from a method without a result. Throws when the call fails.
    virtual Json Call(std::string_view method, const std::optional<std::string>& argument) = 0;
};

}  // namespace bellhop
