#pragma once

#include <string>

#include "core/timers/TimerMgr.h"

namespace bellhop {

class Text;

// Writes a countdown into a text, once a second of unpaused time.
class UICountDown final : public Tracked {
public:
    // `dpm` is a form of TimeUtils::ConvertTime.
    void Init(Text* txt, float time, std::string_view dpm);
    void RefreshTxt();
    void Pause() { timerData.Pause(); }
    void Resume() { timerData.Resume(); }
    void Destory() { timerData.Reset(); }

private:
    TimerData timerData;
    Ref<Text> txtTime;
    int count = 0;
    std::string displayMode;
};

}  // namespace bellhop
