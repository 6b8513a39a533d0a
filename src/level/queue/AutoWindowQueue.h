#pragma once

#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "engine/scene/Component.h"

namespace bellhop {

// Opens the windows that are due on the main screen, one at a time, in the order of global row 1052. It waits while
// anything else has the player's attention, looks again whenever a window closes, and ends with "AutoPopEnd". The
// chapter scene carries it.
class AutoWindowQueue final : public Component {
public:
    // It runs only when `fresh`: after start-up or a level. One that was still running goes on either way.
    void StartAutoOpen(bool fresh);
    void Rewind() { nextWinIndex = 0; }
    void Stop() { autoOpening = false; }
    bool IsAutoOpening() const { return autoOpening; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWinHide(const EventArgs& values);
    void ScheduleStep();
    void AutoOpenNextWin();

    size_t nextWinIndex = 0;
    bool autoOpening = false;
};

}  // namespace bellhop
