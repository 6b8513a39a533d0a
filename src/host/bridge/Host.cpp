/*
 * Keeps the one installed host, and makes a DesktopHost when none is there at first use. A host's
 * messages are posted to the engine and reach QEVSDKCallBack later.
 */
#include "host/bridge/Host.h"

#include "engine/base/Immortal.h"
#include "engine/platform/Engine.h"
#include "host/bridge/DesktopHost.h"
#include "host/bridge/QEVSDKCallBack.h"

namespace bellhop {
namespace {

std::unique_ptr<Host>& Installed() {
    static Immortal<std::unique_ptr<Host>> host;
    return *host;
}

}  // namespace

Host& Host::Current() {
    if (!Installed()) Install(std::make_unique<DesktopHost>());
    return *Installed();
}

void Host::Install(std::unique_ptr<Host> host) {
    // This destroys the previous host, so a reference from Current must not be kept across it.
    Installed() = std::move(host);
}

void Host::Send(std::string message, std::string text) {
    Engine::Post([message = std::move(message), text = std::move(text)] {
        QEVSDKCallBack::InitCallback().Receive(message, text);
    });
}

}  // namespace bellhop
