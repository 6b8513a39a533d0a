#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/timers/TimerMgr.h"
#include "tutorial/GuideCondition.h"
#include "tutorial/GuideEvent.h"
#include "tutorial/HoleImage.h"

namespace bellhop {

// One <step> of a guide. It waits for `showC`, shows a dialog and a marked hole, and goes away on `hideC`: by default
// at a click in the hole. docs/content.md says how guides are written.
struct GuideStepModel {
    void Describe(Fields& fields);

    std::string id;  // for analytics
    GuideConditionData showC{GuideCondition::OnLastHide};
    GuideConditionData orShowC;
    GuideConditionData hideC;
    std::vector<GuideEventData> showEvt;
    std::vector<GuideEventData> hideEvt;
    float delayShow = 0;

    // The hole lies around a control, an attach point's tap area, or a box: in the world for a scene step, else on
    // the canvas.
    std::string over;
    std::string overAttach;
    float headroom = 0;  // above an attach point, for the bubble of its guest
    bool sceneStep = false;
    Vec2 boxPos;
    Vec2 boxSize;
    HoleType holeType = HoleType::Rect;

    int dialogId = 0;
    std::optional<Vec2> dialogPos;  // by default clear of the hole
    bool saveGroup = false;
    bool enable = true;
};

class EventArgs;

// Runs a guide's steps one after the other, over an overlay that takes every touch until the last has hidden.
class GuideGroupModel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Begin();
    // True when the report has shown or hidden a step.
    bool Attach(GuideCondition condition, std::string_view param);
    // The step that is on screen, if any.
    const GuideStepModel* ShownStep() const { return covered || !displayed ? nullptr : curStep; }
    // For looking at the layout: shows a step without its events or the dim layer, and runs nothing.
    void TestPos(int index);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnWinShow(const EventArgs& values);
    void OnWinHide(const EventArgs& values);
    void Cover(bool down);
    void ShowStep(int index);
    void Display();
    void CountShown(const GuideStepModel& step);
    bool Place(const GuideStepModel& step);
    std::optional<Rect> HoleOf(const GuideStepModel& step) const;
    void ShowDialog(const GuideStepModel& step, std::optional<Rect> hole);
    void EnabledBG(bool dimmed);
    void OnClickScreen();
    void OnClickHole(Vec2 position);
    void HideStep();
    void OnDialogHide();
    void Save();
    void DoEvt(const std::vector<GuideEventData>& events);

    std::vector<GuideStepModel> guideSteps;
    Ref<HoleImage> hole;
    float showAlpha = 0;
    const GuideStepModel* curStep = nullptr;
    const GuideStepModel* nextStep = nullptr;
    int curIndex = -1;
    TimerData delayTimer;
    bool displayed = false;
    bool covered = false;          // the curtain between hotels is down over the guide
    bool displayDeferred = false;  // a step came due while covered
    bool saved = false;
    bool doEvt = false;
};

}  // namespace bellhop
