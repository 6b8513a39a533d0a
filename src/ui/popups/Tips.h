#pragma once

#include "core/timers/TimerMgr.h"

namespace bellhop {

class Text;

// A toast: plays its clip once and deactivates itself, after which it can be used again.
class AlertTipPopUp final : public Component {
public:
    void ShowAlert(std::string_view des);

private:
    void OnCreate() override;
    void OnAniOver();
};

// A bubble that goes away by itself after a while, or at the next touch.
class FleetingTip : public Component {
public:
    // Starts the wait again.
    void Refresh();
    void Hide();

protected:
    void Update() override;

    float hideTime = 2;

private:
    TimerData timerData;
};

// Says a few words about something on screen.
class DesTip final : public FleetingTip {
public:
    // The bubble lies above `pos`, or below it when it does not point `up`.
    void SetData(std::string_view text, Vec2 pos, bool up);
};

// Shows a random text of a range of the string table, and another after every `interval`.
class LoadingWin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { timeLeft = interval; }
    void OnStart() override { ShowAnother(); }
    void Update() override;
    void ShowAnother();

    Ref<Text> txt;
    int startid = 0;
    int endid = 0;
    float interval = 3;
    float timeLeft = 0;
};

}  // namespace bellhop
