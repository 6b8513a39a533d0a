#pragma once

#include "ui/controls/LoadedChild.h"
#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

struct HotelInstallationConf;

// One of several installations that have arrived together.
class ExpressCell final : public VScrollCell {
public:
    void OnShow(int idx) override;

private:
    LoadedChild objLoad;
};

// A truck brings the upgrades of UpgradeCompontents::upOverList. Their levels are saved already; this only shows them.
class ExpressWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

    void ShowArrival();
    void UpdateNewId(const HotelInstallationConf& row);
    void Unveil(bool several);

    LoadedChild objLoad;
    TimerData timerData;
};

}  // namespace bellhop
