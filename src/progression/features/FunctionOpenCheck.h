#pragma once

#include "core/events/EventArgs.h"
#include "core/timers/TimerMgr.h"
#include "engine/animation/Tween.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

struct FeatureButton;

enum class FlyFrom { Left = 1, Right, Below, Above };

// The button of a feature: shown, shown locked or hidden as the feature stands, with its red point ("red"), countdown
// ("txtTime") and animated icon. What differs from kind to kind is in FeatureButtons.cpp. A template must leave it
// active: it hides itself, and comes back when the main screen next shows.
class FunctionOpenCheck final : public Component {
public:
    void Describe(Fields& fields) override;

    bool Open() const;
    void UpdateStatus();
    void Hide() { SetActive(false); }

    // For the kinds' own steps.
    int Param() const { return param; }
    void SetTimeText(std::string_view text);
    // With a clip, that one loops.
    void ShowAnimatedIcon(std::string_view address, std::string clip = {});
    // Flies "+num" into the button, with that icon if one is named.
    void PlayRewardFlyAni(FlyFrom side, int num, const std::string& icon = {});

private:
    // A button that shows before its feature opens.
    struct Preview {
        int fromLevel;
        int tip;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<std::pair<std::string_view, EventHandler>> Listeners();
    std::optional<Preview> ReadPreview() const;
    void ShowLocked(bool locked);
    void Refresh();
    void UpdateTime();
    void PlaySpineAni();
    void OnClick();
    void OnWinShow(const EventArgs& values);
    void OnRedPointTrigger(const EventArgs& values);
    void OnActivityChanged(const EventArgs& values);
    void OnAutoPopEnd();
    void OnSavingPotUnlock();

    FunctionOpenType functionOpenType = FunctionOpenType::None;
    int param = 0;  // the offer of a GiftBag
    bool fowardShow = false;

    const FeatureButton* feature = nullptr;
    TimerData timerData;
    LoadedChild objSpine;
    std::string spineClip;
    Tween flyIn;
    InputShield unlockShield;
};

}  // namespace bellhop
