/*
 * Keeps the player's identity in memory and writes name, head and frame through to the saved data.
 * At login a saved name wins over the host's. InitData reads the saved values again, and head and
 * frame fall back to the first ones when nothing is saved.
 */
#include "core/save/PlayerBaseData.h"

#include "core/save/DataUtils.h"
#include "host/bridge/HostRecords.h"
#include "liveevents/league/LeagueCompontent.h"
#include "progression/profile/HeadCompontent.h"

namespace bellhop {

void PlayerBaseData::OnLogined(const LoginUserInfo& info) {
    roleId = info.userId;
    name = DataUtils::GetStringData(PlayerPrefsKey::RoleName);
    if (!name.empty()) return;
    // These two separate the entries of the server copy.
    std::string hostName = info.userName;
    // "A|b;c" becomes "Abc".
    std::erase_if(hostName, [](char c) { return c == '|' || c == ';'; });
    SetName(hostName);
}

void PlayerBaseData::InitData() {
    // An empty saved name leaves the one from the login in place.
    if (std::string saved = DataUtils::GetStringData(PlayerPrefsKey::RoleName); !saved.empty()) name = std::move(saved);
    headId = DataUtils::GetIntData(PlayerPrefsKey::RoleHead, HeadCompontent::Instance().FirstHead());
    headBoxId = DataUtils::GetIntData(PlayerPrefsKey::RoleHeadBox, HeadCompontent::Instance().FirstHeadBox());
}

void PlayerBaseData::SetName(std::string_view value) {
    name = value;
    DataUtils::SaveData(PlayerPrefsKey::RoleName, name);
}

bool PlayerBaseData::ChangeName(std::string_view newName) {
    // All of these are ASCII, so no byte of a multi-byte UTF-8 character matches.
    constexpr std::string_view kExclusiveChars = "`~!@#$%^&*()_-=+[]{}|<>,./?;:";
    if (newName.find_first_of(kExclusiveChars) != newName.npos) return false;
    for (const auto& rival : LeagueCompontent::Instance().ScoreRank) {
        // The comparison is exact: "Ann" and "ann" count as different names.
        if (rival->name == newName) return false;
    }
    SetName(newName);
    return true;
}

bool PlayerBaseData::ChangedHead(int id) {
    DataUtils::SaveData(PlayerPrefsKey::RoleHead, headId = id);
    return true;
}

bool PlayerBaseData::ChangedHeadBox(int id) {
    DataUtils::SaveData(PlayerPrefsKey::RoleHeadBox, headBoxId = id);
    return true;
}

}  // namespace bellhop
