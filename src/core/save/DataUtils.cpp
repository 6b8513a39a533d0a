/*
 * Reads and writes saved values through Prefs and stamps the time of a change to server data. The
 * SaveData overloads stamp if asked and then write the value in any case. The stamp does nothing
 * until dataAsyncEnd is set, so values written during the start-up sync leave the saved time
 * alone.
 */
#include "core/save/DataUtils.h"

#include "core/startup/GameStartConfigs.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Parse.h"
#include "engine/platform/Prefs.h"
#include "host/analytics/PyxGameSdk.h"

namespace bellhop::DataUtils {
namespace {
bool dataAsyncEnd = false;
}

bool IsDataAsyncEnd() {
    return dataAsyncEnd;
}

void SetDataAsyncEnd(bool ended) {
    dataAsyncEnd = ended;
}

int GetIntData(std::string_view key, int defvalue) {
    return Prefs::GetInt(key, defvalue);
}

std::string GetStringData(std::string_view key) {
    return Prefs::GetString(key);
}

bool HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void SaveData(bool saveServer, std::string_view key, int value) {
    if (saveServer) SaveDataChangeTime();
    LocalSaveIntData(key, value);
}

void SaveData(bool saveServer, std::string_view key, std::string_view value) {
    if (saveServer) SaveDataChangeTime();
    LocalSaveStringData(key, value);
}

void SaveAsDeclared(const DataKey& key, std::string_view fullKey, std::string_view value, bool stamp) {
    // A caller may ask for a stamp, but a Local key never gets one.
    stamp = stamp && key.scope == DataKey::Server;
    if (key.localSaveType == DataKey::Text) return SaveData(stamp, fullKey, value);
    // For an Int key "12" is stored as 12 and "abc" as 0.
    SaveData(stamp, fullKey, TryParse<int>(value).value_or(0));
}

void LocalSaveIntData(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}

void LocalSaveStringData(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}

void SaveDataChangeTime() {
    if (dataAsyncEnd) Prefs::SetString(kDataSaveTimeKey, std::to_string(TimeUtils::GetCurTimeStamp()));
}

void DelayKey(std::string_view key) {
    Prefs::DeleteKey(key);
}

void DeleteAll() {
    // The maker's reporting library keeps its user across the wipe.
    const std::string userKey = Format("YF_{0}_sdk_yf_uid", GameStartConfigs::Instance().gameId);
    // Asked for before the wipe and written back after it; an empty id leaves no key behind.
    const std::string& user = PyxGameSdk::API::getUid();
    Prefs::DeleteAll();
    // With the flag down, SaveDataChangeTime writes nothing into the wiped store.
    dataAsyncEnd = false;
    if (!user.empty()) Prefs::SetString(userKey, user);
}

}  // namespace bellhop::DataUtils
