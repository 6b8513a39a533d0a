/*
 * Holds the login record that QEVSDKCallBack fills, and the texts that it and AndroidSDKInterface
 * compare exactly, so a change of spelling or case here stops a match.
 */
#pragma once

#include <string>
#include <string_view>

// The records and fixed texts that cross the bridge to the host.
namespace bellhop {

struct LoginUserInfo {
    int code = 0;  // 0 is success
    // An empty id makes the login fail, even with code 0.
    std::string userId;
    std::string userName;
    std::string token;
    bool dependableUserId = false;
    std::string msg;
};

namespace AndroidPayEvent {
inline constexpr std::string_view PaySuccess = "Success", PayFail = "Fail", PayCancel = "Cancel";
}

namespace AdsEvent {
// QEVSDKCallBack acts on the reward, failed reward, error, close and show events; the others it
// only logs.
inline constexpr std::string_view OnAdReward = "OnAdReward", OnAdRewardFailed = "OnAdRewardFailed",
                                  OnVideoPlayStart = "OnVideoPlayStart", OnVideoPlayFinish = "OnVideoPlayFinish",
                                  OnAdLoaded = "OnAdLoaded", OnAdShow = "OnAdShow", OnAdClick = "OnAdClick",
                                  OnAdClose = "OnAdClose", OnAdError = "OnAdError";
}

namespace AnalyticsType {
// LevelUnlock begins with a capital, unlike the other level kinds.
inline constexpr std::string_view LevelStart = "levelStart", LevelFinish = "levelFinish", LevelFail = "levelFail",
                                  LevelGiveUp = "levelGiveUp", LevelUnlock = "LevelUnlock",
                                  NoParamsCustomEvent = "NoParamsCustomEvent", CountEvent = "CountEvent",
                                  ComputeEvent = "ComputeEvent";
}

}  // namespace bellhop
