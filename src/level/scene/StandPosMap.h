#pragma once

#include <span>

#include "engine/base/Parse.h"
#include "engine/scene/Component.h"

namespace bellhop {

enum class StandDir { None, Left, Right };

constexpr auto EnumNames(StandDir) {
    using enum StandDir;
    return std::to_array<EnumName<StandDir>>({{None, "None"}, {Left, "Left"}, {Right, "Right"}});
}

// A place where an actor stands, queues or turns.
struct StandPosData {
    void Describe(Fields& fields);

    int index = 0;  // its position in the map's list
    Vec2 selfVec;
    int renderOrder = 0;
    StandDir dir = StandDir::None;
    std::vector<int> adjacent;  // where one can walk to from here
    std::string guestAni;       // clips to play on reaching it
    std::string waiterAni;
};

// The graph over which everything in a scene walks or drives.
class StandPosMap final : public Component {
public:
    void Describe(Fields& fields) override;

    // Null, with an error, for a node that the scene lacks.
    const StandPosData* GetPosData(int index) const;
    Vec2 GetPosByIndex(int index) const;
    // The shortest chain of nodes, both ends included and never fewer than two. Of equal chains the last found wins,
    // and an end that cannot be reached is walked to in a straight line.
    std::vector<int> GetMovePosList(int start, int end) const;
    float GetPathDis(std::span<const int> path) const;
    static void LogPath(std::span<const int> path);

private:
    struct Search;
    void GetChildPath(Search& search, int node, float length) const;

    std::vector<StandPosData> standePosDatas;
};

}  // namespace bellhop
