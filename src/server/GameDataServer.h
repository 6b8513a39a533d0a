#pragma once

#include <memory>
#include <string>

namespace bellhop {

// The game-data server. It serves on threads of its own for as long as this object lives.
//
//   POST /api/game/get_data          open_id, key
//   POST /api/game/save_data         data = hex(AES({"open_id", "key", "value", "game_id"}))
//   POST /api/pay/updateUseStatus    data = hex(AES({"game_id", "open_id", "token", "is_use"}))
//   GET  /                           a page whose Date header is the game's clock
class GameDataServer {
public:
    struct Options {
        std::string dataDir;  // holds server.db
        std::string secretKey;
        std::string host = "127.0.0.1";
        int port = 0;  // any free one
        // With both of these it speaks HTTPS.
        std::string certificateFile;
        std::string privateKeyFile;
    };

    // Throws std::runtime_error when the database, the certificate or the address cannot be had.
    explicit GameDataServer(const Options& options);
    // Finishes the requests under way.
    ~GameDataServer();

    const std::string& Url() const { return url; }

private:
    struct Running;

    std::unique_ptr<Running> running;
    std::string url;
};

}  // namespace bellhop
