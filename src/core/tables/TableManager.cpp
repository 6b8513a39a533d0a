/*
 * Hands over a table's raw rows once and in the same step indexes their positions by text key and
 * by number. Find searches just these indexes, so TakeRows has to run first.
 */
#include "core/tables/TableManager.h"

#include "core/tables/ConfigsMgr.h"
#include "core/util/VLogger.h"

namespace bellhop {
namespace {

template <class Map, class Key>
int PositionIn(const Map& map, const Key& key, std::string_view table, bool expected) {
    const auto found = map.find(key);
    if (found != map.end()) return found->second;
    if (expected) VLogger::LogWarning(Format("没有找到{}的{}", table, key));
    return -1;
}

}  // namespace

std::optional<std::vector<Cells>> TableIndex::TakeRows() {
    if (settled) return std::nullopt;
    std::optional<std::vector<Cells>> rows = TableParser::ParseNew(name);
    // A table still absent once the configs are loaded is settled too, so later lookups do not
    // search for it again.
    settled = rows || ConfigsMgr::Instance().IsLoaded();
    for (int position = 0; rows && position < std::ssize(*rows); ++position) {
        const std::string& key = (*rows)[position].Key();
        // emplace keeps the earlier entry, so a repeated key leads to its first row.
        byText.emplace(key, position);
        if (const std::optional<int> number = TryParse<int>(key)) byNumber.emplace(*number, position);
    }
    return rows;
}

int TableIndex::Find(int key, bool expected) const {
    return PositionIn(byNumber, key, name, expected);
}

int TableIndex::Find(std::string_view key, bool expected) const {
    return PositionIn(byText, key, name, expected);
}

}  // namespace bellhop
