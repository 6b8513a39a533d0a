/*
 * Holds the graph of places in a scene and finds routes over it by a depth-first search that drops
 * chains longer than the best one. Describe checks the nodes as they are read, which lets the
 * search index the list without further tests.
 */
#include "level/scene/StandPosMap.h"

#include <limits>

#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"

namespace bellhop {

// The state of one search, shared by all its recursive calls. The infinite bestLength lets the
// first chain that arrives win.
struct StandPosMap::Search {
    int end;
    std::vector<int> chain;
    std::vector<int> best;
    float bestLength = std::numeric_limits<float>::infinity();
};

void StandPosData::Describe(Fields& fields) {
    fields("index", index);
    fields("selfVec", selfVec);
    fields("renderOrder", renderOrder);
    fields("dir", dir);
    fields("adjacent", adjacent);
    fields("guestAni", guestAni);
    fields("waiterAni", waiterAni);
}

void StandPosMap::Describe(Fields& fields) {
    fields.Records("node", standePosDatas);
    if (!fields.Source()) return;
    for (int i = 0; const StandPosData& node : standePosDatas) {
        // GetPosData uses the index as a position in the list, so the two must agree.
        if (node.index != i++) fields.Source()->Fail(Format("node {} is out of its place in the list", node.index));
        for (int next : node.adjacent) {
            if (next < 0 || next >= std::ssize(standePosDatas))
                fields.Source()->Fail(Format("node {} leads to node {}, which does not exist", node.index, next));
        }
    }
}

const StandPosData* StandPosMap::GetPosData(int index) const {
    if (index >= 0 && index < std::ssize(standePosDatas)) return &standePosDatas[index];
    Log::Error("{} has no node {}", GetObject()->Name(), index);
    return nullptr;
}

Vec2 StandPosMap::GetPosByIndex(int index) const {
    const StandPosData* node = GetPosData(index);
    return node ? node->selfVec : Vec2{};
}

std::vector<int> StandPosMap::GetMovePosList(int start, int end) const {
    // An unknown end keeps the walker at the start, while an unknown start puts the whole path on
    // the end.
    if (!GetPosData(end) || start == end) return {start, start};
    if (!GetPosData(start)) return {end, end};
    // The preset {start, end} is what comes back when no chain arrives.
    Search search{.end = end, .chain = {}, .best = {start, end}};
    GetChildPath(search, start, 0);
    return search.best;
}

// Tries every chain without a loop, but gives one up as soon as it is longer than the best so far.
void StandPosMap::GetChildPath(Search& search, int node, float length) const {
    search.chain.push_back(node);
    const StandPosData& here = standePosDatas[node];
    for (int next : here.adjacent) {
        const float further = length + Distance(here.selfVec, standePosDatas[next].selfVec);
        if (next == search.end) {
            if (further <= search.bestLength) {
                search.bestLength = further;
                search.best = search.chain;
                search.best.push_back(next);
            }
            // No detour through another neighbour is shorter than the straight edge to the end, so
            // the remaining ones need no visit.
            break;
        }
        if (further <= search.bestLength && !Contains(search.chain, next)) GetChildPath(search, next, further);
    }
    // Restores the caller's chain before it tries its next neighbour.
    search.chain.pop_back();
}

float StandPosMap::GetPathDis(std::span<const int> path) const {
    float length = 0;
    // Sums neighbouring pairs: {2, 5, 7} gives 2 to 5 plus 5 to 7. Fewer than two nodes give 0.
    for (size_t i = 1; i < path.size(); ++i) length += Distance(GetPosByIndex(path[i - 1]), GetPosByIndex(path[i]));
    return length;
}

void StandPosMap::LogPath(std::span<const int> path) {
    std::string line = "选中的路线为：";
    for (int node : path) line += Format(">{}", node);
    VLogger::Log(line);
}

}  // namespace bellhop
