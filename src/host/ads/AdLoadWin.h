#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// Covers the screen while the host fetches a video, for five seconds at most. Its template must have no clips: an
// open clip would take the place of a close that came while it was loading.
class AdLoadWin final : public WindowBase {
public:
    WinType winType() const override { return WinType::Tip; }
    using WindowBase::Show;
    void Show(const EventArgs& data) override;
    // Hides it now, or as soon as it has loaded.
    void close();

private:
    void OnShow() override;
    void OnHide() override;
    void UpdateTime();

    TimerData updateTimer;
    int showTime = 0;
    bool needClose = false;
};

}  // namespace bellhop
