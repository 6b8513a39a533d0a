/*
 * Checks which objects a point hits, who hears a press, release or click, and how a scroll view
 * moves its content. A listener component appends its events to a shared string, and reading that
 * string empties it. The scroll tests build on the same fixture with a 2000-high content in a
 * 400-high view, so the scroll position rests between 0 and 1600. Motion after a release needs
 * frames to play out.
 */
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScrollView.h"
#include "support/CanvasTest.h"

namespace bellhop {
namespace {

std::string heard;

struct Listener final : Component, PressHandler, ClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += GetObject()->Name() + ".down "; }
    void OnPointerUp(const PointerEvent&) override { heard += GetObject()->Name() + ".up "; }
    void OnPointerClick(const PointerEvent&) override { heard += GetObject()->Name() + ".click "; }
};

class PointerTest : public CanvasTest {
protected:
    PointerTest() { ComponentTypes::Register<Listener>(); }

    static std::string Heard() { return std::exchange(heard, {}); }
    static std::string HitsAt(Vec2 point) {
        std::string names;
        for (const Object* hit : Pointer::Raycast(Canvas::ToScreen() * point)) names += hit->Name() + " ";
        return names;
    }
};

TEST_F(PointerTest, ARaycastListsWhatTakesTouchesTopFirst) {
    Make(R"(<Empty4Raycast name="back" stretch="0"><Image name="child" size="100 100" raycast="true"/></Empty4Raycast>
            <Image name="picture" size="100 100"/>
            <Empty4Raycast name="hidden" size="100 100" active="false"/>
            <Empty4Raycast name="disabled" size="100 100" enabled="false"/>
            <Empty4Raycast name="flat" size="100 100" scale="0"/>
            <CanvasGroup name="ghost" blocksRaycasts="false"><Empty4Raycast name="within" size="100 100"/></CanvasGroup>
            <RectMask name="mask" size="20 20"><Empty4Raycast name="masked" size="100 100"/></RectMask>
            <Empty4Raycast name="turned" size="200 10" pivot="left" rotate="90" scale="-1 1"/>)");
    // The picture does not ask for raycasts, and the inactive, disabled, flattened and
    // non-blocking ones drop out. The turned one reaches from 0 down to -200 and so misses this
    // point, as it is mirrored before it is rotated.
    EXPECT_EQ(HitsAt({0, 5}), "masked child back ");
    // The mask ends at 10, so what it clips cannot be hit here, although its own size reaches 50.
    EXPECT_EQ(HitsAt({30, 0}), "child back ");
    EXPECT_EQ(HitsAt({0, -150}), "turned back ");
}

TEST_F(PointerTest, TheReleaseGoesToWhatWasPressedAndClicksOnlyThere) {
    Make(R"(<Listener name="a" at="-200 0"><Empty4Raycast name="face" size="100 100"/></Listener>
            <Listener name="b" at="200 0" size="100 100"><Empty4Raycast/></Listener>)");
    Tap({-200, 0});
    // The touch lands on the child, and the events go up to the listener above it.
    EXPECT_EQ(Heard(), "a.down a.up a.click ");

    Press({-200, 0});
    Release({200, 0});
    // b hears nothing: the release belongs to what was pressed, and without the same target there
    // is no click.
    EXPECT_EQ(Heard(), "a.down a.up ");

    Press({-200, 0}, 1);
    Press({200, 0}, 2);
    Release({-200, 0}, 1);
    Get("b").Destroy();
    RunFrames(1);
    Release({200, 0}, 2);
    // Each finger keeps its own target. The one pressed by the second finger is gone by its
    // release, which then reaches nobody.
    EXPECT_EQ(Heard(), "a.down b.down a.up a.click ");
}

class ScrollTest : public PointerTest {
protected:
    // The base constructor has already registered the listener type that this XML uses.
    ScrollTest() {
        Make(R"(<ScrollView name="s" size="400 400" viewport="view" content="view/content">
                  <Empty4Raycast name="view" stretch="0" pivot="top-left"><RectMask/>
                    <Listener name="content" size="400 2000" anchor="top-left" pivot="top-left"><Empty4Raycast/></Listener>
                  </Empty4Raycast>
                </ScrollView>)");
    }
    float Scrolled() { return Get("s/view/content").LocalPosition().y; }
};

TEST_F(ScrollTest, ADragFollowsTheFingerCancelsTheClickAndCoasts) {
    Press({0, -150});
    for (int step = 1; step <= 5; ++step) Move({step * 5.0f, -150 + step * 20.0f});
    // Five steps of 20 move the content by 100. The 25 sideways are ignored.
    EXPECT_NEAR(Scrolled(), 100, 0.01);
    EXPECT_EQ(Get("s/view/content").LocalPosition().x, 0);
    Release({25, -50});
    // The drag takes the click away, but the pressed object still gets its release.
    EXPECT_EQ(Heard(), "content.down content.up ");
    RunSeconds(3);
    const float rest = Scrolled();
    EXPECT_GT(rest, 200);
    RunFrames(1);
    // Coasting must come to a full stop and not creep on by ever smaller amounts.
    EXPECT_EQ(Scrolled(), rest);
}

TEST_F(ScrollTest, ContentSpringsBackFromEitherEnd) {
    Press({0, 150});
    Move({0, 50});
    EXPECT_LT(Scrolled(), 0);
    Release({0, 50});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);

    Get("s/view/content").SetLocalPosition({0, 1900});
    RunSeconds(1);
    // The lower end is 2000 - 400 = 1600. Content shorter than the view, as below, has no range
    // and returns to 0.
    EXPECT_EQ(Scrolled(), 1600);
    Get("s/view/content").SetSize({400, 100});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, TheWheelAndCodeBothReportAChange) {
    int changes = 0;
    Get<ScrollView>("s").onValueChanged.Add([&] { ++changes; });
    // The wheel acts on what lies under the pointer, so the pointer is moved there first.
    Move({0, 0});
    Input::Scroll(-100);
    RunFrames(5);
    EXPECT_EQ(Scrolled(), 1600);
    Get("s/view/content").SetLocalPosition({0, 300});
    RunFrames(5);
    // One report for each change, not one for each of the ten frames.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace bellhop
