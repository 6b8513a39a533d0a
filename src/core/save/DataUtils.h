#pragma once

#include <string>
#include <string_view>

#include "core/save/PlayerPrefsKey.h"
#include "engine/base/Callback.h"

// The one door to saved data. Writing a key of the server copy also stamps the time of the change, once the start-up
// sync is over. An absent text reads as empty; HasKey tells the two apart.
namespace bellhop::DataUtils {

inline constexpr std::string_view kDataSaveTimeKey = "DataSaveTimeKey";

int GetIntData(std::string_view key, int defvalue = 0);
std::string GetStringData(std::string_view key);
bool HasKey(std::string_view key);

void SaveData(bool saveServer, std::string_view key, int value);
void SaveData(bool saveServer, std::string_view key, std::string_view value);
void LocalSaveIntData(std::string_view key, int value);
void LocalSaveStringData(std::string_view key, std::string_view value);
void SaveDataChangeTime();
void DelayKey(std::string_view key);  // deletes it
// Wipes the device. Nothing is stamped or uploaded afterwards.
void DeleteAll();

inline int GetIntData(const DataKey& key, int defvalue = 0) {
    return GetIntData(key.key, defvalue);
}
inline std::string GetStringData(const DataKey& key) {
    return GetStringData(key.key);
}
inline bool HasKey(const DataKey& key) {
    return HasKey(key.key);
}
template <class Value>
void SaveData(const DataKey& key, const Value& value) {
    SaveData(key.scope == DataKey::Server, key.key, value);
}

// The same for the sub-key of an id.
template <class Id>
int GetIntDataWithParam(const DataKey& key, const Id& id, int defvalue = 0) {
    return GetIntData(PlayerPrefsKey::FormatSaveDataKey(key.key, id), defvalue);
}
template <class Id>
std::string GetStringData(const DataKey& key, const Id& id) {
    return GetStringData(PlayerPrefsKey::FormatSaveDataKey(key.key, id));
}
template <class Id>
bool HasKey(const DataKey& key, const Id& id) {
    return HasKey(PlayerPrefsKey::FormatSaveDataKey(key.key, id));
}
// Stores the text, or the int that it spells, as the key's type says.
void SaveAsDeclared(const DataKey& key, std::string_view fullKey, std::string_view value, bool stamp);
template <class Id, class Value>
void SaveData(const DataKey& key, const Id& id, const Value& value) {
    SaveAsDeclared(key, PlayerPrefsKey::FormatSaveDataKey(key.key, id), Format("{}", value), true);
}

// The server copy (ServerCopy.cpp).

// True from the end of the start-up sync.
bool IsDataAsyncEnd();
void SetDataAsyncEnd(bool ended);
void InitDataVersion();
// Fetches and merges the copy, then announces "OnPlayerDataUpdated".
void SyncServerData();
void OnSyncEnd(bool result, const std::string& reply);
// Lets every feature load its saved state.
void InitCompontentsData();
// The save string: "DataSaveTimeKey;stamp|key;value|...".
std::string GetUpLoadData(bool includeLocal);
void SaveChangedToServer();
// Replaces the server copy by one that holds nothing.
void ClearData(Callback<bool> done);

}  // namespace bellhop::DataUtils
