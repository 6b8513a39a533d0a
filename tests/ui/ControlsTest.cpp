/*
 * Checks single controls, each made from a small piece of XML: buttons, a scrolling list, an
 * odometer, an image and an animated figure. Taps go in as raw presses and releases, and most
 * effects appear only as frames run, so the tests run time between acting and checking. Callbacks
 * write to local counters or texts, which show how often and in what order they came.
 */
#include "engine/platform/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/UIExp.h"
#include "ui/animation/JumpingNumberTextComponent.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/controls/VButton.h"
#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

struct UiControlsTest : GameTest {
    UiControlsTest() { StartBare(); }

    template <class T>
    static T& Make(std::string_view xml) {
        // The path "." stands for the object just made, so the control must sit on the root of the
        // XML.
        return *MakeFromXml(xml, WindowMgr::Instance().PopPanel())->Require<T>(".");
    }
};

TEST_F(UiControlsTest, AButtonIgnoresDriftingTapsAndThoseWithinItsCooldown) {
    auto& button = Make<VButton>(R"(<VButton name="b" size="400 400" interval="0.5"><Empty4Raycast/></VButton>)");
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    // Returns the total number of clicks so far, not whether this tap counted.
    const auto tap = [&](float drift) {
        Input::Press(0, {640, 360});
        Input::Release(0, {640 + drift, 360});
        RunFrames(3);
        return clicks;
    };
    // A drift of 10 is too far and 9.9 is not. The third tap comes within the half second interval
    // and leaves the total at 1, while the one after 0.6 seconds brings it to 2.
    EXPECT_EQ(tap(10), 0);
    EXPECT_EQ(tap(9.9f), 1);
    EXPECT_EQ(tap(0), 1);
    RunSeconds(0.6f);
    EXPECT_EQ(button.GetObject()->LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(tap(0), 2);
}

TEST_F(UiControlsTest, OnlyWhatIsInsideThePictureCanBeTapped) {
    // Half of it hangs below the bottom edge, as the main screen's bar does while it slides in.
    auto& button = Make<VButton>(R"(<VButton name="b" size="400 400" at="0 -540"><Empty4Raycast/></VButton>)");
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    // Screen height is counted up from the bottom edge. The button is centred on that edge, so -50
    // hits its hidden half and 50 the half in view.
    const auto tap = [&](float y) {
        Input::Press(0, {640, y});
        Input::Release(0, {640, y});
        RunFrames(3);
        return clicks;
    };
    EXPECT_EQ(tap(-50), 0);
    EXPECT_EQ(tap(50), 1);
    // A dialog that comes up over it covers all of it that can be seen.
    MakeFromXml(R"(<Empty4Raycast name="mask" stretch="0"/>)", WindowMgr::Instance().PopPanel());
    // The total stays at 1 for both taps: the mask takes the upper one, and the lower one is still
    // outside the picture.
    EXPECT_EQ(tap(50), 1);
    EXPECT_EQ(tap(-50), 1);
}

TEST_F(UiControlsTest, AListKeepsCellsOnlyForWhatIsInView) {
    auto& list = Make<VScrollView>(R"(
        <VScrollView name="list" size="330 120" templeCell="view/content/cell" lineCount="3" leftSpace="10" topSpace="20" columSpace="5" rowSpace="8">
          <ScrollView viewport="view" content="view/content"/>
          <Empty4Raycast name="view" stretch="0" pivot="top-left">
            <Object name="content"><VScrollCell name="cell" size="100 50"/></Object>
          </Empty4Raycast>
        </VScrollView>)");
    bool filled = false;
    list.Init(300, [&] { filled = true; });
    // The list is not filled at once, and the callback tells when it is: not yet after 0.1
    // seconds, but by 0.6.
    RunSeconds(0.1f);
    EXPECT_FALSE(filled);
    RunSeconds(0.5f);
    EXPECT_TRUE(filled);
    // With three cells to a line, index 4 is in the second column and the second row. That gives x
    // = 10 + 100 + 5 = 115 and y = -(20 + 50 + 8) = -78.
    EXPECT_EQ(list.GetCellByIndex(4)->cacheCell->GetObject()->LocalPosition(), (Vec2{115, -78}));
    // Index 6 opens the third row, which starts at 20 + 2 * 58 = 136, below the 120 that the view
    // shows, so it has no cell.
    EXPECT_FALSE(list.GetCellByIndex(6)->cacheCell);

    // A target beyond the end must not keep the glide going.
    list.MoveToCellByTime(5000, 1);
    RunSeconds(1.2f);
    // The glide ends at the last entry, 299. The few children of the content show that the cells
    // are used again on the way.
    EXPECT_EQ(list.GetCellByIndex(299)->cacheCell->index, 299);
    EXPECT_LT(list.Require("view/content")->ChildCount(), 20);
    list.Init(2, nullptr, true);
    EXPECT_EQ(list.GetObject()->GetComponentsInChildren<VScrollCell>().size(), 2u);
}

TEST_F(UiControlsTest, TheOdometerExtendsARunningCountAndEndsOnItsDigits) {
    auto& odometer = Make<JumpingNumberTextComponent>(R"(
        <JumpingNumberTextComponent name="n" numbers="a0 a1 a2" unactiveNumbers="b0 b1 b2">
          <Each var="i" in="2 1 0" step="20 0"><Text name="a{i}" size="20 40"/><Text name="b{i}" size="20 40"/></Each>
        </JumpingNumberTextComponent>)");
    int completions = 0;
    odometer.OnComplete = [&] { ++completions; };
    odometer.Change(0, 100);
    // No frame has run since the first change, so this one lengthens a count that is still under
    // way. The two together must complete once, not twice.
    odometer.Change(100, 150);
    EXPECT_EQ(odometer.CurNumber(), 4 + 5);
    RunSeconds(2);
    std::string shown;
    for (const Text* digit : odometer.GetObject()->GetComponentsInChildren<Text>()) {
        // Digits at height 0 are the ones in view. The template makes the drum for the hundreds
        // first, so reading them in child order gives "1", "5" and "0".
        if (digit->GetObject()->LocalPosition().y == 0) shown += digit->GetText();
    }
    EXPECT_EQ(shown, "150");
    EXPECT_EQ(completions, 1);
}

TEST(Odometer, ADrumPastTheNumbersOwnDigitsShowsZero) {
    struct Case {
        int value;
        size_t place;
        std::string shown;
    };
    // Places are counted from the right, starting at 0: 54 at place 1 gives "5". A minus sign
    // takes up a place of its own, so -7 has "-" at place 1 and is padded with "0" from place 2.
    for (const Case& c : {Case{7, 0, "7"}, Case{7, 1, "0"}, Case{7, 2, "0"}, Case{54, 1, "5"}, Case{0, 1, "0"},
                          Case{100, 2, "1"}, Case{100, 1, "0"}, Case{-7, 1, "-"}, Case{-7, 2, "0"}}) {
        EXPECT_EQ(JumpingNumberTextComponent::DigitAt(c.value, c.place), c.shown) << c.value << " at " << c.place;
    }
}

TEST_F(UiControlsTest, TheLatestSpriteWinsOverOneThatIsStillLoading) {
    auto& image = Make<Image>(R"(<Image name="i"/>)");
    UIExp::setSprite(&image, "icon-gold");
    // One frame lets the first load get under way. The next two requests follow each other with no
    // frame between them, and only the last name may end up on the image.
    RunFrames(1);
    UIExp::setSprite(&image, "title-art");
    UIExp::setSprite(&image, "icon-bell");
    RunFrames(2);
    EXPECT_EQ(image.sprite->name, "icon-bell");
}

TEST_F(UiControlsTest, AClipCallsBackOnceUnlessItIsCutOffAndMayReplayItself) {
    auto& figure = Make<SpineAniHandle>(R"(<SpineAniHandle name="s"><Skeleton rig="waiter"/></SpineAniHandle>)");
    std::string calls;
    // The walk below replaces this clip before it has run, so its callback is dropped.
    figure.PlayAniByName("idle", true, [&] { calls += "cut "; });
    figure.PlayAniByName("walk", true, [&] {
        calls += "first ";
        // Playing the same clip from inside its own callback must start it afresh with the new
        // callback, and the finished one must not be called again.
        figure.PlayAniByName("walk", true, [&] { calls += "second "; });
    });
    RunSeconds(2);
    EXPECT_EQ(calls, "first second ");
    // A clip the rig lacks still cuts off what plays, and in the user interface it empties the figure too.
    figure.PlayAniByName("walk", true, [&] { calls += "lost "; });
    // The callback of the missing clip is still called, so whoever waits for it is not left
    // hanging, while that of the walk it cut off is lost.
    figure.PlayAniByName("no-such-clip", false, [&] { calls += "unknown "; });
    EXPECT_EQ(figure.GetCurAniName(), "");
    RunSeconds(2);
    EXPECT_EQ(calls, "first second unknown ");
    // Asking for it is a fault of the content, told once for each rig and clip however often it comes.
    EXPECT_EQ(TakeErrors(), 1);
    // The clip was already reported for this rig, so neither way of asking logs it again. A
    // different missing name is reported anew.
    figure.PlayAniByName("no-such-clip");
    figure.AddAniByName("no-such-clip");
    EXPECT_EQ(TakeErrors(), 0);
    figure.AddAniByName("nor-this-one");
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(UiControlsTest, InTheSceneAPlayCutsOffOnlyWhatEachTrackPlaysNow) {
    // No parent is given, so this figure stands in the scene and not in a panel, and a missing
    // clip does not empty it.
    auto& figure = *MakeFromXml(R"(<SpineAniHandle name="s"><Skeleton rig="waiter"/></SpineAniHandle>)")
                        ->Require<SpineAniHandle>(".");
    std::string calls;
    // Makes a callback that adds its word to calls. The word is kept as a pointer, which is fine
    // for the literals passed here.
    const auto note = [&calls](const char* word) { return [&calls, word] { calls += word; }; };
    // A play on one track drops the callbacks of what the other tracks play as well, so idle,
    // happy and run never report. The walk is still waiting in its queue at that time and keeps
    // its callback.
    figure.PlayAniByName("idle", true, note("cut "));
    figure.AddAniByName("walk", false, note("queued "));
    figure.PlayAniByName("happy", false, note("other "), 1);
    figure.PlayAniByName("run", true, note("lost "), 2);
    figure.PlayAniByName("no-such-clip", false, note("unknown "), 1);
    // The missing clip has called back already, before a single frame has run.
    EXPECT_EQ(calls, "unknown ");
    RunSeconds(5);
    EXPECT_EQ(calls, "unknown queued ");
    EXPECT_EQ(figure.GetCurAniName(), "walk");
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
