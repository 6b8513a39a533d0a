#pragma once

#include "level/facilities/HotelInstallation.h"

namespace bellhop {

// The stage. A crowd gathers when a singer is announced, fills it for the song, and drifts off again.
class Arena final : public HotelInstallation {
public:
    void OnSing();
    void OnSingerAngry();
    void OnSingerLeave();

    void OnFightStart() override;
    void OnClick(AttachControl& attacher) override;
    void OnGuestShowNeed(bool first) override;
    void OnGuestLeave() override;
    void ResetData() override;

private:
    void OnCreate() override;
    void ShowHouse(bool shown);
    void LightsOut();

    Ref<SpineAniHandle> qunZong;  // the crowd
    Ref<SpineAniHandle> light;
};

}  // namespace bellhop
