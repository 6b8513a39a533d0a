#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

// The maker's reporting library, which tells a report server how long the game stayed in the foreground. It sends
// nothing until a build fills in Config, and this one does not.
namespace bellhop::PyxGameSdk {

namespace Config {
inline bool need_statics = false;
inline bool debug = true;  // either of these two turns the log on
inline bool outPutLogSwitch = false;
inline std::string version;
inline std::string yf_uid;
inline std::string report_data_game_id;
inline std::string data_report_origin_url;  // the report server's "/api"
inline std::string data_report_url = "/action_report";
inline double on_show_time = 0;  // when the foreground period began, in whole seconds since 1970
}  // namespace Config

namespace API {
void setDuration();
void updateDuration();
inline const std::string& getUid() {
    return Config::yf_uid;
}
}  // namespace API

namespace Server {
// One GET at a time, tried five times. A request that comes while another is under way waits for a later retry.
void getNetData(std::string url, Callback<const std::string&> completed, Action errorCb = {});
}  // namespace Server

int64_t currentTimeMillis();
void LogPYX(std::string_view text, std::string_view name = {});

}  // namespace bellhop::PyxGameSdk
