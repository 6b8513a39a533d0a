/*
 * Draws keys by weight, logs list indexes that miss, and adds counts without wrapping.
 */
#include "core/util/VUtils.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"

namespace bellhop::VUtils {

int RandomInMap(const OrderedMap<int, int>& weights, const std::vector<int>& excluded) {
    int total = 0;
    for (const auto& [key, weight] : weights) total += Contains(excluded, key) ? 0 : weight;
    // With weights 5:2 and 7:3 the total is 5: a draw of 0 or 1 picks key 5, and 2 to 4 pick key
    // 7.
    int left = Random::Range(0, total);
    for (const auto& [key, weight] : weights) {
        if (!Contains(excluded, key) && (left -= weight) < 0) return key;
    }
    return 0;
}

void ReportShortList(std::string_view what, int index, size_t size) {
    Log::Error("{} has {} entries, and no entry {}", what, size, index);
}

}  // namespace bellhop::VUtils

namespace bellhop {

int SumCounts(int held, int added) {
    // The sum needs 64 bits, as two large ints overflow before the clamp could act.
    return static_cast<int>(std::clamp<int64_t>(int64_t{held} + added, 0, INT_MAX));
}

}  // namespace bellhop
