#pragma once

#include "level/facilities/HotelInstallation.h"

namespace bellhop {

// Where the waiter leaves guests' cars and they fetch them. Its barrier is open while any car has reason to pass.
class CarPack final : public HotelInstallation {
public:
    // The scene's car park, or null.
    static CarPack* InScene();

    void OpenLanGan();
    void CloseLanGan();

    void OnFightStart() override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestLeave() override;

private:
    void OnCreate() override;

    Ref<Object> langan;
    int openCount = 0;
};

// Where a guest hands its car to the waiter.
class Valet final : public HotelInstallation {
public:
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
};

}  // namespace bellhop
