#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/startup/Settings.h"

namespace bellhop {

namespace GamePlatform {
inline constexpr std::string_view andorid = "android", ios = "ios", windows = "windows", editor = "editor",
                                  devtools = "devtools";
}
namespace GameEnvVersion {
inline constexpr std::string_view develop = "develop", trial = "trial", release = "release";
}
namespace ChannelName {
inline constexpr std::string_view wx = "wx", ios = "ios", vivo = "vivo", oppoapp = "oppoapp", huawei = "huawei",
                                  m233 = "m233";
}

// The start configuration: the settings of this run, and what the host adds to them.
class GameStartConfigs final : public SingletonMono<GameStartConfigs>, public Settings {
public:
    GameStartConfigs() : Settings(Current()) {}

    void InitData();
    // Takes the host's channel, and the game id that belongs to it.
    void ResetGameId(std::string_view hostChannel);

    bool IsRelease() const { return envVersion == GameEnvVersion::release; }
    // A debug build.
    bool IsEditor() const { return platform == GamePlatform::devtools || !IsRelease(); }
    // Store-review mode, which hides every real-money offer.
    bool IsShenHe() const;

    std::string codeVersion;
    std::string channelName;
};

}  // namespace bellhop
