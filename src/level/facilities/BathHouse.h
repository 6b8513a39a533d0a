#pragma once

#include <memory>

#include "level/facilities/HotelInstallation.h"
#include "level/staff/Monkey.h"

namespace bellhop {

// Its guest asks in turn for things that the waiter brings, and for the bath, for which the attendant comes down and
// the receptionist serves.
class BathHouse final : public HotelInstallation {
public:
    // The guest has a new need, and shows it when the house is ready for it.
    void OnGuestAsks(Guest& asking);

    void OnFightStart() override;
    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestLeave() override;
    void OnGuestReEnter() override;
    void OnPause() override;
    void OnResume() override;
    void ResetData() override;
    void OnDestory() override;

private:
    enum class Status { Quiet, WantsItem, WantsBath, MonkeyComing };

    void OnCreate() override;
    void CreateMonkey();
    void OnMonkeyMoveDown();

    Status status = Status::Quiet;
    Ref<Guest> guest;
    std::unique_ptr<Monkey> monkey;
};

}  // namespace bellhop
