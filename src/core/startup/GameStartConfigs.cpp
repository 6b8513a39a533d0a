/*
 * Settles what the host and the tables add to the copied settings: the code version, the channel
 * with its game id, and whether this run counts as being under review.
 */
#include "core/startup/GameStartConfigs.h"

#include "core/tables/GlobalConfMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Engine.h"

namespace bellhop {

void GameStartConfigs::InitData() {
    codeVersion = Engine::Version();
}

void GameStartConfigs::ResetGameId(std::string_view hostChannel) {
    constexpr std::pair<std::string_view, int> kGameIds[] = {{ChannelName::vivo, 1370},
                                                             {ChannelName::oppoapp, 1369},
                                                             {ChannelName::huawei, 1368},
                                                             {ChannelName::m233, 1372}};
    channelName = hostChannel;
    // A channel that is not listed, such as wx, leaves gameId as the settings gave it.
    for (const auto& [channel, id] : kGameIds) {
        if (channel == channelName) gameId = id;
    }
    Log::Info("ResetGameId：{0}-{1}", channelName, gameId);
}

bool GameStartConfigs::IsShenHe() const {
    const bool onIos = platform == GamePlatform::ios;
    if (onIos && envVersion == GameEnvVersion::develop) return true;
    // Platforms other than ios share the android row.
    const GlobalConf* row = GlobalConfMgr::Instance().GetModel(onIos ? iosPaySwitch : androidPaySwitch);
    // A missing row counts as review, so the offers stay hidden until the table says otherwise.
    return !row || row->param == "0";
}

}  // namespace bellhop
