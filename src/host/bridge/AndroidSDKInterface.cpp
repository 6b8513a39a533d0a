/*
 * Turns the game's requests into named calls on the current Host, with any argument as text. Every
 * call goes through SDKCall, which catches a failure and gives a null result instead. Login, Pay
 * and ShowRewardVideo first ask for the channel: on the local one they report success straight to
 * the managers, and otherwise the result comes later through QEVSDKCallBack. AnalyticsEvent checks
 * and reshapes an event before DataCollect sends it.
 */
#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "host/ads/AdMgr.h"
#include "host/bridge/Host.h"
#include "host/bridge/HostRecords.h"
#include "host/bridge/QEVSDKCallBack.h"
#include "host/bridge/SDKInterface.h"
#include "host/sdk/SDKMgr.h"
#include "offers/store/StoreConf.h"

namespace bellhop {
namespace {

Json SDKCall(std::string_view method, const std::optional<std::string>& argument = {}) {
    try {
        return Host::Current().Call(method, argument);
    } catch (const std::exception& error) {
        Log::Error("The host's \"{}\" failed: {}", method, error.what());
        return {};
    }
}

// Works on its own copy, because the level kinds overwrite the first item. {"levelStart", 5}
// becomes the pair "levelId" and "5", with pairs counted from index 0. {"CountEvent", "open", "k",
// "v"} gives the event id "open" and one pair from index 2. A kind outside the branches, or a
// ComputeEvent without its number, gives nothing.
std::optional<Json> AnalyticsEvent(std::vector<Json> datas) {
    using namespace AnalyticsType;
    if (datas.size() < 2) return {};
    const std::string kind = datas[0].AsString();
    Json event = Json::MakeObject().Set("aType", kind);
    size_t firstPair = 0;
    if (kind == CountEvent) {
        event.Set("eventId", datas[1]);
        firstPair = 2;
    } else if (kind == ComputeEvent && datas.size() > 2) {
        event.Set("eventId", datas[1]).Set("number", datas[2]);
        firstPair = 3;
    } else if (Contains(std::array{LevelStart, LevelFinish, LevelFail, LevelGiveUp, LevelUnlock}, kind)) {
        datas[0] = "levelId";
    } else {
        return {};
    }
    // An odd rest means a key without a value, and the loop would read past the end.
    // {"levelStart", 5, "time"} is dropped here.
    if ((datas.size() - firstPair) % 2 != 0) return {};

    // Dump would put quotes round a string, so only other values go through it: the number 5
    // becomes "5".
    const auto asText = [](const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); };
    Json pairs = Json::MakeArray();
    for (size_t i = firstPair; i < datas.size(); i += 2) {
        if (datas[i].IsNull() || datas[i + 1].IsNull()) return {};
        pairs.Add(Json::MakeObject().Set("key", asText(datas[i])).Set("value", asText(datas[i + 1])));
    }
    // The pairs are dumped to text here and the whole event once more by DataCollect, so the host
    // receives params as a string that itself holds JSON.
    return event.Set("params", Json::MakeObject().Set("param", std::move(pairs)).Dump());
}

// The gateway in the method names and texts of the Android host, which every other host speaks too.
class AndroidSDKInterface final : public SDKInterface {
public:
    void Init() override {
        QEVSDKCallBack::InitCallback();
        SDKCall("init");
    }

    void Login() override {
        VLogger::Log("开始登录");
        if (IsLocal()) return SDKMgr::Instance().LoginResult(true, Prefs::DeviceId(), "大王叫我来巡山");
        SDKCall("login");
    }

    void Pay(int productId, int num) override {
        if (IsLocal()) return SDKMgr::Instance().OnPayBack(true, productId, num);
        const StoreConf* goods = StoreConfMgr::Instance().GetModel(productId);
        // An id without a store entry never reaches the host, and no payment result follows.
        if (!goods) return;
        SDKCall("pay", Json::MakeObject()
                           .Set("price", goods->price)
                           .Set("productId", std::to_string(productId))
                           .Set("name", goods->des)
                           .Set("des", goods->des)
                           .Dump());
    }

    void ShowRewardVideo() override {
        if (IsLocal()) return AdMgr::Instance().OnRewardResult(true);
        SDKCall("playRewardVideo");
    }

    void ShowPopAd() override {
        if (!IsLocal()) SDKCall("showPopupAd");
    }

    void DataCollect(const std::vector<Json>& datas) override {
        if (const std::optional<Json> event = AnalyticsEvent(datas)) SDKCall("customEvent", event->Dump());
    }

    bool Logout() override { return CallIf(IsSupportLogout(), "logout"); }
    bool SDKExit() override { return CallIf(IsSupportExit(), "exitGame"); }
    bool IsSupportLogout() override { return SDKCall("isSupportLogout").AsBool(); }
    bool IsSupportExit() override { return SDKCall("isSupportExit").AsBool(); }
    bool isReadyLogin() override { return SDKCall("isReadyLogin").AsBool(); }
    std::string GetChannelName() override { return SDKCall("getChannelName").AsString(); }
    std::string GetVersionName() override { return SDKCall("getWelkSdkVersionName").AsString(); }
    int64_t GetUserId() override { return SDKCall("getUserId").AsInt64(); }
    void ShowPrivacy() override { SDKCall("showPrivacyPolicyDetail"); }
    void ShowUserAgreement() override { SDKCall("showUserProtocolDetail"); }
    void CheckHistoryPay() override { SDKCall("queryPayOrderInfo"); }

private:
    // Asks the host each time. If that call fails, the name is empty and does not match, so the
    // request goes on to the host.
    bool IsLocal() { return GetChannelName() == kLocalChannel; }

    // The result says whether the host supports the action, not whether the action succeeded: a
    // failing call is only logged.
    static bool CallIf(bool supported, std::string_view method) {
        if (supported) SDKCall(method);
        return supported;
    }
};

}  // namespace

SDKInterface& SDKInterface::Instance() {
    static Immortal<AndroidSDKInterface> gateway;
    return *gateway;
}

}  // namespace bellhop
