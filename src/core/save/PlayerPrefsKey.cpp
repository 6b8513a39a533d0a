/*
 * Holds the list of declared keys and finds a key by its text. The list decides what a lookup can
 * see: a DataKey that is declared in the header but left out here is unknown to GetDataKey and
 * HasKey, and is missing from whatever walks the list.
 */
#include "core/save/PlayerPrefsKey.h"

namespace bellhop::PlayerPrefsKey {

// The array is static, so the span stays valid for the whole run. Local keys stand among the
// Server ones, so a caller that wants one scope has to test for it.
std::span<const DataKey* const> GetDataKeyDic() {
    // clang-format off
    static constexpr const DataKey* kAll[] = {
        &UpLoadOnlineData, &WxUuid, &AbTest, &GdtClikId, &TTClickId, &ACCOUNT, &RoleName, &RoleHead, &RoleHeadBox,
        &GOLD, &DIAMONDS, &CommonItem, &UpgradeItemLevel, &UpGradeItemTime, &CHAPTERPROGRESS, &WinStreakEndTime,
        &WinStreakConfig, &WINSTREAEKCOUNT, &MAXWINSTREAEKCOUNT, &WINSTREAEKRECEIVEGIFT, &SIGNDAYS, &SIGNTIME,
        &SIGNCOUNT, &GIFTCODE, &GUIDE, &ReceivedFreeGifTime, &ReceivedFreeGifTimes, &LASTLOGINTIME, &LASTRECHARGETIME,
        &FirstLoginTime, &MAINTASKNUM, &MAINTASKRECEVED, &HOTELPROFITTIME, &GuideItem, &ENERGY, &ENERGYUPDATETIME,
        &UNLIMITEDENERGYENDTIME, &WaiterDressed, &ReceptionistDressed, &WATCHADREFRESHTime, &WATCHADPROGRESS,
        &WatchAdCicleNum, &LEVELITEMUSETIME, &TodayComplate, &CurEixtComplate, &OneYuanRlive, &ZuanShiRlive,
        &AdUpGrade, &GiftBagBuyStatus, &GiftBagEndTime, &GiftBagUnLockStatus, &GiftBagOpenIndex, &GiftBagNewOpenIds,
        &GiftBagGroupId, &TotalConsumRMB, &TodayLookAdGetDoubleTimes, &TodayLookAdGetDoubleTime, &FirstRecharge,
        &BackGroundTime, &WatchAdNum, &SystemWinShow, &SavingPotEndTime, &SavingPotNextTime, &SavingPotNum,
        &SavingPotIsBuy, &TodayTaskNextTime, &TodayTaskIds, &TodayTaskDayReward, &BattlePassLv, &BattlePassFreeGetLv,
        &BattlePassGoldGetLv, &BattlePassId, &BattlePassEndTime, &BattlePassScore, &BattlePassHasBuy, &LevelFailNum,
        &ComeBackStatus, &LastFightResult, &ComeBackPassLevelNum, &LastOfflineTime, &ComeBackRecievdStatus,
        &LeagueEndTime, &LeagueTicketsReceved, &LeagueScoreRank, &LeagueRank, &LeagueRankGiftReceved, &LeagueCfgId,
        &LeagueLastRobotUpdate, &LeagueLastGiftRobotUpdate, &LeagueTotalScore, &LeagueRobotOnlineTimes, &HeadHold,
        &SpurLevel, &SpurLevelTicketTime,
    };
    // clang-format on
    return kAll;
}

// A linear search for the whole text, case included: "gold" gives GOLD, while "Gold" and
// "commonitem_5" give null. A sub-key has to go through GetDefKey first.
const DataKey* GetDataKey(std::string_view key) {
    for (const DataKey* candidate : GetDataKeyDic()) {
        if (candidate->key == key) return candidate;
    }
    return nullptr;
}

}  // namespace bellhop::PlayerPrefsKey
