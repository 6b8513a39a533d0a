/*
 * Turns the text of a row into numbers or texts on demand and gives named access to them. The
 * number getters come down to Group or Floats, which parse a row at its first use and keep the
 * result in a map by row id. Texts splits its row again at each call.
 */
#include "core/tables/GlobalConfMgr.h"

#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/guests/GuestPatience.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {
namespace {

// Extends the kept list itself, so a short row is logged once and later reads of as many values
// find it long enough.
template <class T>
const std::vector<T>& Padded(std::vector<T>& list, size_t atLeast, int id) {
    if (list.size() < atLeast) {
        Log::Error("table global, row {}: {} values, where {} are needed", id, list.size(), atLeast);
        list.resize(atLeast);
    }
    return list;
}

}  // namespace

const std::string& GlobalConfMgr::Param(int id) {
    // Static, because callers get a reference that must outlive the call.
    static const std::string kNone;
    const GlobalConf* row = GetModel(id);
    if (!row) Log::Error("table global has no row {}", id);
    return row ? row->param : kNone;
}

std::vector<std::vector<int>>& GlobalConfMgr::Groups(int id, char between) {
    // The key is the id alone, so the separator of the first read decides the parse; a row must be
    // read with the same one everywhere.
    const auto [row, added] = intRows.try_emplace(id);
    if (added) row->second = StringUtils::ConvertStrToDBKey_ListInt(Param(id), between);
    return row->second;
}

GlobalConfMgr::IntList GlobalConfMgr::Group(int id, char between, int position, size_t atLeast) {
    // Eight zeros are all that a missing group can supply, so atLeast must not exceed 8.
    static const std::vector<int> kZeros(8);
    static const std::vector<int> kNone;
    auto& groups = Groups(id, between);
    if (position >= 0 && position < std::ssize(groups)) return Padded(groups[position], atLeast, id);
    // A missing first group is no error when the caller asks for no minimum.
    if (position != 0 || atLeast > 0) Log::Error("table global, row {}: there is no group {}", id, position);
    return atLeast > 0 ? kZeros : kNone;
}

int GlobalConfMgr::Int(int id, int index) {
    IntList list = Ints(id);
    return index >= 0 && index < std::ssize(list) ? list[index]
                                                  : EntryOf(list, index, Format("table global, row {}", id));
}

const std::vector<float>& GlobalConfMgr::Floats(int id, size_t atLeast) {
    const auto [row, added] = floatRows.try_emplace(id);
    if (added) row->second = StringUtils::ConvertStrToFloatList(Param(id));
    return Padded(row->second, atLeast, id);
}

std::vector<std::string> GlobalConfMgr::Texts(int id, char separator) {
    return StringUtils::ConvertStrToStringList(Param(id), separator);
}

float GlobalConfMgr::RandomWithin(int id) {
    return Random::Range(Floats(id, 2)[0], Floats(id, 2)[1]);
}

float GlobalConfMgr::GetCharacterSpeed(ActorType actorType) {
    return Floats(1003, 2)[actorType == ActorType::Receptionist ? 1 : 0];
}

int GlobalConfMgr::GetPatienceGold(WaitType waitType) {
    return waitType == WaitType::Yellow ? Int(1009, 0) : waitType == WaitType::Red ? Int(1009, 1) : 0;
}

int GlobalConfMgr::GetTargetUnlockLevel(TargetTpye target) {
    switch (target) {
        case TargetTpye::Like: return Int(1021, 0);
        case TargetTpye::Smile: return Int(1021, 1);
        case TargetTpye::MatchKey: return Int(1021, 2);
        default: return 0;
    }
}

bool GlobalConfMgr::CheckNoDoubleGoldLevel(int level) {
    for (std::vector<int>& range : Groups(1020, '|')) {
        // Both ends count: with 5,8|12,15 level 8 gives true and level 9 false. The padding comes
        // first in the condition, so range[1] exists even when the row gave a single number.
        if (level >= Padded(range, 2, 1020)[0] && level <= range[1]) return true;
    }
    return false;
}

const std::map<std::string, std::vector<int>, std::less<>>& GlobalConfMgr::NotAutoWinWithLevel() {
    if (!notAutoWinWithLevel) {
        notAutoWinWithLevel.emplace();
        for (const std::string& group : Texts(1039, '|')) {
            // A group is a name, a space and numbers: "abc 3 7" gives abc the numbers 3 and 7.
            // Without a space the whole group is the name, and a repeated name keeps its last
            // numbers.
            const size_t space = group.find(' ');
            (*notAutoWinWithLevel)[group.substr(0, space)] =
                StringUtils::ConvertStrToIntList(space == group.npos ? "" : group.substr(space + 1), ' ');
        }
    }
    return *notAutoWinWithLevel;
}

bool GlobalConfMgr::NotShowLevelDataWin(int level) {
    return Contains(Ints(1041), level);
}

bool GlobalConfMgr::NotShowTargetWin(int level) {
    return Contains(Ints(1040), level);
}

DateTime GlobalConfMgr::CycleActivityStartDay() {
    return TimeUtils::StringToDateTime(Param(1054));
}

const std::vector<int>* GlobalConfMgr::GetCurFreeGiftCfg(int idx) {
    // The range is tested first, because Group would log an index past the end as an error. The
    // pointer leads into the kept row, so the caller does not own it.
    return idx >= 0 && idx < std::ssize(Groups(1056, '|')) ? &Group(1056, '|', idx, 2) : nullptr;
}

float GlobalConfMgr::GetGuestAniTime(std::string_view aniName) {
    // An unknown name takes -1 and answers 0 without reading the row.
    const int index = aniName == "happy" ? 0 : aniName == "angry" ? 1 : aniName == "get" ? 2 : -1;
    return index >= 0 ? Floats(1015, 3)[index] : 0;
}

}  // namespace bellhop
