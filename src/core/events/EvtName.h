#pragma once

#include <string_view>

// The names on the event bus, with the values that each carries.
namespace bellhop::EvtName {

inline constexpr std::string_view OnSDKInited = "OnSDKInited";    // ok: bool
inline constexpr std::string_view OnTimeInited = "OnTimeInited";  // server time: date-time
inline constexpr std::string_view OnResInited = "OnResInited";
inline constexpr std::string_view OnWinShow = "OnWinShow";                      // window name: string
inline constexpr std::string_view OnWinHide = "OnWinHide";                      // window name: string
inline constexpr std::string_view LoginEnd = "LoginEnd";                        // ok: bool
inline constexpr std::string_view OnPlayerDataUpdated = "OnPlayerDataUpdated";  // ok: bool, save string
inline constexpr std::string_view OnSelectUpgradeGoods = "OnSelectUpgradeGoods";
inline constexpr std::string_view OnUpGradeStart = "OnUpGradeStart";        // installation id: int
inline constexpr std::string_view OnUpGradeComplete = "OnUpGradeCOmplete";  // installation id: int
inline constexpr std::string_view OnCurrencyUpdate = "OnCurrencyUpdate";
inline constexpr std::string_view OnUnlimitedEnergyMode = "OnUnlimitedEnergyMode";  // mode on: bool
inline constexpr std::string_view OnDressChanged = "OnDressChanged";                // outfit id: int
inline constexpr std::string_view OnRefreshPassLevelProgress = "OnRefreshPassLevelProgress";
inline constexpr std::string_view MainCamerAniPlayOver = "MainCamerAniPlayOver";
inline constexpr std::string_view StoreShowAllGoods = "StoreShowAllGoods";
inline constexpr std::string_view SignSuccess = "SignSuccess";
inline constexpr std::string_view OnReceivedTaskReward = "OnReceivedTaskReward";  // task id: int
inline constexpr std::string_view OnLevelLoaded = "OnLevelLoaded";
inline constexpr std::string_view OnLevelLoadFailed = "OnLevelLoadFailed";
inline constexpr std::string_view OnWatchOnceAdComplete = "OnWatchOnceAdComplete";
inline constexpr std::string_view OnPayEnd = "OnPayEnd";  // ok: bool, store row id: int
inline constexpr std::string_view OnShopItemSuccess = "OnShopItemSuccess";
inline constexpr std::string_view OnUpdateAchievement = "OnUpdateAchievement";
inline constexpr std::string_view OnItemNumChanged = "OnItemNumChanged";  // item id: int
inline constexpr std::string_view OnBuyGiftBag = "OnBuyGiftBag";
inline constexpr std::string_view OnGuideEnd = "OnGuideEnd";
inline constexpr std::string_view OnRedPointTrigger = "OnRedPointTrigger";  // badge: RedPointEvt, shown: bool
inline constexpr std::string_view AutoPopEnd = "AutoPopEnd";
inline constexpr std::string_view OnSavingPotUnlock = "OnSavingPotUnlock";
inline constexpr std::string_view OnSavingPotBuyEnd = "OnSavingPotBuyEnd";
inline constexpr std::string_view OnRecivedDailyTask =
    "OnRecivedDailyTask";  // task index: int, first reward value: int
inline constexpr std::string_view OnTaskAniEnd = "OnTaskAniEnd";
inline constexpr std::string_view OnTaskRefresh = "OnTaskRefresh";  // task index: int
inline constexpr std::string_view ActivityOpen = "ActivityOpen";    // feature: FunctionOpenType
inline constexpr std::string_view ActivityClose = "ActivityClose";  // feature: FunctionOpenType
inline constexpr std::string_view LeagueRobotUpdate =
    "LeagueRobotUpdate";  // kind: int, 1 for score ranks and 2 for gift ranks
inline constexpr std::string_view OnFlyItemAniEnd = "OnFlyItemAniEnd";
inline constexpr std::string_view OnPassLevelFlyGoldAniEnd = "OnPassLevelFlyGoldAniEnd";
inline constexpr std::string_view OnRecevedMail = "OnRecevedMail";

}  // namespace bellhop::EvtName
