/*
 * Draws random names without repeating an entry, by taking each pick out of a private copy of row
 * "1".
 */
#include "progression/profile/RoleNameConf.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace bellhop {

std::vector<std::string> RoleNameConfMgr::RandomNames(int count, std::string_view includes) {
    const RoleNameConf* row = GetModel("1");
    std::vector<std::string> left = row ? row->xingming : std::vector<std::string>();
    // Goes before the count check, so five entries that include this name count as four.
    std::erase(left, includes);
    if (count > std::ssize(left)) Log::Error("table rolename has {} names to give, not {}", left.size(), count);

    std::vector<std::string> names;
    while (std::ssize(names) < count && !left.empty()) {
        const auto drawn = left.begin() + Random::Range(0, static_cast<int>(left.size()));
        // Moving is harmless to the table, since the list is a copy.
        names.push_back(std::move(*drawn));
        left.erase(drawn);
    }
    return names;
}

}  // namespace bellhop
