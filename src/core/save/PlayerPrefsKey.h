/*
 * Declares the keys of the saved data, each with its stored text, its type and whether it belongs
 * to the server copy. DataUtils takes these constants, writes under their text and uses the scope
 * to decide on a time stamp. For a value kept by id, FormatSaveDataKey builds the sub-key, and
 * GetDefKey with GetDataKey leads from a sub-key back to its declaration. A new key needs both a
 * constant here and an entry in the list behind GetDataKeyDic.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace bellhop {

// One saved key. A key that holds a value for each id keeps them under sub-keys: its text, "_" and the id.
struct DataKey {
    // Text serves for times and lists as well as words. When a value is saved by id, an Int key
    // has its text parsed back to an int, and text that is no number becomes 0.
    enum Type { Int, Text };
    // A write to a Local key leaves the time of the last change as it was, so it does not mark the
    // save as changed.
    enum Scope { Local, Server };  // Server: it belongs in the server copy too

    // Must be unique, since a lookup stops at the first match, and must hold no '_', since
    // GetDefKey cuts there. Values on a device are filed under this text, so a changed text no
    // longer finds them.
    std::string_view key;
    // Applied when saving by id. A plain DataUtils::SaveData goes by the C++ type of the value
    // instead, so the caller has to pass one that fits the key.
    Type localSaveType;
    Scope scope;
};

namespace PlayerPrefsKey {

// inline gives each key one object in the whole program, so the pointers in the list and those
// taken elsewhere agree.
inline constexpr DataKey UpLoadOnlineData{"uploadonlinedata", DataKey::Int, DataKey::Local};
inline constexpr DataKey WxUuid{"wxuuid", DataKey::Text, DataKey::Server};
inline constexpr DataKey AbTest{"abtest", DataKey::Text, DataKey::Server};
inline constexpr DataKey GdtClikId{"gdtclickid", DataKey::Text, DataKey::Server};
inline constexpr DataKey TTClickId{"ttclickid", DataKey::Text, DataKey::Server};
inline constexpr DataKey ACCOUNT{"account", DataKey::Text, DataKey::Local};
// The save string parts its entries with '|' and ';', so PlayerBaseData keeps both out of the name
// before it is stored here.
inline constexpr DataKey RoleName{"rolename", DataKey::Text, DataKey::Server};
// When absent, PlayerBaseData reads the first head instead. The same holds for the frame below.
inline constexpr DataKey RoleHead{"rolehead", DataKey::Int, DataKey::Local};
inline constexpr DataKey RoleHeadBox{"roleheadbox", DataKey::Int, DataKey::Local};
inline constexpr DataKey GOLD{"gold", DataKey::Int, DataKey::Server};
inline constexpr DataKey DIAMONDS{"diamonds", DataKey::Int, DataKey::Server};
// For id 5 and value 12 the int 12 is stored under "commonitem_5".
inline constexpr DataKey CommonItem{"commonitem", DataKey::Int, DataKey::Server};              // by item id
inline constexpr DataKey UpgradeItemLevel{"upgradeitemlevel", DataKey::Int, DataKey::Server};  // by installation id
inline constexpr DataKey UpGradeItemTime{"upgradeitemtime", DataKey::Text, DataKey::Server};   // by installation id
inline constexpr DataKey CHAPTERPROGRESS{"chapterprogress", DataKey::Int, DataKey::Server};    // by hotel id
inline constexpr DataKey WinStreakEndTime{"winstreakendtime", DataKey::Text, DataKey::Server};
// The stored text is not simply the constant's name in small letters, here and for several keys
// below. Look for saved values by the text.
inline constexpr DataKey WinStreakConfig{"winstreakendconfid", DataKey::Int, DataKey::Server};
inline constexpr DataKey WINSTREAEKCOUNT{"winstreakcount", DataKey::Int, DataKey::Server};
inline constexpr DataKey MAXWINSTREAEKCOUNT{"maxwinstreakcount", DataKey::Int, DataKey::Server};
inline constexpr DataKey WINSTREAEKRECEIVEGIFT{"winstreakreceivegift", DataKey::Int, DataKey::Server};
inline constexpr DataKey SIGNDAYS{"signdays", DataKey::Int, DataKey::Server};
inline constexpr DataKey SIGNTIME{"signtime", DataKey::Text, DataKey::Server};
inline constexpr DataKey SIGNCOUNT{"signcount", DataKey::Int, DataKey::Server};
inline constexpr DataKey GIFTCODE{"giftcode", DataKey::Text, DataKey::Server};  // by gift-code row id
inline constexpr DataKey GUIDE{"guide", DataKey::Text, DataKey::Server};
// This key and the next differ by one letter in name and text, but this one is Text and the next
// is Int. Mixed up, a time would be read as a count.
inline constexpr DataKey ReceivedFreeGifTime{"receivedfreegifttime", DataKey::Text, DataKey::Server};
inline constexpr DataKey ReceivedFreeGifTimes{"receivedfreegifttimes", DataKey::Int, DataKey::Server};
inline constexpr DataKey LASTLOGINTIME{"lastlogintime", DataKey::Text, DataKey::Server};
inline constexpr DataKey LASTRECHARGETIME{"lastrechargetime", DataKey::Text, DataKey::Server};
inline constexpr DataKey FirstLoginTime{"firstlogintime", DataKey::Text, DataKey::Server};
inline constexpr DataKey MAINTASKNUM{"maintasknum", DataKey::Int, DataKey::Server};           // by task id
inline constexpr DataKey MAINTASKRECEVED{"maintaskreceved", DataKey::Int, DataKey::Server};   // by task id
inline constexpr DataKey HOTELPROFITTIME{"hotelprofittime", DataKey::Text, DataKey::Server};  // by hotel id
// Unlike most texts this one has capitals, and lookups respect case: "guideitem" finds nothing.
inline constexpr DataKey GuideItem{"GuideItem", DataKey::Int, DataKey::Server};  // by guide event parameter
inline constexpr DataKey ENERGY{"energy", DataKey::Int, DataKey::Server};
inline constexpr DataKey ENERGYUPDATETIME{"energyupdatetime", DataKey::Text, DataKey::Server};
inline constexpr DataKey UNLIMITEDENERGYENDTIME{"unlimitedenergyendtime", DataKey::Text, DataKey::Server};
inline constexpr DataKey WaiterDressed{"waiterdressed", DataKey::Int, DataKey::Local};
inline constexpr DataKey ReceptionistDressed{"receptionistdressed", DataKey::Int, DataKey::Local};
inline constexpr DataKey WATCHADREFRESHTime{"watchadrefreshtime", DataKey::Text, DataKey::Local};
inline constexpr DataKey WATCHADPROGRESS{"watchadprogress", DataKey::Int, DataKey::Local};
inline constexpr DataKey WatchAdCicleNum{"watchadciclenum", DataKey::Int, DataKey::Server};
// The sub-keys of a Local key are Local too, because SaveAsDeclared goes by the scope of the key
// they belong to.
inline constexpr DataKey LEVELITEMUSETIME{"levelitemusetime", DataKey::Text, DataKey::Local};  // by item id
// A window name may itself hold '_', since only the first one counts: "TodayComplate_A_B" still
// belongs to "TodayComplate".
inline constexpr DataKey TodayComplate{"TodayComplate", DataKey::Text, DataKey::Local};        // by window name
inline constexpr DataKey CurEixtComplate{"cureixtcomplate", DataKey::Int, DataKey::Local};     // by window name
inline constexpr DataKey OneYuanRlive{"oneYuanRelive", DataKey::Int, DataKey::Server};
inline constexpr DataKey ZuanShiRlive{"zuanshirelive", DataKey::Int, DataKey::Server};
inline constexpr DataKey AdUpGrade{"adupgrade", DataKey::Int, DataKey::Server};
inline constexpr DataKey GiftBagBuyStatus{"GiftBagBuyStatus", DataKey::Int, DataKey::Local};        // by offer name
inline constexpr DataKey GiftBagEndTime{"GiftBagEndTime", DataKey::Text, DataKey::Local};           // by offer name
inline constexpr DataKey GiftBagUnLockStatus{"giftbagunlockstatus", DataKey::Int, DataKey::Local};  // by offer name
inline constexpr DataKey GiftBagOpenIndex{"giftbagopenindex", DataKey::Int, DataKey::Local};
inline constexpr DataKey GiftBagNewOpenIds{"giftbagnewopenids", DataKey::Text, DataKey::Local};
inline constexpr DataKey GiftBagGroupId{"giftbaggroupid", DataKey::Int, DataKey::Local};
inline constexpr DataKey TotalConsumRMB{"TotalConsumRMB", DataKey::Int, DataKey::Server};
// Here too a final letter parts an Int key from the Text key that follows.
inline constexpr DataKey TodayLookAdGetDoubleTimes{"TodayLookAdGetDoubleTimes", DataKey::Int, DataKey::Local};
inline constexpr DataKey TodayLookAdGetDoubleTime{"TodayLookAdGetDoubleTime", DataKey::Text, DataKey::Local};
inline constexpr DataKey FirstRecharge{"firstrecharge", DataKey::Int, DataKey::Local};  // by store row id
inline constexpr DataKey BackGroundTime{"backgroundtime", DataKey::Text, DataKey::Local};
inline constexpr DataKey WatchAdNum{"watchadnum", DataKey::Int, DataKey::Local};
inline constexpr DataKey SystemWinShow{"systemwinshow", DataKey::Int, DataKey::Local};
inline constexpr DataKey SavingPotEndTime{"savingpotendtime", DataKey::Text, DataKey::Server};
inline constexpr DataKey SavingPotNextTime{"savingpotnexttime", DataKey::Text, DataKey::Server};
inline constexpr DataKey SavingPotNum{"savingpotnum", DataKey::Int, DataKey::Server};
inline constexpr DataKey SavingPotIsBuy{"savingpotisbuy", DataKey::Int, DataKey::Server};
inline constexpr DataKey TodayTaskNextTime{"todaytasknexttime", DataKey::Text, DataKey::Server};
inline constexpr DataKey TodayTaskIds{"todaytaskids", DataKey::Text, DataKey::Server};
inline constexpr DataKey TodayTaskDayReward{"todaytaskdayreward", DataKey::Int, DataKey::Server};
inline constexpr DataKey BattlePassLv{"battlepasslv", DataKey::Int, DataKey::Server};
// Text, unlike BattlePassLv, and so to be read with GetStringData. The same goes for the next key.
inline constexpr DataKey BattlePassFreeGetLv{"battlepassfreegetlv", DataKey::Text, DataKey::Server};
inline constexpr DataKey BattlePassGoldGetLv{"battlepassgoldgetlv", DataKey::Text, DataKey::Server};
inline constexpr DataKey BattlePassId{"battlepassid", DataKey::Int, DataKey::Server};
// The spelling "battel" is part of the stored text; correcting it would leave existing values
// behind.
inline constexpr DataKey BattlePassEndTime{"battelpassendtime", DataKey::Text, DataKey::Server};
inline constexpr DataKey BattlePassScore{"battlepassscore", DataKey::Int, DataKey::Server};
inline constexpr DataKey BattlePassHasBuy{"battlepasshasbuy", DataKey::Int, DataKey::Server};
inline constexpr DataKey LevelFailNum{"levelfailnum", DataKey::Int, DataKey::Server};  // by hotel id
inline constexpr DataKey ComeBackStatus{"comebackstatus", DataKey::Int, DataKey::Server};
// Local between Server neighbours: saving it alone stamps nothing.
inline constexpr DataKey LastFightResult{"lastfightresult", DataKey::Int, DataKey::Local};
inline constexpr DataKey ComeBackPassLevelNum{"comebackpasslevelnum", DataKey::Int, DataKey::Server};
inline constexpr DataKey LastOfflineTime{"lastofflinetime", DataKey::Text, DataKey::Server};
// The two values lie under "comebackrecievdstatus_1" and "comebackrecievdstatus_2".
inline constexpr DataKey ComeBackRecievdStatus{"comebackrecievdstatus", DataKey::Int, DataKey::Server};  // by 1 or 2
inline constexpr DataKey LeagueEndTime{"leagueendtime", DataKey::Text, DataKey::Server};
inline constexpr DataKey LeagueTicketsReceved{"leagueticketsreceved", DataKey::Int, DataKey::Server};
// Text, whereas LeagueRank below is an Int.
inline constexpr DataKey LeagueScoreRank{"leaguescorerank", DataKey::Text, DataKey::Server};
inline constexpr DataKey LeagueRank{"leaguerank", DataKey::Int, DataKey::Server};
inline constexpr DataKey LeagueRankGiftReceved{"leaguerankgiftreceved", DataKey::Int, DataKey::Server};
inline constexpr DataKey LeagueCfgId{"leaguecfgid", DataKey::Int, DataKey::Server};
inline constexpr DataKey LeagueLastRobotUpdate{"leaguelastrobotupdate", DataKey::Text, DataKey::Server};
inline constexpr DataKey LeagueLastGiftRobotUpdate{"leaguelastgiftrobotupdate", DataKey::Text, DataKey::Server};
inline constexpr DataKey LeagueTotalScore{"leaguetotalscore", DataKey::Int, DataKey::Server};
// The stored text bears no likeness to the constant's name, so a search of saved data for the name
// finds nothing.
inline constexpr DataKey LeagueRobotOnlineTimes{"lgrbolt", DataKey::Int, DataKey::Server};
inline constexpr DataKey HeadHold{"headhold", DataKey::Text, DataKey::Server};  // by head id
inline constexpr DataKey SpurLevel{"spurlevel", DataKey::Int, DataKey::Server};
inline constexpr DataKey SpurLevelTicketTime{"spurleveltickettime", DataKey::Text, DataKey::Server};

// All of the above, in the order of the save string.
std::span<const DataKey* const> GetDataKeyDic();
// By its text; null for an unknown one.
const DataKey* GetDataKey(std::string_view key);
// Asks whether the key is declared, not whether a value is saved, which is what DataUtils::HasKey
// tells. A sub-key gives false.
inline bool HasKey(std::string_view key) {
    return GetDataKey(key) != nullptr;
}

// The key that a sub-key belongs to.
inline std::string_view GetDefKey(std::string_view key) {
    // "commonitem_5" gives "commonitem". Without a '_' find returns npos and substr yields the
    // whole text, so a plain key passes through unchanged. The result is a view into the argument
    // and must not outlive its text.
    return key.substr(0, key.find('_'));
}

// The reverse of GetDefKey, for an id of any type that Format can print. The key is not checked
// against the list.
template <class Id>
std::string FormatSaveDataKey(std::string_view key, const Id& id) {
    return Format("{}_{}", key, id);
}

}  // namespace PlayerPrefsKey
}  // namespace bellhop
