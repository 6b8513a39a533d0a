#pragma once

#include <array>
#include <string_view>

namespace bellhop {

// The bonus lines of a won level: gold for each target counted and for each fail condition that the level carried. The
// win pays them together with the level's gold, in one frame, so that a win is never saved without them; the result
// window only shows them.
namespace ResultLines {

struct Line {
    std::string_view name;  // as in the result window's template
    int count;              // what was counted; 1 for a condition the level carried
    int gold;               // 0 for a line that earns nothing
};

// In the order of a hotel's `reward` list: Like, Smile, MatchKey, then Throw, LoseOrder, LoseGuest.
inline constexpr int kLines = 6;
inline constexpr int kCountedLines = 3;
std::array<Line, kLines> OfLevelWon();

// Gold that the result window gives: the item, and the tasks that count it.
void AddGold(int num);
// The lines, and on a hard level the whole reward a second time.
void PayForWin();

}  // namespace ResultLines
}  // namespace bellhop
