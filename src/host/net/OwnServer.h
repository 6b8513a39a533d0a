#pragma once

#include <memory>
#include <string>

#include "server/GameDataServer.h"

namespace bellhop {

struct Settings;

// When the settings name no game-data server, starts one on a free loopback port, with its data in `dataDir`, and
// points `apiUrl` at it. Otherwise null. Keep it until the last upload has ended.
std::unique_ptr<GameDataServer> StartOwnServer(const std::string& dataDir, Settings& settings);

}  // namespace bellhop
