/*
 * Checks the places and sizes that layout groups give their children, in canvas units with y
 * upwards. Each test builds a group from XML, and two of them change it and allow a single frame
 * for the new layout to settle.
 */
#include "engine/widgets/Text.h"
#include "support/CanvasTest.h"

namespace bellhop {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowClosesUpAroundHiddenAndDestroyedChildren) {
    Make(R"(<HorizontalLayoutGroup name="row" size="1000 100" spacing="20 0">
              <Object name="a" size="100 40"/><Object name="b" size="50 40"/>
              <Object name="c" size="200 80" pivot="top-left"/>
            </HorizontalLayoutGroup>)");
    // The row is 100 + 50 + 200 + 2 * 20 = 390 wide and centred, so it begins at -195 and a is
    // centred at -145. c is placed by its top left corner, at -5.
    EXPECT_EQ(Get("row/a").LocalPosition(), (Vec2{-145, 0}));
    EXPECT_EQ(Get("row/c").LocalPosition(), (Vec2{-5, 40}));
    Get("row/b").SetActive(false);
    Get("row/a").Destroy();
    RunFrames(1);
    EXPECT_EQ(Get("row/c").LocalPosition(), (Vec2{-100, 40}));
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheAlignedCorner) {
    Make(R"(<LayoutGroup name="grid" size="400 400" columns="2" spacing="10 20" padding="5 8" align="0 1">
              <Each var="i" in="0 1 2"><Object name="c{i}" size="100 50"/></Each>
            </LayoutGroup>)");
    // The first cell begins at -200 + 5 and 200 - 8. The next column is 110 further and the next
    // row 70 lower.
    EXPECT_EQ(Get("grid/c1").LocalPosition(), (Vec2{-35, 167}));
    EXPECT_EQ(Get("grid/c2").LocalPosition(), (Vec2{-145, 97}));
    EXPECT_EQ(Get<LayoutGroup>("grid").PreferredSize(), (Vec2{220, 136}));
}

TEST_F(LayoutTest, NestedFittersSettleInTheFrameOfTheChange) {
    Make(R"(<VerticalLayoutGroup name="list" size="120 0" pivot="top" padding="0 10"><ContentSizeFitter height="true"/>
              <Text name="t" size="120 0" fontSize="40" lineSpacing="1" wrap="true"><ContentSizeFitter height="true"/></Text>
              <Object name="foot" size="120 30"/>
            </VerticalLayoutGroup>)");
    Get<Text>("list/t").SetText("欢迎光临铃铛酒店");
    RunFrames(1);
    // Three characters of 40 fit the width of 120, so eight take three lines: 120 + 30 + 2 * 10 =
    // 170. The text must be fitted before the list for this to hold after one frame.
    EXPECT_EQ(Get("list").Size(), (Vec2{120, 170}));
    EXPECT_EQ(Get("list/foot").LocalPosition(), (Vec2{0, -145}));
}

}  // namespace
}  // namespace bellhop
