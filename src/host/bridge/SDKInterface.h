#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

class Json;

// The gateway to the host: everything that the game asks of it. Its answers arrive at QEVSDKCallBack. On the local
// channel, Login, Pay and ShowRewardVideo succeed inside the call. A call that fails is logged, and gives false, 0 or
// the empty text.
class SDKInterface {
public:
    static constexpr std::string_view kLocalChannel = "0";

    static SDKInterface& Instance();
    virtual ~SDKInterface() = default;

    virtual void Init() = 0;
    virtual void Login() = 0;
    virtual bool Logout() = 0;  // false, and nothing happens, where the host has no such thing; SDKExit likewise
    virtual bool IsSupportLogout() = 0;
    virtual std::string GetChannelName() = 0;
    virtual bool SDKExit() = 0;
    virtual bool IsSupportExit() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowUserAgreement() = 0;
    virtual void Pay(int productId, int num) = 0;
    virtual void CheckHistoryPay() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowPopAd() = 0;
    // An AnalyticsType, what that kind begins with, then keys and values by turns. A malformed event is dropped.
    virtual void DataCollect(const std::vector<Json>& datas) = 0;
    virtual std::string GetVersionName() = 0;
    virtual int64_t GetUserId() = 0;
    virtual bool isReadyLogin() = 0;
};

}  // namespace bellhop
