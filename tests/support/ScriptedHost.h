#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/bridge/DesktopHost.h"

namespace bellhop {

// A host that records what it is asked. On the local channel it then acts as the desktop's. On any other it answers
// only "init", its name and its readiness, and leaves the rest to Host::Send.
class ScriptedHost final : public Host {
public:
    struct Asked {
        std::string method;
        std::optional<std::string> argument;
    };

    // Makes one the host of this process.
    static ScriptedHost& Install(std::string channel);
    explicit ScriptedHost(std::string channelName) : channel(std::move(channelName)) {}

    Json Call(std::string_view method, const std::optional<std::string>& argument) override;
    // What was asked since the last time.
    std::vector<Asked> TakeCalls() { return std::exchange(calls, {}); }

    bool answersInit = true;
    bool readyForLogin = true;

private:
    std::string channel;
    std::vector<Asked> calls;
    DesktopHost desktop;
};

}  // namespace bellhop
