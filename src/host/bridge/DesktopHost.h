#pragma once

#include "host/bridge/Host.h"

namespace bellhop {

// The host of a desktop run. It is the local channel, so the gateway itself answers logins, purchases and videos. It
// shows the legal pages in the game's own window, and its analytics go no further than the debug log.
class DesktopHost final : public Host {
public:
    Json Call(std::string_view method, const std::optional<std::string>& argument) override;
};

}  // namespace bellhop
