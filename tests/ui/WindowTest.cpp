/*
 * Follows windows through WindowMgr and the UIUtils shortcuts, from loading and showing to hiding
 * and release, and then the toasts, the loading overlay and the tip. Loading takes at least a
 * frame, so the tests can close or ask again while a window is still on its way. Windows are
 * looked up under PopPanel and the rest under TipPanel. Recorded events, the click shield and the
 * count of logged errors show what happened in between.
 */
#include <algorithm>

#include "core/events/EvtManager.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"
#include "ui/UIUtils.h"
#include "ui/popups/SurePopWin.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

struct WindowTest : GameTest {
    WindowTest() { StartBare(); }

    static WindowMgr& Windows() { return WindowMgr::Instance(); }
    // The target's position is in canvas units and input is in screen units, hence the conversion.
    // The two frames let the tap take effect before the caller looks.
    static void Tap(const Object& target) {
        Input::Press(0, Canvas::ToScreen() * target.Position());
        Input::Release(0, Canvas::ToScreen() * target.Position());
        RunFrames(2);
    }
    // Counts only the tips that can be seen. ChildCount on the same panel also includes those that
    // are hidden and kept for later.
    static int ActiveTips() {
        int count = 0;
        for (const auto& tip : Windows().TipPanel()->Children()) count += tip->IsActiveInTree();
        return count;
    }
};

// It borrows a real template, and hides itself in the first call of its timer.
struct ImpatientWin final : WindowBase {
    // The name it is opened under is ignored, and the base class is given that of the confirm
    // dialog, whose template exists.
    void Init(std::string_view, Object* panel) override { WindowBase::Init(WinName::SurePop, panel); }
    // The first tick comes during this call, so Hide runs while the window is still being shown.
    void OnShow() override { AddSecondsUpdateTimer(); }
    void SecondsUpdate() override { ++ticks, Hide(); }
    int ticks = 0;
};

// Nothing is overridden, so the base class looks for a template that does not exist and the load
// fails.
struct TemplatelessWin final : WindowBase {};

TEST_F(WindowTest, TheShieldIsRaisedOnceForALoadHoweverOftenTheWindowIsAskedFor) {
    const auto shown = Record(EvtName::OnWinShow);
    UIUtils::ShowSurePop("?");
    // The dialog is closed while it is still loading and asked for again at once. Both requests
    // share one load, so the shield drops after a single frame and the show is announced once.
    Windows().CloseWin(WinName::SurePop);
    UIUtils::ShowSurePop("?");
    EXPECT_FALSE(Windows().CanClick());
    RunFrames(1);
    EXPECT_TRUE(Windows().CanClick());
    EXPECT_EQ(shown->size(), 1u);

    // A window that was never shown must not lower someone else's raise.
    Windows().SetClickStatus(false);
    Windows().GetWindow(WinName::NetConect);
    RunFrames(1);
    EXPECT_FALSE(Windows().CanClick());
}

TEST_F(WindowTest, AWindowThatCannotLoadLeavesInputFree) {
    WindowMgr::Register<TemplatelessWin>();
    Windows().OpenWin("TemplatelessWin");
    // This name was never registered, so there is nothing to make and the result is null. The
    // other window is registered and fails for want of its template. Neither may leave the shield
    // up.
    EXPECT_EQ(Windows().OpenWin("NoSuchWin"), nullptr);
    RunFrames(2);
    EXPECT_TRUE(Windows().CanClick());
    EXPECT_EQ(Windows().GetWindow<WindowBase>("TemplatelessWin"), nullptr);
    EXPECT_EQ(TakeErrors(), 3);
}

TEST_F(WindowTest, AHideInsideOnShowEndsTheShowAndItsTimer) {
    WindowMgr::Register<ImpatientWin>();
    const auto shown = Record(EvtName::OnWinShow);
    const auto* window = static_cast<ImpatientWin*>(Windows().OpenWin("ImpatientWin"));
    RunSeconds(3);
    // A single tick in three seconds means that hiding took the timer away. The show was broken
    // off too, so it was never announced.
    EXPECT_EQ(window->ticks, 1);
    EXPECT_TRUE(shown->empty());
    EXPECT_FALSE(window->GetObject()->IsActiveSelf());
}

TEST_F(WindowTest, ADoubleTapConfirmsOnceAndTheBackLinkOpensAfterTheClose) {
    int confirmed = 0;
    UIUtils::ShowSurePop("?", [&] { ++confirmed; });
    // Names the window that opens once this one has closed.
    Windows().GetWindow(WinName::SurePop)->SetHideBackWin(WinName::NetConect);
    RunSeconds(0.5f);
    const Object& content = *Windows().PopPanel()->Require("SurePopWin/content");
    Tap(*content.Require("btnSure"));
    // The first tap has already begun the close, so this one must not confirm again. The linked
    // window is not open yet either and appears only when the close is over.
    Tap(*content.Require("btnSure"));
    EXPECT_FALSE(Windows().HasShow(WinName::NetConect));
    RunSeconds(0.17f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Windows().HasShow(WinName::NetConect));
}

TEST_F(WindowTest, AConfirmAnswersItsLinksOnlyOnceItHasOpened) {
    // Only a body long enough to scroll takes taps.
    std::string text = "先读<a href=doc>《协议》</a>";
    for (int line = 0; line < 30; ++line) text += "\n这一行很长，要滚动才看得完。";
    const auto tapLink = [] {
        const Object& body = *Windows().PopPanel()->Require("SurePopWin/content/Scroll/Viewport/txtDes");
        // The link's box is in the text's own space, so its centre is taken to the world first and
        // then to the screen.
        const Vec2 point =
            Canvas::ToScreen() * body.LocalToWorld() * body.Require<LinkImageText>(".")->LinkBox("doc")->Center();
        Input::Press(0, point);
        Input::Release(0, point);
        RunFrames(2);
    };
    // The second time the dialog is cached, and its links are dead again while it opens.
    for (int opening = 1; opening <= 2; ++opening) {
        std::vector<std::string> links;
        UIUtils::ShowSurePop(text);
        // The list of links lives for one pass only and the callback refers to it, so each pass
        // sets its own callback and closes the dialog before it ends.
        Windows().GetWindow<SurePopWin>(WinName::SurePop)->SetLinkClickBack([&links](const std::string& link) {
            links.push_back(link);
        });
        RunSeconds(0.1f);
        // Makes sure that the tap below really falls into the opening animation. Without this, a
        // faster opening would leave the check proving nothing.
        ASSERT_TRUE(Windows().PopPanel()->Require<Animator>("SurePopWin")->IsPlaying()) << opening;
        tapLink();
        EXPECT_TRUE(links.empty()) << opening;
        RunSeconds(0.5f);
        tapLink();
        EXPECT_EQ(links, std::vector<std::string>{"doc"}) << opening;
        Windows().CloseWin(WinName::SurePop);
        RunSeconds(0.5f);
    }
}

TEST_F(WindowTest, AConfirmIsAsTallAsItsBodyEachTimeItOpens) {
    // Opens the dialog with a body, checks where the buttons are, closes it again and returns the
    // height of the panel.
    const auto open = [](const std::string& body) {
        UIUtils::ShowSurePop(body);
        RunSeconds(0.5f);
        const Object& content = *Windows().PopPanel()->Require("SurePopWin/content");
        const Rect panel = content.WorldRect();
        const Rect text = content.Require("Scroll/Viewport/txtDes")->WorldRect();
        for (const char* button : {"btnSure", "btnCancel"}) {
            const Rect place = content.Require(button)->WorldRect();
            EXPECT_TRUE(panel.Contains(place.min) && panel.Contains(place.max)) << button;
            // The buttons must lie below the text that can be seen. A short text ends above the
            // bottom of the scroll area, so its own lower edge counts. A long one runs on below
            // the area, so the edge of the area counts, and max picks the right one in both cases.
            EXPECT_LT(place.max.y, std::max(text.min.y, content.Require("Scroll")->WorldRect().min.y)) << button;
        }
        Windows().CloseWin(WinName::SurePop);
        RunSeconds(0.5f);
        return panel.Size().y;
    };
    std::string longBody;
    for (int line = 0; line < 30; ++line) longBody += "这一行很长，要滚动才看得完。\n";
    const float shortHeight = open("?");
    const float longHeight = open(longBody);
    EXPECT_LT(shortHeight, longHeight * 0.8f);
    // The dialog was last used for the long body, so it has to shrink back to exactly its first
    // height, and then grow again.
    EXPECT_FLOAT_EQ(open("?"), shortHeight);
    EXPECT_FLOAT_EQ(open(longBody), longHeight);
}

TEST_F(WindowTest, ADisposedWindowIsReleasedUnlessItIsOpenedAgainInTime) {
    UIUtils::ShowNetConect(70013);
    RunFrames(1);
    // This reference does not keep the window alive and turns false once the window is released,
    // which the end of the test relies on.
    const Ref<WindowBase> window = Windows().GetWindow(WinName::NetConect);
    UIUtils::HideNetConect();
    // Opening it again right after the hide calls off the release, so the window is still there
    // half a second later.
    UIUtils::ShowNetConect(70013);
    RunSeconds(0.5f);
    EXPECT_TRUE(window);
    UIUtils::HideNetConect();
    // As long as its callbacks can run, its objects are there.
    for (int frame = 0; frame < 30; ++frame) {
        // One frame at a time, so that no moment is missed in which the window is still there but
        // its object is gone.
        RunFrames(1);
        EXPECT_TRUE(!window || window->GetObject());
    }
    EXPECT_FALSE(window);
    EXPECT_EQ(Windows().PopPanel()->ChildCount(), 0);
}

TEST_F(WindowTest, ToastsKeepHalfASecondApartAndAreUsedAgain) {
    for (int i = 0; i < 3; ++i) {
        // The requests come at 0, 0.3 and 0.6 seconds. The second is too close to the first and is
        // dropped, so two toasts are up.
        UIUtils::ShowPopAlert(0, "hello");
        RunSeconds(0.3f);
    }
    EXPECT_EQ(ActiveTips(), 2);
    RunSeconds(3);
    UIUtils::ShowPopAlert(0, "again");
    EXPECT_EQ(ActiveTips(), 1);
    // The new toast took over one of the two old objects, so the panel still has two children and
    // only one is active.
    EXPECT_EQ(Windows().TipPanel()->ChildCount(), 2);
}

TEST_F(WindowTest, ThereIsNeverMoreThanOneLoadingOverlay) {
    UIUtils::ShowLoading();
    // The overlay is hidden before a frame has run, so its load may still be under way when it is
    // asked for again. That must not leave two of them.
    UIUtils::HideLoading();
    UIUtils::ShowLoading();
    RunFrames(2);
    UIUtils::ShowLoading();
    RunFrames(2);
    EXPECT_EQ(ActiveTips(), 1);
    UIUtils::HideLoading();
    UIUtils::HideLoading();
    EXPECT_EQ(ActiveTips(), 0);
}

TEST_F(WindowTest, ATipShowsTheLatestRequestUntilATouch) {
    UIUtils::ShowDesTip("first", {});
    // The second request comes before a frame has run for the first, and its text must be the one
    // that is shown.
    UIUtils::ShowDesTip("second", {});
    RunFrames(2);
    EXPECT_EQ(Windows().TipPanel()->GetComponentInChildren<Text>()->GetText(), "second");
    Tap(*Windows().TipPanel());
    EXPECT_EQ(ActiveTips(), 0);
}

}  // namespace
}  // namespace bellhop
