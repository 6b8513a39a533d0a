/*
 * Builds a small map of standing points from XML and checks the list of points that leads from one
 * to another, including the fallbacks when no chain of links exists.
 */
#include "level/scene/StandPosMap.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

using StandPosMapTest = GameTest;

TEST_F(StandPosMapTest, FindsTheShortestChainOrElseAStraightLine) {
    // A diamond with a long way round, a one-way spur, and an island.
    const Object* scene = MakeFromXml(R"(<StandPosMap name="map">
        <node index="0" selfVec="0 0" adjacent="1 2 4"/>
        <node index="1" selfVec="1 1" adjacent="0 3"/>
        <node index="2" selfVec="1 -1" adjacent="0 3"/>
        <node index="3" selfVec="2 0" adjacent="1 2 5"/>
        <node index="4" selfVec="1 9" adjacent="0 3"/>
        <node index="5" selfVec="3 0"/>
        <node index="6" selfVec="9 9"/>
    </StandPosMap>)");
    const StandPosMap& map = *scene->GetComponent<StandPosMap>();
    using Path = std::vector<int>;
    // The chain through 4 has as many links as those through 1 and 2, but 4 lies far off at (1,
    // 9), so distance decides and not the number of links.
    EXPECT_EQ(map.GetMovePosList(0, 5), (Path{0, 2, 3, 5})) << "of equal chains the last found";
    EXPECT_EQ(map.GetMovePosList(3, 4), (Path{3, 2, 0, 4})) << "links lead one way";
    EXPECT_EQ(map.GetMovePosList(2, 2), (Path{2, 2}));
    EXPECT_EQ(map.GetMovePosList(0, 6), (Path{0, 6}));
    EXPECT_EQ(map.GetMovePosList(5, 0), (Path{5, 0}));
    EXPECT_EQ(TakeErrors(), 0);
    // There is no node 7, so the start is given twice and one error is logged.
    EXPECT_EQ(map.GetMovePosList(1, 7), (Path{1, 1}));
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
