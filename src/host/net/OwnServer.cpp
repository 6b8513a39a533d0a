#include "host/net/OwnServer.h"

#include "core/startup/Settings.h"

namespace bellhop {

std::unique_ptr<GameDataServer> StartOwnServer(const std::string& dataDir, Settings& settings) {
    if (!settings.apiUrl.empty()) return nullptr;
    auto server = std::make_unique<GameDataServer>(GameDataServer::Options{dataDir, settings.secretKey});
    settings.apiUrl = server->Url();
    return server;
}

}  // namespace bellhop
