/*
 * Drives a GuideGroupModel, built from XML, over two buttons in the panel below it. Conditions go
 * in through Attach, whose result tells whether the guide made use of them, and delays pass as the
 * tests run time. The results are read from the step that is shown, from the hole overlay and from
 * the names of the buttons that were really pressed. Begin has to come first, since it makes
 * everything else.
 */
#include <gmock/gmock.h>

#include "core/events/EvtManager.h"
#include "engine/base/Format.h"
#include "engine/widgets/Image.h"
#include "support/GameTest.h"
#include "support/Taps.h"
#include "tutorial/GuideGroupModel.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A guide over two buttons.
class GuideGroupModelTest : public GameTest {
protected:
    // The buttons go on the main panel and the guide on the tip panel, so a tap has to get past
    // the guide to reach a button. The steps are put in at the {} of the template, and the guide
    // begins only after the button they point at exists.
    void Begin(std::string_view steps) {
        StartBare();
        buttons = MakeFromXml(
            R"(<Object name="buttons"><Image name="wanted" plain="true" raycast="true" size="200 100" at="-300 0"><VButton/></Image>
                                         <Image name="other" plain="true" raycast="true" size="200 100" at="300 0"><VButton/></Image></Object>)",
            WindowMgr::Instance().MainPanel());
        for (auto* button : buttons->GetComponentsInChildren<VButton>())
            button->AddListener([this, button] { pressed += button->GetObject()->Name(); });
        guide =
            MakeFromXml(Format(R"(<GuideGroupModel name="guide" stretch="0"><HoleOverlay color="#00000080"/><HoleImage/>
                                        <Image name="objBox"/><Image name="objRing"/><Object name="objTip"/>
                                        <Animator name="objArrow"><clip name="bob" length="1"/></Animator>{}</GuideGroupModel>)",
                               steps),
                        WindowMgr::Instance().TipPanel())
                ->GetComponent<GuideGroupModel>();
        guide->Begin();
    }
    // Gives an empty text while no step is shown, as during a delay or behind the curtain.
    std::string Shown() const { return guide->ShownStep() ? guide->ShownStep()->id : ""; }

    Object* buttons = nullptr;
    GuideGroupModel* guide = nullptr;
    std::string pressed;
};

TEST_F(GuideGroupModelTest, OnlyAClickInAHoleThatHasSettledReachesTheGame) {
    Begin(R"(<step id="a" over="wanted" holeType="Circel"/><step id="b"/>)");
    RunSeconds(0.7f);
    // This tap comes before the hole has settled and the next one falls outside it, so neither
    // gets through. The third tap, on the same button as the first, is passed on and ends the
    // step.
    Tap(*buttons->Require("wanted"));
    Tap(*buttons->Require("other"));
    EXPECT_EQ(pressed, "");
    EXPECT_EQ(Shown(), "a");
    Tap(*buttons->Require("wanted"));
    EXPECT_EQ(pressed, "wanted");
    EXPECT_EQ(Shown(), "");
}

TEST_F(GuideGroupModelTest, AHoleThatIsClosedWhileItShrinksStaysClosed) {
    Begin(R"(<step id="a" over="wanted" hideC="OnThrow"/><step id="b"/>)");
    // After 0.2 seconds the hole is still shrinking. Closing it now must also stop that movement,
    // or a later frame would give the hole a size again.
    RunSeconds(0.2f);
    EXPECT_TRUE(guide->Attach(GuideCondition::OnThrow, ""));
    RunSeconds(1);
    EXPECT_EQ(guide->GetComponent<HoleOverlay>()->halfSize, Vec2{});
    EXPECT_FALSE(guide->Require("objBox")->IsActiveSelf());
}

TEST_F(GuideGroupModelTest, StepsWaitForTheirDelaysAndConditionsAndDisabledOnesArePassedOver) {
    Begin(R"(<step id="a" delayShow="2" hideC="OnThrow"/>
             <step id="b" showC="OnThrow" enable="false"/>
             <step id="c" showC="OnGuestLoad" orShowC="OnFoodMaked 7" hideC="OnShowedTime 1.5"/>
             <step id="d"/>)");
    // The guide's delays must run out even while the game's timers are paused.
    TimerMgr::Instance().Pause();
    // Step a is still in its two second delay, so there is nothing to hide yet. At 2.1 seconds the
    // same condition does hide it.
    EXPECT_FALSE(guide->Attach(GuideCondition::OnThrow, ""));
    RunSeconds(2.1f);
    EXPECT_TRUE(guide->Attach(GuideCondition::OnThrow, ""));
    // Step b would show on this condition, but it is disabled. The guide is already waiting for
    // step c, which does not ask for it.
    EXPECT_FALSE(guide->Attach(GuideCondition::OnThrow, ""));
    // The argument has to match as well: 8 leaves step c waiting, and 7 shows it through its
    // second condition.
    EXPECT_FALSE(guide->Attach(GuideCondition::OnFoodMaked, "8"));
    EXPECT_TRUE(guide->Attach(GuideCondition::OnFoodMaked, "7"));
    // Step c hides after 1.5 seconds, so it is still there at 1.4 and gone at 1.6.
    RunSeconds(1.4f);
    EXPECT_EQ(Shown(), "c");
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "");
}

// A step without a delay is counted after what it does as it shows (here the booster's own record); one with a delay
// as that begins.
TEST_F(GuideGroupModelTest, AStepIsCountedOnceItHasShownOrAsItsDelayBegins) {
    Begin(R"(<step id="a" showEvt="AddItem:3101,2" hideC="OnThrow"/><step id="b" delayShow="1"/>)");
    guide->Attach(GuideCondition::OnThrow, "");
    // No time is run after this, so the one second delay of step b is still open when its count is
    // looked for.
    guide->Attach(GuideCondition::OnLastHide, "");
    const auto counted = [](std::string_view step) { return HasSubstr(Format(R"("QiDong\",\"value\":\"{}\")", step)); };
    EXPECT_THAT(TakeHostCalls("customEvent"), ElementsAre(HasSubstr("ItemUse"), counted("a"), counted("b")));
}

// The curtain between hotels comes down over a shown step, and a later step comes due behind it while its button is
// away with the old scene. Neither may be lost: the guide comes back as the curtain lifts.
TEST_F(GuideGroupModelTest, AGuideWaitsBehindTheCurtainBetweenHotels) {
    Begin(R"(<step id="a" over="wanted" hideC="OnThrow"/><step id="b" over="wanted" delayShow="0.5"/>)");
    // The curtain is only played here: the window events are sent with its name, and no window
    // opens.
    const auto curtain = [](std::string_view event) {
        EvtManager::Instance().DispatchEvent(event, {std::string(WinName::ChapterChange)});
    };
    RunSeconds(0.7f);
    curtain(EvtName::OnWinShow);
    EXPECT_FALSE(guide->GetObject()->IsActiveInTree());
    EXPECT_EQ(Shown(), "");
    // Conditions are still taken while the guide is inactive. This one ends step a, and the next
    // starts the delay of step b.
    EXPECT_TRUE(guide->Attach(GuideCondition::OnThrow, ""));
    EXPECT_TRUE(guide->Attach(GuideCondition::OnLastHide, ""));
    buttons->SetActive(false);
    // The half second delay of step b runs out in here, while its button is inactive.
    RunSeconds(1);
    buttons->SetActive(true);
    // Step b is due but not on the screen, so a click has nothing to act on.
    EXPECT_FALSE(guide->Attach(GuideCondition::OnClickScreen, ""));
    curtain(EvtName::OnWinHide);
    RunSeconds(0.7f);
    EXPECT_EQ(Shown(), "b");
    Tap(*buttons->Require("wanted"));
    EXPECT_EQ(pressed, "wanted");
}

}  // namespace
}  // namespace bellhop
