/*
 * Gives the code one spelling for each window name, as text fixed at compile time.
 * WindowBase::Init() loads a window's template by such a name, and the same text then goes out
 * with the show and hide events and to the guide conditions. Changing a string therefore changes
 * what is loaded and what those listeners compare with, while renaming a constant touches only the
 * code that uses it.
 */
#pragma once

#include <string_view>

// The name of a window is also that of its class and of its template. A few here name inner pages, or nothing at all.
namespace bellhop::WinName {

// Being inline, each constant is one object however many sources include it. The views point at
// string literals, which live as long as the program, so a stored view stays valid.
inline constexpr std::string_view Main = "MainWin";
inline constexpr std::string_view LevelData = "LevelDataWin";
inline constexpr std::string_view LevelTarget = "LevelTargetWin";
inline constexpr std::string_view Fight = "FightWin";
inline constexpr std::string_view ReLive = "ReLiveWin";
inline constexpr std::string_view Upgrade = "UpgradeWin";
inline constexpr std::string_view WinStreak = "WinStreakWin";
inline constexpr std::string_view FightResult = "FightResultWin";
inline constexpr std::string_view FightPause = "FightPauseWin";
inline constexpr std::string_view Chapter = "ChapterWin";
inline constexpr std::string_view Dressed = "DressedWin";
inline constexpr std::string_view PassLevelReward = "PassLevelRewardWin";
inline constexpr std::string_view Store = "StoreWin";
inline constexpr std::string_view Sign = "SignWin";
inline constexpr std::string_view Fail = "FailWin";
inline constexpr std::string_view Achievement = "AchievementWin";
inline constexpr std::string_view Ad = "AdWin";
inline constexpr std::string_view Set = "SetWin";
// The spelling is part of the name; correcting it here alone would part it from the template it
// loads.
inline constexpr std::string_view RecovErenergy = "RecovErenergyWin";
inline constexpr std::string_view Express = "ExpressWin";
inline constexpr std::string_view NotEnough = "NotEnoughWin";
inline constexpr std::string_view AdLoad = "AdLoadWin";
inline constexpr std::string_view ShopItem = "ShopItemWin";
inline constexpr std::string_view DisplayItem = "DisplayItemWin";
inline constexpr std::string_view FightExit = "FightExitWin";
inline constexpr std::string_view NewPlayerGift = "NewPlayerGiftWin";
inline constexpr std::string_view OneMoneyGift = "OneMoneyGiftWin";
inline constexpr std::string_view DressGift = "DressGiftWin";
inline constexpr std::string_view ThreeMoneyGift = "ThreeMoneyGiftWin";
inline constexpr std::string_view GiftBag = "GiftBagWin";
inline constexpr std::string_view DoubleGift = "DoubleGiftWin";
// A name of its own beside DoubleGift, and one that starts in lower case.
inline constexpr std::string_view oldDoubleGift = "oldDoubleGiftWin";
inline constexpr std::string_view GiftBagList = "GiftBagListWin";
inline constexpr std::string_view GiftBagCloseSure = "GiftBagCloseSureWin";
inline constexpr std::string_view HotelUnlock = "HotelUnlockWin";
inline constexpr std::string_view SavingPot = "SavingPotWin";
inline constexpr std::string_view SavingPotPop = "SavingPotPopWin";
inline constexpr std::string_view SavingPotGetDiamond = "SavingPotGetDiamondWin";
inline constexpr std::string_view TodayTask = "TodayTaskWin";
inline constexpr std::string_view TodayTaskHint = "TodayTaskHintWin";
inline constexpr std::string_view TodayTaskRefresh = "TodayTaskRefreshWin";
// Most strings here are the constant's name with Win added, but this one has no ending. Don't
// build a name by adding the ending; use the constant.
inline constexpr std::string_view Guide = "Guide";
inline constexpr std::string_view BattlePass = "BattlePassWin";
// This and the Rule, Help and BuyLv names of the same group also go without the ending, whereas
// BattlePass and BattlePassGold have it.
inline constexpr std::string_view BattlePassMain = "BattlePassMain";
inline constexpr std::string_view BattlePassRule = "BattlePassRule";
inline constexpr std::string_view BattlePassGold = "BattlePassGoldWin";
inline constexpr std::string_view BattlePassHelp = "BattlePassHelp";
inline constexpr std::string_view BattlePassBuyLv = "BattlePassBuyLv";
// Here the constant carries the ending too, so both sides read the same.
inline constexpr std::string_view BattlePassEndWin = "BattlePassEndWin";
inline constexpr std::string_view SurePop = "SurePopWin";
// The string has a capital T in the middle that the constant lacks, so text built from the
// constant's name would not equal it.
inline constexpr std::string_view Protocol = "ProTocolWin";
inline constexpr std::string_view GM = "GMWin";
inline constexpr std::string_view ComeBackReward = "ComeBackRewardWin";
inline constexpr std::string_view ComeBackPassLevel = "ComeBackPassLevelWin";
inline constexpr std::string_view GatherBegin = "GatherBeginWin";
inline constexpr std::string_view GatherRule = "GatherRuleWin";
inline constexpr std::string_view Gather = "GatherWin";
inline constexpr std::string_view LeagueRank = "LeagueRankWin";
inline constexpr std::string_view LeagueMatch = "LeagueMatchWin";
inline constexpr std::string_view LeagueRankRule = "LeagueRankRuleWin";
inline constexpr std::string_view LeagueEnd = "LeagueEndWin";
inline constexpr std::string_view PlayerData = "PlayerDataWin";
// Spelled as the class NetConectWin is, with a single n before the e.
inline constexpr std::string_view NetConect = "NetConectWin";
inline constexpr std::string_view ChapterChange = "ChapterChangeWin";
inline constexpr std::string_view MailList = "MailListWin";
inline constexpr std::string_view MailDetail = "MailDetailWin";
inline constexpr std::string_view SpurLevel = "SpurLevelWin";
inline constexpr std::string_view SpurLevelExit = "SpurLevelExitWin";
inline constexpr std::string_view SpurLevelTicket = "SpurLevelTicketWin";
inline constexpr std::string_view SpurLevelFail = "SpurLevelFailWin";
inline constexpr std::string_view SpurLevelStart = "SpurLevelStartWin";

}  // namespace bellhop::WinName
