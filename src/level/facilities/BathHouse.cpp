/*
 * Leads a bath house guest from one need to the next by means of a status. OnGuestAsks sets it,
 * OnClick uses it to choose who is sent, and OnCharacterArrived uses it to decide whether an item
 * changes hands. For a bath, the need appears only once the attendant has come down.
 */
#include "level/facilities/BathHouse.h"

#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"

namespace bellhop {

void BathHouse::OnCreate() {
    if (unLock) CreateMonkey();
}

void BathHouse::CreateMonkey() {
    monkey = std::make_unique<Monkey>();
    monkey->Init();
}

void BathHouse::OnFightStart() {
    if (TryUnLock()) {
        // The attendant appears when the unlock effect is over; a house that was unlocked at
        // creation has one from OnCreate.
        AddTimer(kUpgradeSeconds, {this, &BathHouse::CreateMonkey});
    } else if (unLock) {
        UpLv();
    }
}

void BathHouse::OnGuestAsks(Guest& asking) {
    guest = &asking;
    if (!asking.WantsBath()) {
        status = Status::WantsItem;
        return asking.ShowNeed(true);
    }
    if (!monkey || !monkey->IsLoaded()) {
        VLogger::LogWarning(Format("bath house {} has no attendant yet", ThingId()));
        // Without an attendant the need is shown at once, so the guest is not left waiting for a
        // callback.
        return OnMonkeyMoveDown();
    }
    // In this status OnClick ignores taps, until the callback sets WantsBath.
    status = Status::MonkeyComing;
    monkey->MoveDown({this, &BathHouse::OnMonkeyMoveDown});
}

void BathHouse::OnMonkeyMoveDown() {
    status = Status::WantsBath;
    guest->ShowNeed(true);
}

void BathHouse::OnClick(AttachControl& attacher) {
    if (status != Status::WantsItem && status != Status::WantsBath) return;
    // Set before the base class handles the tap, because AddCharacterMoveEvent reads it to find
    // the staff member.
    thingModel->characterType = status == Status::WantsItem ? ActorType::Waiter : ActorType::Receptionist;
    if (!guest || guest->behaviorStatus != BehaviorStatus::Idle) HotelInstallation::OnClick(attacher);
}

void BathHouse::OnCharacterArrived(Character& character, AttachControl& attach) {
    Guest* waiting = status == Status::WantsItem ? attach.GetWaitingGuest() : nullptr;
    // If no item is wanted or no guest is waiting by now, the character has to be sent on, or its
    // order would stay open.
    waiting ? HandOver(character, *waiting, attach) : character.DoNextOrder();
}

void BathHouse::OnGuestLeave() {
    if (monkey) monkey->MoveUp();
}

void BathHouse::OnGuestReEnter() {
    status = Status::Quiet;
    OnGuestLeave();
}

void BathHouse::OnPause() {
    if (monkey) monkey->OnPause();
}

void BathHouse::OnResume() {
    if (monkey) monkey->OnResume();
}

void BathHouse::ResetData() {
    status = Status::Quiet;
    HotelInstallation::ResetData();
    if (monkey) monkey->ResetData();
}

void BathHouse::OnDestory() {
    if (monkey) monkey->Destory();
    monkey.reset();
}

}  // namespace bellhop
