#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace bellhop {

// The one client of the game-data server, which keeps named texts for each player. Every request is tried once, for
// three seconds, and calls back on a later frame. Callers parse the replies: {"code": "0", "data": {key: text}}.
class HttpUtils final : public SingletonMono<HttpUtils> {
public:
    // Whether the exchange succeeded, and the reply's text, which comes with a failure too.
    using ReplyHandler = Callback<bool, const std::string&>;

    static constexpr float TimeOut = 3;

    // The address of a path on the game-data server.
    static std::string ApiUrl(std::string_view path);

    void GetData(std::string_view roleid, std::string_view key, ReplyHandler getback);
    void GetAllData(ReplyHandler action);
    // `action` hears false too when the server refuses the record.
    void SaveData(std::string_view key, std::string_view value, Callback<bool> action = {});
    void SaveData(std::string_view roleid, std::string_view key, std::string_view value, Callback<bool> action);
    // The encrypted save record; nothing when it cannot be encrypted.
    std::optional<std::string> GetSaveAes(std::string_view key, std::string_view value) const;
    std::optional<std::string> GetSaveAes(std::string_view roleid, std::string_view key, std::string_view value) const;

    // Always ends in "OnTimeInited": with the clock page's date, or else the device's.
    void GetTime();

    void PostData(std::string url, std::string data);
    void GetDataByUrl(std::string url, ReplyHandler callback);

    // For operators: a record of another channel's player, and everybody's records between two dates.
    void GMSaveData(std::string_view roleid, std::string_view key, std::string_view value, int channelid);
    void GMGetAllUserData(std::string start, std::string end, ReplyHandler action);
};

}  // namespace bellhop
