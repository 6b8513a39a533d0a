#pragma once

#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

struct HotelInstallationConf;

// Lists the current hotel's installations, and sells the next level of the selected one or hurries its delivery.
// Every change goes through UpgradeCompontents; the window follows its events.
class UpgradeWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;
    void OnAdBack(bool rewarded) override;
    void SecondsUpdate() override;

    void OnClickOk();
    void OnClickAccelerate();
    void OnClickAdAccelerate();
    void OnUpGradeComplete(const EventArgs& values);

    void Select(int id);
    void ShowVehicle();
    void RefreshDataShow();
    void ShowPrice(int step);
    void ShowAdDes();
    void ShowCountdown();
    void ReLoadIcon();
    void OnUpdateTtributeShow(bool unlocked);

    const HotelInstallationConf* curSelect = nullptr;
    LoadedChild lastGradeIcon;
    std::string iconAddress;  // of the icon that is shown or on its way
};

}  // namespace bellhop
