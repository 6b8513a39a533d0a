#pragma once

#include "level/facilities/HotelInstallation.h"

namespace bellhop {

// A seat by the door, where a guest orders food without taking a room.
class PreCheckIn final : public HotelInstallation {
public:
    void PlayIdle() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestShowNeed(bool /*first*/) override { PlayIdle(); }
    void OnGuestReEnter() override { PlayWork(); }

private:
    void OnCreate() override;
    void PlayWork() override;
};

}  // namespace bellhop
