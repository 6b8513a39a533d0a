// The server's copy of the saved keys: what goes into it, when it is sent, and how it is merged at start-up.

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Json.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/net/HttpUtils.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/signin/SignComponent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/tasks/TaskConf.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/giftbags/UserPayConf.h"
#include "offers/giftcodes/GiftCodeComponent.h"
#include "offers/levelgifts/PassLevelRewardCompontent.h"
#include "offers/mail/MailCompontent.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/profile/HeadCompontent.h"
#include "progression/sidetrack/SpurReward.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop::DataUtils {
namespace {

namespace Key = PlayerPrefsKey;

// Upload, fetch and clearing share this key, and OnSyncEnd looks for the save under the same name
// in the reply's data.
constexpr std::string_view kPlayerSaveDataKey = "PlayerSaveData";

using Names = std::vector<std::string>;

// The names under which the key may have values to send.
Names NamesOf(const DataKey& key) {
    // Compares addresses, not text: a key matches when it is the very object declared in
    // PlayerPrefsKey. A copy of it would miss its branch and be sent under its bare name.
    const auto isOneOf = [&key](const auto&... keys) { return ((&key == &keys) || ...); };
    Names names;
    const auto add = [&](const auto& id) { names.push_back(Key::FormatSaveDataKey(key.key, id)); };

    if (isOneOf(Key::ComeBackRecievdStatus)) {
        add(1);
        add(2);
    } else if (isOneOf(Key::CHAPTERPROGRESS, Key::HOTELPROFITTIME, Key::LevelFailNum)) {
        // This limit applies to LevelFailNum alone. With hotels 1 to 5 and the highest level in
        // hotel 3, LevelFailNum yields names for 1 to 3, the other two keys for 1 to 5.
        const int lastReached = HotelOf(LevelCompontents::Instance().CurMaxLevel);
        for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
            if (!isOneOf(Key::LevelFailNum) || hotel.id <= lastReached) add(hotel.id);
        }
    } else if (isOneOf(Key::UpgradeItemLevel, Key::UpGradeItemTime)) {
        for (const HotelsConf& hotel : HotelsConfMgr::Instance().GetAllModel()) {
            for (const auto* row : UpgradeCompontents::Instance().GetUpgradeInstallationConf(hotel.id)) add(row->id);
        }
    } else if (isOneOf(Key::GuideItem)) {
        for (const auto& [id, count] : ItemComponent::Instance().items) add(id);
    } else if (isOneOf(Key::LEVELITEMUSETIME)) {
        for (const ItemConf& item : ItemConfMgr::Instance().GetAllModel()) {
            if (item.IsInMinutes()) add(item.id);
        }
    } else if (isOneOf(Key::GIFTCODE)) {
        for (const GiftCodeConf& code : GiftCodeConfMgr::Instance().GetAllModel()) add(code.id);
    } else if (isOneOf(Key::MAINTASKNUM, Key::MAINTASKRECEVED)) {
        for (const TaskConf& task : TaskConfMgr::Instance().GetAllModel()) add(task.id);
    } else if (isOneOf(Key::GiftBagBuyStatus, Key::GiftBagUnLockStatus, Key::GiftBagEndTime)) {
        // An offer's variants share its name, and so its keys.
        for (const UserPayConf& offer : UserPayConfMgr::Instance().GetAllModel()) {
            if (!Contains(names, Key::FormatSaveDataKey(key.key, offer.name))) add(offer.name);
        }
    } else if (!isOneOf(Key::HeadHold)) {
        // HeadHold gets no name, so it adds nothing to the upload.
        names.emplace_back(key.key);
    }
    return names;
}

// What is sent for a name that the device holds; nothing leaves it out.
std::optional<std::string> ValueOf(const DataKey& key, const std::string& name) {
    // The stored text of a gift code is not sent: a non-empty one goes out as 1, an empty one is
    // left out.
    if (&key == &Key::GIFTCODE) return GetStringData(name).empty() ? std::nullopt : std::optional("1");
    if (&key == &Key::GuideItem || &key == &Key::GiftBagBuyStatus || &key == &Key::GiftBagUnLockStatus) return "1";
    if (key.localSaveType == DataKey::Text) return GetStringData(name);
    const int value = GetIntData(name);
    // A stored upgrade level of 0 goes out as 1; a level of 3 stays 3.
    return std::to_string(&key == &Key::UpgradeItemLevel && value == 0 ? 1 : value);
}

// Appends entries that each open with a bar, so saveString must already hold its first entry. Item
// counts come from ItemComponent's memory, not from the saved keys, and an item with a count below
// 1 is omitted.
void AddUpLoadData(std::string& saveString, const DataKey& key) {
    if (&key == &Key::CommonItem) {
        for (const auto& [id, count] : ItemComponent::Instance().items) {
            if (count >= 1) saveString += Format("|{};{}", Key::FormatSaveDataKey(key.key, id), count);
        }
        return;
    }
    for (const std::string& name : NamesOf(key)) {
        // A name the device has not stored is skipped, so that no default value is sent in its
        // place.
        if (const auto value = HasKey(name) ? ValueOf(key, name) : std::nullopt)
            saveString += Format("|{};{}", name, *value);
    }
}

// Text that is not a number counts as 0, so a device with an unreadable stamp does not outrank a
// copy stamped 0 or later.
int64_t StampOf(std::string_view text) {
    return TryParse<int64_t>(text).value_or(0);
}

// The stamp comes first, so a copy that is older than this device's keys changes nothing.
void Merge(std::string_view saveString) {
    for (const std::string_view entry : Split(saveString, '|')) {
        const std::vector<std::string_view> parts = Split(entry, ';');
        if (parts.size() < 2) continue;
        if (parts[0] == kDataSaveTimeKey) {
            // Equal stamps still merge: with 200 on this device, a copy stamped 150 is dropped and
            // one stamped 200 is taken over.
            if (StampOf(GetStringData(kDataSaveTimeKey)) > StampOf(parts[1])) return;
        } else if (const DataKey* key = Key::GetDataKey(Key::GetDefKey(parts[0]))) {
            // GetDefKey leads from the full name to the declared key, which decides how the value
            // is saved; the value itself goes under the full name. A name without a declared key
            // is ignored.
            SaveAsDeclared(*key, parts[0], parts[1], false);
        }
    }
}

}  // namespace

void InitDataVersion() {
    SaveData(Key::ACCOUNT, PlayerBaseData::Instance().RoleId());
}

// The answer goes to OnSyncEnd, which merges it and then dispatches OnPlayerDataUpdated; code that
// needs the merged keys has to wait for that event.
void SyncServerData() {
    HttpUtils::Instance().GetData(PlayerBaseData::Instance().RoleId(), kPlayerSaveDataKey, &OnSyncEnd);
}

void OnSyncEnd(bool result, const std::string& reply) {
    // An unreadable reply is a failure. Taken for "no save", it would let a fresh device overwrite the copy.
    const Json record = Json::Parse(reply).value_or(Json());
    const Json& code = record["code"];
    const Json& data = record["data"];
    const Json& saved = data[kPlayerSaveDataKey];
    const bool accepted = code == Json("0") || code == Json(0);
    // Code 0 with nothing under the key is readable and means there is no save; code 0 with a
    // string as data is unreadable. Another code is readable too: nothing is merged, yet the event
    // reports true.
    const bool readable =
        (code.IsString() || code.IsInt()) && (!accepted || (!data.IsString() && (saved.IsNull() || saved.IsString())));
    if (!result || !readable) {
        if (result) Log::Warning("The game-data server's reply of {} bytes cannot be read", reply.size());
        return EvtManager::Instance().DispatchEvent(EvtName::OnPlayerDataUpdated, {false});
    }
    const std::string saveString = saved.AsString();
    if (accepted) {
        VLogger::Log("取得服务器数据：" + saveString);
        Merge(saveString);
    }
    // Dispatched after the merge, so that listeners reading saved keys find the merged values.
    EvtManager::Instance().DispatchEvent(EvtName::OnPlayerDataUpdated, {true, saveString});
}

void InitCompontentsData() {
    // SaveChangedToServer sends nothing until this flag is set.
    SetDataAsyncEnd(true);
    HeadCompontent::Instance().InitData();
    PlayerBaseData::Instance().InitData();
    LevelCompontents::Instance().InitData();
    WinStreakComponent::Instance().InitData();
    ItemComponent::Instance().InitData();
    SignComponent::Instance().InitData();
    DressedCompontents::Instance().InitData();
    SavingPotComponent::Instance().InitData();
    GuideCompontent::Instance().InitData();
    TaskComponent::Instance().InitData();
    PassLevelRewardCompontent::Instance().InitData();
    BattlePassCompontent::Instance().InitData();
    GiftBagCompontent::Instance().InitData();
    ComeBackCompontent::Instance().InitData();
    LeagueCompontent::Instance().InitData();
    GlobCompontents::Instance().InitData();
    MailCompontent::Instance().InitData();
    // Once every feature has loaded: what a side level's win left owed when the game ended.
    SpurReward::Grant();
    // Last, so that the features have seen when the previous run ended.
    SaveData(Key::LastOfflineTime, TimeUtils::GetCurTimeForString());
    DataCollectMgr::Instance().CollectStep(DataCollectKey::TongBuShuJu);
}

// Builds the string that Merge takes apart: bars between entries, a semicolon between name and
// value. The stamp has to lead, because Merge must compare it before writing a key. With
// includeLocal, keys outside the Server scope go in too.
std::string GetUpLoadData(bool includeLocal) {
    std::string saveString = Format("{};{}", kDataSaveTimeKey, GetStringData(kDataSaveTimeKey));
    for (const DataKey* key : Key::GetDataKeyDic()) {
        if (includeLocal || key->scope == DataKey::Server) AddUpLoadData(saveString, *key);
    }
    return saveString;
}

void SaveChangedToServer() {
    if (!IsDataAsyncEnd() || LevelCompontents::Instance().curLevel == kFirstLevel) return;
    HttpUtils::Instance().SaveData(kPlayerSaveDataKey, GetUpLoadData(false));
}

// Replaces the copy with a stamp and no keys, so merging it later writes nothing. At a clock time
// of 1000 the stamp is 1100, ahead of stamps made in the next 100 seconds.
void ClearData(Callback<bool> done) {
    constexpr int kSecondsAhead = 100;
    const std::string stampOnly = Format("{};{}", kDataSaveTimeKey, TimeUtils::GetCurTimeStamp() + kSecondsAhead);
    HttpUtils::Instance().SaveData(kPlayerSaveDataKey, stampOnly, std::move(done));
}

}  // namespace bellhop::DataUtils
