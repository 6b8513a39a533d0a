#pragma once

#include "core/events/EventArgs.h"
#include "ui/controls/LoadedChild.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {

struct HotelInstallationConf;

// An installation in the list of the upgrade window: a pip for each upgrade, and a truck while one is on its way.
class UpgradeCell final : public VScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;
    void OnHide() override;

    void OnDeliveryChanged(const EventArgs& values);
    void RefreshSelect();
    void RefreshRecommendation();
    void RefreshPoint();

    const HotelInstallationConf* hotelInstallationConf = nullptr;
    LoadedChild objCar;
};

}  // namespace bellhop
