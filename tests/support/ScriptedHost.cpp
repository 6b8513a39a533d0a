/*
 * Records each call before answering it, so that unanswered ones show up too.
 */
#include "support/ScriptedHost.h"

#include "host/bridge/SDKInterface.h"

namespace bellhop {

ScriptedHost& ScriptedHost::Install(std::string channel) {
    Host::Install(std::make_unique<ScriptedHost>(std::move(channel)));
    return static_cast<ScriptedHost&>(Current());
}

Json ScriptedHost::Call(std::string_view method, const std::optional<std::string>& argument) {
    calls.push_back({std::string(method), argument});
    // These two come before the channel check, so the scripted values also win over the desktop
    // host on the local channel.
    if (method == "getChannelName") return channel;
    if (method == "isReadyLogin") return readyForLogin;
    if (method == "init" && !answersInit) return {};
    if (method == "init" || channel == SDKInterface::kLocalChannel) return desktop.Call(method, argument);
    return {};
}

}  // namespace bellhop
