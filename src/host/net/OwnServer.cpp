#include "host/net/OwnServer.h"

#include "core/startup/Settings.h"
#include "engine/base/Log.h"
#include "engine/platform/Database.h"

namespace bellhop {

std::unique_ptr<GameDataServer> StartOwnServer(const std::string& dataDir, Settings& settings) {
    if (!settings.apiUrl.empty()) return nullptr;
    const GameDataServer::Options options{dataDir, settings.secretKey};
    std::unique_ptr<GameDataServer> server;
    try {
        server = std::make_unique<GameDataServer>(options);
    } catch (const DatabaseError& error) {
        // This server has no operator to mend it, and the next upload makes the copy again.
        if (!error.IsDamage()) throw;
        Log::Error("the copy of the save is damaged ({}); it was set aside as {}", error.what(),
                   Database::SetAside(dataDir + "/server.db"));
        server = std::make_unique<GameDataServer>(options);
    }
    settings.apiUrl = server->Url();
    return server;
}

}  // namespace bellhop
