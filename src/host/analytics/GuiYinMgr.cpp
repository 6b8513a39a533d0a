/*
 * Reports a game milestone to two advertising services as JSON posts. Each reporter looks the
 * action up in a shared table, converts the number with Amount, adds the player's id and the
 * stored click id, and hands the record to PostJson. The first service gets a plain post; the
 * second gets its address from the settings and a query signed with its token. Addresses and click
 * ids must be filled in before a reporter is called.
 */
#include "host/analytics/GuiYinMgr.h"

#include <algorithm>

#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GameStartConfigs.h"
#include "core/timers/TimeUtils.h"
#include "core/util/AESEncryption.h"
#include "core/util/VLogger.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"

namespace bellhop {
namespace {

// What the two services call each GuiYinAction. The first does not count those without a name.
struct ActionNames {
    std::string_view first, second;
};
// Indexed by the enum's value, so the rows must keep the order of GuiYinAction: SecondStay is 3
// and gives "START_APP" and "6".
constexpr ActionNames kActionNames[] = {
    {"", "0"}, {"CREATE_ROLE", "1"}, {"PURCHASE", "2"}, {"START_APP", "6"}, {"", "25"}};

// The services take prices in fen.
int Amount(GuiYinAction action, int param) {
    // A price of 6 yuan goes out as 600; for the other actions the number passes unchanged.
    return action == GuiYinAction::Purchase ? param * 100 : param;
}

void PostJson(std::string url, const Json& body, Callback<const Http::Response&> done) {
    Http::Request request = Http::Request::PostRaw(std::move(url), body.Dump(), "application/json");
    request.headers.emplace_back("cache-control", "no-cache");
    Http::Send(request, std::move(done));
}

}  // namespace

void GuiYinMgr::GDTGuiYin(GuiYinAction action, int param) {
    const std::string_view type = kActionNames[static_cast<int>(action)].first;
    if (type.empty()) return;
    const Json user = Json::MakeObject()
                          .Set("wechat_app_id", GameStartConfigs::Instance().appId)
                          .Set("wechat_openid", PlayerBaseData::Instance().RoleId());
    const Json record = Json::MakeObject()
                            .Set("action_time", TimeUtils::GetCurTimeStamp())
                            .Set("user_id", user)
                            .Set("trace", Json::MakeObject().Set("click_id", gdtClickId))
                            .Set("action_type", type)
                            .Set("action_param", Json::MakeObject().Set("value", Amount(action, param)));
    PostJson(gdtUrl + "/conv", Json::MakeObject().Set("actions", Json::MakeArray().Add(record)), {});
}

void GuiYinMgr::WxTTGuiYin(GuiYinAction action, int param) {
    const Json record = Json::MakeObject()
                            .Set("clue_token", ttClickId)
                            .Set("union_id", DataUtils::GetStringData(PlayerPrefsKey::WxUuid))
                            .Set("open_id", PlayerBaseData::Instance().RoleId())
                            .Set("event_type", kActionNames[static_cast<int>(action)].second)
                            .Set("props", Json::MakeObject().Set("pay_amount", Amount(action, param)));

    const GameStartConfigs& config = GameStartConfigs::Instance();
    // Taken once, since the hash and the query must carry the same value.
    const std::string timestamp = std::to_string(TimeUtils::GetCurTimeStamp());
    const std::string nonce = std::to_string(Random::Range(100, 1000));
    // These are copies: sorting moves them about, and the settings must keep their token.
    std::array parts{config.ttToken, nonce, timestamp};
    // Sorted as text, not as numbers, so "1700000000" comes before "350". The nonce and the
    // timestamp travel in the query, so a receiver that holds the token can sort the same three
    // texts and rebuild the hash.
    std::ranges::sort(parts);
    const std::string signature = AESEncryption::SHAEncryptor(parts[0] + parts[1] + parts[2]);
    const std::string query = Http::Encode({{"timestamp", timestamp}, {"nonce", nonce}, {"signature", signature}});
    PostJson(config.ttUrl + "?" + query, record,
             [](const Http::Response& response) { VLogger::LogError("IEWxTTGuiYin:" + response.body); });
}

}  // namespace bellhop
