/*
 * Reads and saves players' records on the game-data server. Reads go through Read, which hands on
 * the success and the body; saves are built by EncryptRecord and go through Save, which turns the
 * reply into one yes or no. Both end in SendOnce, which sets the timeout. Game id, addresses and
 * key are taken from GameStartConfigs at each call, so the settings must be in place first.
 * GetTime sends its request the same way but reads the time from a reply header.
 */
#include "host/net/HttpUtils.h"

#include "core/events/EvtManager.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GameStartConfigs.h"
#include "core/timers/TimeUtils.h"
#include "core/util/AESEncryption.h"
#include "core/util/VLogger.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"

namespace bellhop {
namespace {

constexpr std::string_view kSavePath = "/api/game/save_data";
constexpr std::string_view kGetPath = "/api/game/get_data";
// Serves the operators' query over many players. One player's full data comes from kGetPath with
// the type "all".
constexpr std::string_view kGetAllPath = "/api/game/get_all_data";

int GameId() {
    return GameStartConfigs::Instance().gameId;
}

// The default prefix is evaluated at each call, so it follows a changed game id. Prefix 7 and role
// "abc" give "7_abc".
std::string OpenId(std::string_view roleid, int prefix = GameId()) {
    return Format("{}_{}", prefix, roleid);
}

void SendOnce(Http::Request request, Callback<const Http::Response&> done) {
    request.timeout = HttpUtils::TimeOut;
    Http::Send(request, std::move(done));
}

void Read(Http::Request request, HttpUtils::ReplyHandler handler) {
    SendOnce(std::move(request), [handler](const Http::Response& response) {
        VLogger::LogWarning((response.Ok() ? "取得数据：" : "数据获取失败：") + response.body);
        if (!response.Ok()) Log::Warning("The game-data server could not be read: {}", response.error);
        handler(response.Ok(), response.body);
    });
}

// The game id in the record is the running game's own, even when the open id was made with another
// channel's prefix.
std::optional<std::string> EncryptRecord(std::string_view openId, std::string_view key, std::string_view value) {
    const std::string record = Json::MakeObject()
                                   .Set("open_id", openId)
                                   .Set("key", key)
                                   .Set("value", value)
                                   .Set("game_id", std::to_string(GameId()))
                                   .Dump();
    VLogger::Log("保存数据:" + record);
    return AESEncryption::TryEncrypt(record, GameStartConfigs::Instance().secretKey);
}

// A reply without a code is no refusal.
bool IsRefusal(const std::string& replyText) {
    // A code of 0 passes as text or as a number, and "5" is a refusal. A body that is not JSON has
    // no code, so it passes too.
    const Json code = Json::Parse(replyText).value_or(Json())["code"];
    return !code.IsNull() && code != Json("0") && code != Json(0);
}

void Save(const std::optional<std::string>& cipher, Callback<bool> action) {
    if (!cipher) {
        VLogger::LogError("A record was not sent: it cannot be encrypted with the setting secretKey");
        // Posted rather than called here, so that the caller hears of the failure after SaveData
        // has returned, as with an answer from the network.
        return Engine::Post([action] { action(false); });
    }
    SendOnce(Http::Request::PostForm(HttpUtils::ApiUrl(kSavePath), {{"data", *cipher}}),
             [action](const Http::Response& response) {
                 // A reply that arrives can still carry a refusal in its body, so both are
                 // checked.
                 const bool saved = response.Ok() && !IsRefusal(response.body);
                 if (saved) {
                     VLogger::LogWarning("保存成功:" + response.body);
                 } else {
                     Log::Warning("The game-data server took no save: {}",
                                  response.Ok() ? response.body : response.error);
                 }
                 action(saved);
             });
}

}  // namespace

std::string HttpUtils::ApiUrl(std::string_view path) {
    std::string_view base = GameStartConfigs::Instance().apiUrl;
    // The paths begin with a slash: "host/" and "/api" give "host/api", without a double slash.
    if (base.ends_with('/')) base.remove_suffix(1);
    return Format("{}{}", base, path);
}

void HttpUtils::GetData(std::string_view roleid, std::string_view key, ReplyHandler getback) {
    Read(Http::Request::PostForm(ApiUrl(kGetPath), {{"open_id", OpenId(roleid)}, {"key", std::string(key)}}),
         std::move(getback));
}

void HttpUtils::GetAllData(ReplyHandler action) {
    const std::string openId = OpenId(PlayerBaseData::Instance().RoleId());
    Read(Http::Request::PostForm(ApiUrl(kGetPath), {{"open_id", openId}, {"type", "all"}}), std::move(action));
}

// The forms without a role id stand for the current player, whose id is read at the time of the
// call.
void HttpUtils::SaveData(std::string_view key, std::string_view value, Callback<bool> action) {
    Save(GetSaveAes(key, value), std::move(action));
}

void HttpUtils::SaveData(std::string_view roleid, std::string_view key, std::string_view value, Callback<bool> action) {
    Save(GetSaveAes(roleid, key, value), std::move(action));
}

std::optional<std::string> HttpUtils::GetSaveAes(std::string_view key, std::string_view value) const {
    return GetSaveAes(PlayerBaseData::Instance().RoleId(), key, value);
}

std::optional<std::string> HttpUtils::GetSaveAes(std::string_view roleid, std::string_view key,
                                                 std::string_view value) const {
    return EncryptRecord(OpenId(roleid), key, value);
}

void HttpUtils::GetTime() {
    const std::string& clockUrl = GameStartConfigs::Instance().clockUrl;
    // Only the Date header is used, so without a clock address the game-data server's root will
    // do.
    SendOnce(Http::Request::Get(clockUrl.empty() ? ApiUrl("/") : clockUrl), [](const Http::Response& response) {
        const std::string date = response.Header("Date");
        // Success is not checked: an error reply that has a date still gives the time. Without a
        // date the device's clock steps in, so listeners are not left waiting.
        const DateTime time = date.empty() ? Clock::Now() : TimeUtils::FormattingGMT(date);
        VLogger::Log("IEGetTime" + time.ToString("yyyy/MM/dd HH:mm:ss"));
        EvtManager::Instance().DispatchEvent(EvtName::OnTimeInited, {time});
    });
}

void HttpUtils::PostData(std::string url, std::string data) {
    // No callback is given, so the outcome is not reported to the caller.
    SendOnce(Http::Request::PostForm(std::move(url), {{"data", std::move(data)}}), {});
}

void HttpUtils::GetDataByUrl(std::string url, ReplyHandler callback) {
    Read(Http::Request::Get(std::move(url)), std::move(callback));
}

void HttpUtils::GMSaveData(std::string_view roleid, std::string_view key, std::string_view value, int channelid) {
    // The channel id takes the place of the game id in the open id. The caller gets no answer; the
    // outcome goes to the log.
    Save(EncryptRecord(OpenId(roleid, channelid), key, value), {});
}

void HttpUtils::GMGetAllUserData(std::string start, std::string end, ReplyHandler action) {
    const Http::Pairs query{
        {"game_id", std::to_string(GameId())}, {"start_date", std::move(start)}, {"end_date", std::move(end)}};
    // GetDataByUrl sends the address as it stands, so the query must be encoded here.
    GetDataByUrl(ApiUrl(kGetAllPath) + "?" + Http::Encode(query), std::move(action));
}

}  // namespace bellhop
