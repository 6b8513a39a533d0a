#pragma once

#include <string_view>
#include <vector>

#include "core/util/OrderedMap.h"

namespace bellhop {

namespace VUtils {

// A key drawn by its weight, leaving out the excluded ones; 0 when none has any weight.
int RandomInMap(const OrderedMap<int, int>& weights, const std::vector<int>& excluded = {});

void ReportShortList(std::string_view what, int index, size_t size);

}  // namespace VUtils

// A count or a balance with an amount added, kept between 0 and INT_MAX: what a save, a mail or a peer has put in
// either must not wrap it round.
int SumCounts(int held, int added);

// An entry of a list that came from a table. Past its ends the answer is neutral, with an error that names `what`.
template <class T>
T EntryOf(const std::vector<T>& list, int index, std::string_view what) {
    if (index >= 0 && index < std::ssize(list)) return list[index];
    VUtils::ReportShortList(what, index, list.size());
    return {};
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    for (const auto& entry : list) {
        if (entry == value) return true;
    }
    return false;
}

}  // namespace bellhop
