/*
 * Moves guests' cars between the valet stand and the car park. At the stand the waiter serves the
 * guest in front, boards its car and rides to the park, where it gets off and walks back to work.
 * Guests who come to the park board their own car there. Both facilities share the park's barrier
 * through a count of openings, so each opening needs its own closing.
 */
#include "level/facilities/Valet.h"

#include <algorithm>

#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "level/vehicles/PrivateCar.h"

namespace bellhop {

namespace {

// Where the waiter gets into a car, and out of it.
constexpr int kKerb = 78;
constexpr int kParkingBay = 79;

constexpr float kPassingSeconds = 2;

// Cancels the waiter's orders for the stand when nobody in front shows a need. It runs after the
// handover and again after parking, since the queue can change during the ride.
void DropNeedlessValetOrders(Character& waiter) {
    const AttachControl* stand = LevelMgr::Instance().GetAttachControl(OrderType::Valet);
    const Guest* next = stand ? stand->GetWaitByIndex(0) : nullptr;
    if (!next || !next->HasNeed()) waiter.CancelOrder(OrderType::Valet);
}

void OnWaiterGetOff(Character& waiter) {
    waiter.curTargetAttach = nullptr;
    // The level may have ended during the walk; the waiter is then reset instead of taking another
    // order.
    if (!FightLogic::Instance().Fighting()) return waiter.ResetData();
    waiter.ShowHand();
    DropNeedlessValetOrders(waiter);
    waiter.DoNextOrder();
}

}  // namespace

CarPack* CarPack::InScene() {
    const AttachControl* attach = LevelMgr::Instance().RequireAttachControl(OrderType::CarPack);
    return attach ? dynamic_cast<CarPack*>(attach->Facility()) : nullptr;
}

void CarPack::OnCreate() {
    langan = gameObject->Find("LanGan");
    Effects::Play(langan, "close", false);
}

void CarPack::OnFightStart() {
    HotelInstallation::OnFightStart();
    // Zeroed first, so that the closing clips play whatever was left: from 3, CloseLanGan alone
    // would stop at 2 and return.
    openCount = 0;
    CloseLanGan();
}

void CarPack::OpenLanGan() {
    // Two cars raise the count to 1 and then 2, and the clip plays for the first alone. On the way
    // down, 2 to 1 is silent and 1 to 0 closes.
    if (openCount++ > 0) return;
    Effects::Play(langan, "open", false);
    Effects::Queue(langan, "open_idle", true);
}

void CarPack::CloseLanGan() {
    // A car of the last play may still be on its way out.
    openCount = std::max(openCount - 1, 0);
    if (openCount > 0) return;
    Effects::Play(langan, "close", false);
    Effects::Queue(langan, "close_idle", true);
}

void CarPack::OnGuestArrived(Guest& guest) {
    if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(guest)) {
        car->GuestBoarding();
    } else {
        VLogger::LogWarning(Format("guest {} has no car to fetch", guest.id));
    }
    OpenLanGan();
}

void CarPack::OnGuestLeave() {
    // Put off, so that the barrier stays open for a while after the guest leaves.
    AddTimer(kPassingSeconds, {this, &CarPack::CloseLanGan});
}

void CarPack::OnCharacterArrived(Character& character, AttachControl& attach) {
    if (PrivateCar* car = EntityMgr::Instance().GetWaiterCar()) {
        car->GetOff();
    } else {
        VLogger::LogWarning("the car that the waiter was parking has gone");
    }
    character.PlaceOn(kParkingBay);
    character.Move(attach.GetPosIndex(ActorType::Waiter), {&character, [&character] { OnWaiterGetOff(character); }});
    // Answers the opening in Valet::OnGuestArrived, and runs even when the car has gone, to keep
    // the count in step.
    CloseLanGan();
}

void Valet::OnClick(AttachControl& attacher) {
    if (attacher.GetCurReadyGuest()) HotelInstallation::OnClick(attacher);
}

void Valet::OnGuestArrived(Guest& /*guest*/) {
    if (CarPack* carPack = CarPack::InScene()) carPack->OpenLanGan();
}

void Valet::OnCharacterArrived(Character& character, AttachControl& attach) {
    Guest* guest = attach.GetCurReadyGuest();
    if (!guest || !guest->HasNeed()) return character.DoNextOrder();
    guest->OnGetItem();
    PrivateCar* car = EntityMgr::Instance().GetGuestCar(*guest);
    AttachControl* carPark = LevelMgr::Instance().RequireAttachControl(OrderType::CarPack);
    if (!car || !carPark) {
        VLogger::LogWarning(Format("the car of guest {} cannot be parked", guest->id));
        return character.DoNextOrder();
    }
    character.HideHand();
    character.PlaceOn(kKerb);
    car->WaiterBoarding(character);
    character.curTargetAttach = carPark;
    // The waiter rides, so it moves without its walking clip.
    character.Move(carPark->GetPosIndex(ActorType::Guest), {}, {.playMoveAni = false});
    DropNeedlessValetOrders(character);
}

}  // namespace bellhop
