/*
 * Receives the host's named messages and turns their texts into calls on the SDK and ad managers.
 * Receive finds the function for a name through HandlerOf and runs it. Login and payment results
 * are read as JSON, while start-up and ad messages are compared with fixed words. The component
 * sits on one named scene object, which InitCallback looks up on each call.
 */
#include "host/bridge/QEVSDKCallBack.h"

#include "core/startup/GameStartConfigs.h"
#include "core/util/VLogger.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/platform/Json.h"
#include "engine/scene/Scene.h"
#include "host/ads/AdMgr.h"
#include "host/bridge/HostRecords.h"
#include "host/bridge/SDKInterface.h"
#include "host/sdk/SDKMgr.h"

namespace bellhop {
namespace {

constexpr std::string_view kObjectName = "qevsdk_callback";

void CallBackLog(std::string_view text) {
    Log::Info("安卓CallBackLog:{}", text);
}

void OnSdkInit(std::string_view text) {
    CallBackLog(Format("OnSdkInit:{}", text));
    if (text != "true") return;
    // The game id is set from the channel before the SDK manager hears of the start, since
    // HttpUtils builds player ids with it.
    GameStartConfigs::Instance().ResetGameId(SDKInterface::Instance().GetChannelName());
    SDKMgr::Instance().OnInitSDK(true);
}

// The token is a secret, and may be anywhere in a text that does not parse.
std::string WithoutToken(Json record, size_t textLength) {
    // The record is a copy, so masking leaves the caller's token intact. A text of 40 bytes that
    // is no JSON object is logged as "(40 unreadable bytes)".
    if (!record.IsObject()) return Format("({} unreadable bytes)", textLength);
    if (record.Has("token")) record.Set("token", "***");
    return record.Dump();
}

void OnLoginBack(std::string_view text) {
    const Json record = Json::Parse(text).value_or(Json());
    CallBackLog("OnLoginBack:" + WithoutToken(record, text.size()));
    constexpr int kUnreadableCode = -1;
    const Json& code = record["code"];
    const LoginUserInfo info{
        .code = code.IsNull() ? 0 : TryParse<int>(code.AsString()).value_or(code.AsInt(kUnreadableCode)),
        .userId = record["userId"].AsString(),
        .userName = record["userName"].AsString(),
        .token = record["token"].AsString(),
        .dependableUserId = record["dependableUserId"].AsBool(),
        .msg = record["msg"].AsString()};
    // An unreadable text has no code and so got 0 above; its empty user id is what makes it a
    // failure.
    SDKMgr::Instance().LoginResult(info.code == 0 && !info.userId.empty(), info);
}

void OnLogout(std::string_view) {
    VLogger::Log("Callback->OnLogout");
}

void OnPayBack(std::string_view text) {
    CallBackLog(Format("OnPayBack:{}", text));
    const Json record = Json::Parse(text).value_or(Json());
    const std::string code = record["code"].AsString();
    const std::optional<int> storeId = TryParse<int>(record["msg"].AsString());
    // {"code": "Success", "msg": "12"} confirms one of product 12. A success without a readable id
    // reports nothing, and a cancel or failure reports product 0.
    if (code == AndroidPayEvent::PaySuccess && storeId) {
        SDKMgr::Instance().OnPayBack(true, *storeId, 1);
    } else if (code == AndroidPayEvent::PayCancel || code == AndroidPayEvent::PayFail) {
        SDKMgr::Instance().OnPayBack(false, 0, 1);
    }
}

void OnHistoryPayBack(std::string_view text) {
    CallBackLog(Format("OnHistoryPayBack:{}", text));
    SDKMgr::Instance().OnHistoryPayBack(text);
}

void OnRewardAdBack(std::string_view text) {
    CallBackLog(Format("OnPayBack:{}", text));
    if (text == AdsEvent::OnAdReward) {
        AdMgr::Instance().OnRewardResult(true);
    } else if (text == AdsEvent::OnAdError || text == AdsEvent::OnAdRewardFailed) {
        AdMgr::Instance().OnRewardResult(false);
    } else if (text == AdsEvent::OnAdClose) {
        AdMgr::Instance().OnCloseReward();
    } else if (text == AdsEvent::OnAdShow) {
        AdMgr::Instance().OnShowReward();
    }
}

using Handler = void (*)(std::string_view);

// IsMessage and Receive share this table, so they agree on which names are known, and a new
// message needs its row here. Names must match exactly.
Handler HandlerOf(std::string_view message) {
    constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {"OnSdkInit", OnSdkInit},    {"OnLoginBack", OnLoginBack},           {"OnLogout", OnLogout},
        {"OnPayBack", OnPayBack},    {"OnHistoryPayBack", OnHistoryPayBack}, {"OnRewardAdBack", OnRewardAdBack},
        {"CallBackLog", CallBackLog}};
    for (const auto& [name, handler] : kHandlers) {
        if (name == message) return handler;
    }
    return nullptr;
}

}  // namespace

QEVSDKCallBack& QEVSDKCallBack::InitCallback() {
    // If the object is gone, the next call makes it again. An object that already has the
    // component keeps it, so no second receiver is added.
    Object* holder = Scene::FindByName(kObjectName);
    if (!holder) holder = Object::Create(std::string(kObjectName));
    return *holder->GetOrAddComponent<QEVSDKCallBack>();
}

bool QEVSDKCallBack::IsMessage(std::string_view message) {
    return HandlerOf(message) != nullptr;
}

void QEVSDKCallBack::Receive(std::string_view message, std::string_view text) {
    if (const Handler handler = HandlerOf(message)) return handler(text);
    Log::Error("The host sent the unknown message \"{}\"", message);
}

}  // namespace bellhop
