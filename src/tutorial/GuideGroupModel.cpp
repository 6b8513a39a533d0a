/*
 * Drives a guide from step to step. Begin shows the first step; ShowStep waits out its delay, and
 * Display places the hole and dialog, sets up the way in which the step ends and runs its show
 * events. A click, a timer or a report to Attach leads to HideStep, which runs the hide events,
 * makes the next enabled step nextStep and reports OnLastHide. Attach shows that step once its
 * condition is met. It looks at nextStep only while curStep is null, and turns reports away while
 * delayTimer, displayDeferred or doEvt is set.
 */
#include "tutorial/GuideGroupModel.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/tables/StringConfMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/SceneControl.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kWidestText = 663;
constexpr Vec2 kDialogMargin{92, 72};
constexpr Vec2 kHoleMargin{14, 14};

Rect WorldToCanvas(const Rect& world) {
    return {WindowMgr::Instance().WorldToUIPoints(world.min), WindowMgr::Instance().WorldToUIPoints(world.max)};
}

const AttachControl* FindAttach(const std::string& name) {
    const auto& attaches = LevelMgr::Instance().SceneCtl()->attachCtls;
    const auto attach = std::ranges::find(attaches, name, &AttachControl::name);
    return attach != attaches.end() ? &*attach : nullptr;
}

// "UpgradeWin/btnOk": each name at any depth below the one before, among what is shown.
Object* FindShown(const Object& below, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& child : below.Children()) {
        if (!child->IsActiveInTree()) continue;
        const bool named = child->Name() == path.substr(0, slash);
        if (named && slash == path.npos) return child.get();
        // A match uses up its part of the path: below "UpgradeWin" only "btnOk" is still sought.
        // Any other child is searched with the whole path, and a dead end goes on to the next
        // sibling.
        if (Object* found = FindShown(*child, named ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

}  // namespace

void GuideStepModel::Describe(Fields& fields) {
    std::string kitName;
    fields("name", kitName);
    fields("id", id);
    fields("showC", showC);
    fields("orShowC", orShowC);
    fields("hideC", hideC);
    fields("showEvt", showEvt);
    fields("hideEvt", hideEvt);
    fields("delayShow", delayShow);
    fields("over", over);
    fields("overAttach", overAttach);
    fields("headroom", headroom);
    fields("sceneStep", sceneStep);
    fields("boxPos", boxPos);
    fields("boxSize", boxSize);
    fields("holeType", holeType);
    fields("dialogId", dialogId);
    fields("dialogPos", dialogPos);
    fields("saveGroup", saveGroup);
    fields("enable", enable);
}

void GuideGroupModel::Describe(Fields& fields) {
    fields.Records("step", guideSteps);
    // Begin shows step 0 without looking at the count, so an empty list must fail as the guide is
    // read.
    if (fields.Source() && guideSteps.empty()) fields.Source()->Fail("a guide needs a step");
}

void GuideGroupModel::OnCreate() {
    hole = Require<HoleImage>(".");
    // The overlay's own alpha is kept for EnabledBG and set to 0, so nothing is dimmed before a
    // step asks for it.
    showAlpha = std::exchange(Require<HoleOverlay>(".")->color.a, 0);
    EvtManager::Instance().AddListener(EvtName::OnWinShow, {this, &GuideGroupModel::OnWinShow});
    EvtManager::Instance().AddListener(EvtName::OnWinHide, {this, &GuideGroupModel::OnWinHide});
}

void GuideGroupModel::OnDestroy() {
    EvtManager::Instance().RemoveListener(EvtName::OnWinShow, {this, &GuideGroupModel::OnWinShow});
    EvtManager::Instance().RemoveListener(EvtName::OnWinHide, {this, &GuideGroupModel::OnWinHide});
}

void GuideGroupModel::OnWinShow(const EventArgs& values) {
    if (values.Text(0) == WinName::ChapterChange) Cover(true);
}

void GuideGroupModel::OnWinHide(const EventArgs& values) {
    if (values.Text(0) == WinName::ChapterChange) Cover(false);
}

// The curtain between hotels covers the whole screen. The guide goes behind it, so that its hand points at nothing
// there and it takes no touch, and comes back as it was when the curtain lifts.
void GuideGroupModel::Cover(bool down) {
    if (std::exchange(covered, down) == down) return;
    SetActive(!down);
    // `covered` is false by now; otherwise Display would only defer the step again.
    if (!down && std::exchange(displayDeferred, false)) Display();
}

void GuideGroupModel::Begin() {
    // The curtain may have come down before this guide could hear of it, so its state is asked
    // first. Display then defers the step that ShowStep brings up.
    Cover(WindowMgr::Instance().HasShow(WinName::ChapterChange));
    ShowStep(0);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWinShow, WinName::Guide);
}

void GuideGroupModel::TestPos(int index) {
    if (index >= 0 && index < std::ssize(guideSteps)) Place(guideSteps[index]);
    EnabledBG(false);
}

void GuideGroupModel::ShowStep(int index) {
    curIndex = index;
    // Points into guideSteps, so the list must not change while a guide runs.
    curStep = &guideSteps[index];
    nextStep = nullptr;
    hole->isPassEvent = displayed = false;
    if (curStep->delayShow <= 0) return Display();
    DataCollectMgr::Instance().CollectStep(curStep->id);
    delayTimer = TimerMgr::Instance().AddTimer(curStep->delayShow, {this, &GuideGroupModel::Display}, false);
}

void GuideGroupModel::Display() {
    const GuideStepModel& step = *curStep;
    // Cleared because Attach refuses reports while delayTimer is set.
    delayTimer = {};
    // Its target may be gone behind the curtain for the moment, and must not be taken for missing.
    if (covered) return void(displayDeferred = true);
    displayed = true;
    if (!Place(step)) {
        // A step that points at nothing could never be finished, and the overlay would hold the game for good.
        Log::Error("the guide step {} has no target; {} ends here", step.id, GetObject()->Name());
        CountShown(step);
        // Earlier steps may have paused the time or the guests for a later one to resume. Only
        // those resumes are run, from this step to the last; gifts and other hide events are left
        // out.
        for (; curIndex < std::ssize(guideSteps); ++curIndex) {
            for (const GuideEventData& event : guideSteps[curIndex].hideEvt) {
                if (event.evt == GuideEvent::ResumeFightTime || event.evt == GuideEvent::ResumeGuestMove)
                    DoShowOrHideEvt(event);
            }
        }
        Save();
        return GuideCompontent::Instance().OnGroupEnd();
    }
    // The player may have opened the window that a step leads to before the step came up. It would wait for ever.
    const std::string_view awaited = std::string_view(step.hideC.param).substr(0, step.hideC.param.find(','));
    // HasShow is asked for the bare name, so of a parameter "A,B" only "A" is used.
    if (step.hideC.CheckCondition(GuideCondition::OnWinShow, awaited) && WindowMgr::Instance().HasShow(awaited)) {
        // The show events still run, since HideStep goes on to run the hide events that may undo
        // them.
        DoEvt(step.showEvt);
        CountShown(step);
        return HideStep();
    }
    if (step.hideC.condition == GuideCondition::OnClickScreen) {
        hole->SetClickScreen({this, &GuideGroupModel::OnClickScreen});
    } else if (step.hideC.condition == GuideCondition::OnShowedTime) {
        // Sharing delayTimer makes Attach turn reports away until the time is up. A parameter that
        // is no number means 0 seconds.
        delayTimer = TimerMgr::Instance().AddTimer(TryParse<float>(step.hideC.param).value_or(0),
                                                   {this, &GuideGroupModel::HideStep}, false);
    } else {
        // Under any other condition, clicks in the hole go through to the game, whose reports,
        // such as a window opening, can then end the step.
        hole->isPassEvent = true;
        hole->SetClickHoleBack({this, [this](Vec2 position) { OnClickHole(position); }});
    }
    DoEvt(step.showEvt);
    CountShown(step);
}

// One with a delay was counted as the delay began. One without is counted once it has shown, after what it does as it
// shows, and before a step that follows at once.
void GuideGroupModel::CountShown(const GuideStepModel& step) {
    if (step.delayShow <= 0) DataCollectMgr::Instance().CollectStep(step.id);
}

// `over` goes before `overAttach`, and that before the box. No value means that a named target was
// not found; a box of no size is a valid answer, for a step without a hole.
std::optional<Rect> GuideGroupModel::HoleOf(const GuideStepModel& step) const {
    if (!step.over.empty()) {
        const Object* control = FindShown(*WindowMgr::Instance().CanvasRect(), step.over);
        if (!control) return std::nullopt;
        return Rect{control->WorldRect().min - kHoleMargin, control->WorldRect().max + kHoleMargin};
    }
    if (!step.overAttach.empty()) {
        const AttachControl* attach = FindAttach(step.overAttach);
        if (!attach) return std::nullopt;
        const Rect area = WorldToCanvas(attach->TapRect());
        // Added after the conversion, so headroom is in canvas units, and only the top edge moves.
        return Rect{area.min, area.max + Vec2{0, step.headroom}};
    }
    // boxPos is the centre: (100, 50) with a size of (40, 20) spans (80, 40) to (120, 60).
    const Rect box{step.boxPos - step.boxSize / 2, step.boxPos + step.boxSize / 2};
    return step.sceneStep ? WorldToCanvas(box) : box;
}

bool GuideGroupModel::Place(const GuideStepModel& step) {
    const std::optional<Rect> box = HoleOf(step);
    if (!box) return false;
    const bool anywhere = step.hideC.condition == GuideCondition::OnClickScreen;
    if (!box->IsEmpty()) {
        Object* frame = Require(step.holeType == HoleType::Rect ? "objBox" : "objRing");
        frame->SetLocalPosition(box->Center());
        frame->SetSize(box->Size());
        frame->SetActive(true);
        // Comes after the frame is placed, sized and switched on: the hole copies position and
        // size at once, and hides a rectangle's frame again until it has shrunk.
        hole->SetSingleTargetHole(frame, step.holeType);
        Require("objTip")->SetLocalPosition(box->Center());
        const bool wantsTap = !anywhere && step.hideC.condition != GuideCondition::OnShowedTime;
        Require("objTip")->SetActive(wantsTap);
        // What is only shown gets an arrow, on the side towards the middle of the screen.
        const bool above = box->Center().y < 0;
        Object* arrow = Require("objArrow");
        // A box from y -300 to -200 has its centre at -250, so the arrow sits at -200, unflipped;
        // one from 100 to 200 gets it at 100, flipped.
        arrow->SetLocalPosition({box->Center().x, above ? box->max.y : box->min.y});
        arrow->SetLocalScale({1, above ? 1.f : -1.f});
        arrow->SetActive(!wantsTap);
        if (!wantsTap) arrow->Require<Animator>(".")->Play("bob");
    }
    if (step.dialogId != 0) ShowDialog(step, box->IsEmpty() ? std::nullopt : box);
    // A step that ends at a click anywhere leaves the screen undimmed, as does one with neither
    // dialog nor hole.
    EnabledBG(!anywhere && (step.dialogId != 0 || !box->IsEmpty()));
    return true;
}

void GuideGroupModel::ShowDialog(const GuideStepModel& step, std::optional<Rect> box) {
    Object* dialog = Require("objDialog");
    auto* text = dialog->Require<Text>("desbg/des");
    text->SetText(Localized(step.dialogId));
    // A preferred width of 400 becomes 401, and one of 900 is held to 663.
    text->GetObject()->SetSize({std::min(text->PreferredSize().x + 1, kWidestText), 0});
    // The height is asked for only now, as it depends on the width just set.
    text->GetObject()->SetSize({text->GetObject()->Size().x, text->PreferredSize().y});
    dialog->Require("desbg")->SetSize(text->GetObject()->Size() + kDialogMargin);
    dialog->Require("desbg/objMore")->SetActive(step.hideC.condition == GuideCondition::OnClickScreen);

    // In the half of the screen that the hole is not in.
    const Vec2 clear = Require(box && box->Center().y < 0 ? "posHigh" : "posLow")->LocalPosition();
    dialog->SetLocalPosition(step.dialogPos.value_or(clear));
    dialog->SetActive(true);
    dialog->Require<Animator>(".")->Play("DialogShow");
}

void GuideGroupModel::EnabledBG(bool dimmed) {
    Require<HoleOverlay>(".")->color.a = dimmed ? showAlpha : 0;
}

void GuideGroupModel::OnClickScreen() {
    if (curStep) GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickScreen);
}

void GuideGroupModel::OnClickHole(Vec2 position) {
    if (!curStep) return;
    // HoleImage has already sent the click below when it calls this, so a step without a condition
    // can go away at once.
    if (curStep->hideC.condition == GuideCondition::None) return HideStep();
    if (curStep->hideC.condition != GuideCondition::OnClickAttach) return;
    // The hole may be larger than the place that it shows.
    if (!curStep->overAttach.empty())
        position = Camera::Main()->WorldToScreen(FindAttach(curStep->overAttach)->TapRect().Center());
    // With headroom the hole reaches above the tap area, so a click up there is sent on as one at
    // the area's centre.
    LevelMgr::Instance().CheckClickWhenGuide(position);
}

bool GuideGroupModel::Attach(GuideCondition condition, std::string_view param) {
    // A report that comes during a delay or a timed step, behind the curtain with a step held
    // back, or while events run is dropped, not kept for later. An event's own report could
    // otherwise hide the step half way through its events.
    if (delayTimer || displayDeferred || doEvt) return false;
    if (curStep && curStep->hideC.CheckCondition(condition, param)) {
        HideStep();
        return true;
    }
    const bool due =
        !curStep && nextStep &&
        (nextStep->showC.CheckCondition(condition, param) || nextStep->orShowC.CheckCondition(condition, param));
    if (due) ShowStep(curIndex);
    return due;
}

void GuideGroupModel::HideStep() {
    // Must come before OnDialogHide: with the timer still set, Attach would refuse the OnLastHide
    // reported there, and a next step waiting for it would not come.
    std::exchange(delayTimer, {}).Reset();
    hole->ResetHole();
    for (const char* mark : {"objBox", "objRing", "objTip", "objArrow"}) Require(mark)->SetActive(false);
    if (curStep->dialogId != 0) Require<Animator>("objDialog")->Play("DialogHide");
    OnDialogHide();
}

void GuideGroupModel::OnDialogHide() {
    EnabledBG(false);

    DoEvt(curStep->hideEvt);
    if (curStep->saveGroup) Save();
    while (++curIndex < std::ssize(guideSteps) && !guideSteps[curIndex].enable) continue;
    // With step 1 disabled, hiding step 0 moves curIndex past 1 to 2. nextStep has to be set and
    // curStep cleared before OnLastHide is reported, or Attach could not show the next step.
    nextStep = curIndex < std::ssize(guideSteps) ? &guideSteps[curIndex] : nullptr;
    curStep = nullptr;
    if (!nextStep) {
        Save();
        GuideCompontent::Instance().OnGroupEnd();
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnLastHide);
}

void GuideGroupModel::Save() {
    // Only the first call saves: a saveGroup step may have done so before the end, which calls
    // this again.
    if (!std::exchange(saved, true)) GuideCompontent::Instance().SaveGroup(GetObject()->Name());
}

void GuideGroupModel::DoEvt(const std::vector<GuideEventData>& events) {
    doEvt = true;
    for (const GuideEventData& event : events) DoShowOrHideEvt(event);
    doEvt = false;
}

}  // namespace bellhop
