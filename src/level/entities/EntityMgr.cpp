/*
 * Holds what acts in a hotel's scene and passes level-wide events on to it. Staff are made once
 * and then put back in place, guests and cars are reused from their pools before new ones are
 * made, and facilities stay in one list until ResetAllActor clears it. The level's pause and
 * resume go through ForEachPausable. A check-in by hand runs through curCheckInGuest, which
 * CheckCurGuest or OnCurCheckAngry clears.
 */
#include "level/entities/EntityMgr.h"

#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Reversed.h"
#include "engine/platform/Random.h"
#include "level/facilities/Arena.h"
#include "level/facilities/BathHouse.h"
#include "level/facilities/Kitchen.h"
#include "level/facilities/Lodging.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/facilities/PreCheckIn.h"
#include "level/facilities/Steamer.h"
#include "level/facilities/Valet.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestAniShineConf.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Waiter.h"
#include "level/vehicles/CarConf.h"
#include "level/vehicles/PrivateCar.h"
#include "level/vehicles/Taxi.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

namespace {

// A type with no class here gives null, which CreateSceneThing logs and skips.
std::unique_ptr<HotelInstallation> MakeFacility(HotelInstallationType type) {
    switch (type) {
        case HotelInstallationType::Room: return std::make_unique<Room>();
        case HotelInstallationType::Machine: return std::make_unique<Machine>();
        case HotelInstallationType::PreCheckin: return std::make_unique<PreCheckIn>();
        case HotelInstallationType::Kitchen: return std::make_unique<Kitchen>();
        case HotelInstallationType::SideDish: return std::make_unique<SideDish>();
        case HotelInstallationType::BathHouse: return std::make_unique<BathHouse>();
        case HotelInstallationType::Arena: return std::make_unique<Arena>();
        case HotelInstallationType::Valet: return std::make_unique<Valet>();
        case HotelInstallationType::CarPack: return std::make_unique<CarPack>();
        case HotelInstallationType::Souvenirs: return std::make_unique<MultiSouvenirs>();
        case HotelInstallationType::Steamer: return std::make_unique<Steamer>();
        case HotelInstallationType::DropOff: return std::make_unique<DropOff>();
        case HotelInstallationType::DinnerTable: return std::make_unique<DinnerTable>();
        default: return nullptr;
    }
}

template <class T>
void CreateOrPlace(std::unique_ptr<T>& staff) {
    // Init runs once in the life of a staff member; later calls only put the same object back in
    // its place.
    if (staff) return staff->ReSetPos();
    staff = std::make_unique<T>();
    staff->Init();
}

// A missing row is logged and comes back as null, and the callers then make no car.
const CarConf* HotelCar() {
    const int hotel = LevelCompontents::Instance().curChapter;
    const CarConf* row = CarConfMgr::Instance().GetModel(hotel);
    if (!row) Log::Error("table car has no row {}", hotel);
    return row;
}

}  // namespace

// Constructor and destructor are defined here because destroying a unique_ptr's object needs its
// complete type, which the includes above supply.
EntityMgr::EntityMgr() = default;
EntityMgr::~EntityMgr() = default;

template <class F>
void EntityMgr::ForEachLodging(F visit) {
    // A visitor must not add or remove facilities, since this loop holds iterators into the list.
    for (const auto& facility : hotelInstallations) {
        if (auto* lodging = dynamic_cast<Lodging*>(facility.get())) visit(*lodging);
    }
}

// A private car has no pause of its own: it rides on its driver.
template <class F>
void EntityMgr::ForEachPausable(F visit) {
    if (waiter) visit(*waiter);
    if (receptionist) visit(*receptionist);
    guests.NewestFirst(visit);
    taxis.NewestFirst(visit);
    for (const auto& facility : Reversed{hotelInstallations}) visit(*facility);
}

void EntityMgr::CreateCharacter() {
    CreateOrPlace(receptionist);
    CreateOrPlace(waiter);
}

Character* EntityMgr::GetCharacter(ActorType actorType) const {
    // Null for any other actor type, and for staff not yet created.
    if (actorType == ActorType::Receptionist) return receptionist.get();
    return actorType == ActorType::Waiter ? waiter.get() : nullptr;
}

void EntityMgr::ResetCharacter() {
    if (waiter) waiter->ResetData();
    if (receptionist) receptionist->ResetData();
}

// A look tied to the order type asked for wins, and leaves guestSpines alone. Otherwise an
// ordinary look is drawn and taken out of guestSpines, which is filled again only when empty: with
// 3 ordinary rows in the table, 3 such draws use each row once before any comes back.
std::string EntityMgr::GetGuestSpinePath(OrderType orderType) {
    const std::vector<GuestAniShineConf>& looks = GuestAniShineConfMgr::Instance().GetAllModel();
    // Read before the filling loop, because a test for empty inside it would stop after the first
    // look was added.
    const bool refill = guestSpines.empty();
    for (const GuestAniShineConf& look : looks) {
        // Other marks the ordinary looks, so it must not match here, or a request for it would
        // return the same first row each time.
        if (orderType != OrderType::Other && look.targetorder == orderType) return look.name;
    }
    for (const GuestAniShineConf& look : looks) {
        if (refill && look.targetorder == OrderType::Other) guestSpines.push_back(look.name);
    }
    if (guestSpines.empty()) {
        Log::Error("table guestanishine has no ordinary guest");
        return {};
    }
    const auto drawn = guestSpines.begin() + Random::Range(0, static_cast<int>(guestSpines.size()));
    std::string path = std::move(*drawn);
    guestSpines.erase(drawn);
    return path;
}

void EntityMgr::CreateGuest(const GuestOrderConf& row) {
    Guest* pooled = guests.Reuse();
    Guest& guest = pooled ? *pooled : guests.Make();
    // Set before Init or ReBuild, so that they see the new number and not the one from a pooled
    // guest's former visit.
    guest.id = ++actorIds;
    pooled ? guest.ReBuild(row) : guest.Init(row);
}

void EntityMgr::RecycleGuest(Guest& guest) {
    guests.Return(guest);
}

Guest* EntityMgr::GetGuestById(int id) const {
    // Guests of the last level may still be walking out under the same numbers.
    for (Guest* guest : Reversed{guests.Live()}) {
        if (guest->id == id) return guest;
    }
    return nullptr;
}

// LeaveAllGuest passes over the guests listed here; LeaveLevelEndGuest makes them fail later.
void EntityMgr::AddFailLeaveGuest(Guest& guest) {
    onLevelEndLeaveGuests.emplace_back(&guest);
}

// Offers the foods in order, one guest after another, and moves `index` on only when a guest takes
// one. With foods {7, 9} and three guests of whom the first declines, the second gets 7 and the
// third gets 9. The index belongs to the caller, who can read from it how many were placed and go
// on from there.
void EntityMgr::CheckGuestNeed(const std::vector<int>& foodgroup, size_t& index) {
    for (size_t i = 0; i < Guests().size() && index < foodgroup.size(); ++i) {
        if (Guests()[i]->OnOrderIntervalEnd(foodgroup[index])) ++index;
    }
}

// Stops the guests alone; staff, taxis and facilities go on, unlike in PauseEntitys.
void EntityMgr::PauseGuest() {
    guests.NewestFirst([](Guest& guest) { guest.OnPause(); });
}

void EntityMgr::ResumeGuest() {
    guests.NewestFirst([](Guest& guest) { guest.OnResume(); });
}

// Calls PauseTime and not OnPause, so its counterpart is ResumeGuestTime, not ResumeGuest.
void EntityMgr::PauseGuestTime() {
    guests.NewestFirst([](Guest& guest) { guest.PauseTime(); });
}

void EntityMgr::ResumeGuestTime() {
    guests.NewestFirst([](Guest& guest) { guest.ResumeTime(); });
}

void EntityMgr::ResumePatience() {
    guests.NewestFirst([](Guest& guest) { guest.ResumePatience(); });
}

void EntityMgr::LeaveAllGuest() {
    guests.NewestFirst([this](Guest& guest) {
        if (!Contains(onLevelEndLeaveGuests, &guest)) guest.OnFail();
    });
}

void EntityMgr::LeaveLevelEndGuest() {
    // The list is emptied before the first OnFail, so a guest added meanwhile lands in the new
    // list and does not disturb this loop.
    for (Guest* guest : std::exchange(onLevelEndLeaveGuests, {})) guest->OnFail();
}

void EntityMgr::ShowRoomCheckIn() {
    ForEachLodging([](Lodging& lodging) { lodging.OnGuestCheckIn(); });
}

void EntityMgr::HideRoomCheckIn() {
    ForEachLodging([](Lodging& lodging) { lodging.HideCheckIn(); });
}

// Does nothing unless a guest is being checked in and the attach point belongs to a lodging.
// Clearing curCheckInGuest at the end keeps a second call from checking the same guest in again.
void EntityMgr::CheckCurGuest(AttachControl& room) {
    auto* lodging = dynamic_cast<Lodging*>(room.Facility());
    if (!curCheckInGuest || !lodging) return;
    curCheckInGuest->OnSelfCheckIn(room);
    lodging->OnGuestCheckedIn();
    LevelCompontents::Instance().ChangeTargetNum(TargetTpye::Key, 1);
    HideRoomCheckIn();
    curCheckInGuest = nullptr;
}

void EntityMgr::OnCurCheckAngry(const Guest& guest) {
    // Only the guest being checked in can call it off; the anger of any other leaves the rooms as
    // they are.
    if (curCheckInGuest != &guest) return;
    curCheckInGuest = nullptr;
    HideRoomCheckIn();
}

void EntityMgr::CreateSceneThing(HotelInstallationModel& model) {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(model.thingId);
    if (!row) return;
    std::unique_ptr<HotelInstallation> facility = MakeFacility(row->installationType);
    if (!facility) return Log::Error("{}: installation {} is no facility", model.GetObject()->Path(), row->id);
    // The model gets a plain pointer, set before Init so that the link is there when Init runs.
    // Moving the unique_ptr into the list leaves the facility at the same address, so the pointer
    // holds for as long as the list keeps the facility.
    model.owner = facility.get();
    hotelInstallations.emplace_back(std::move(facility))->Init(model, *row);
}

// The first match in order of creation wins, and facilities without an object are passed over.
HotelInstallation* EntityMgr::GetInstallByName(std::string_view name) const {
    for (const auto& facility : hotelInstallations) {
        if (facility->GetObject() && facility->GetObject()->Name() == name) return facility.get();
    }
    return nullptr;
}

void EntityMgr::StartInstallation() {
    for (const auto& facility : hotelInstallations) facility->OnFightStart();
}

void EntityMgr::ResetInstallation() {
    HideOrderNum();
    for (const auto& facility : hotelInstallations) facility->ResetData();
}

void EntityMgr::HideOrderNum() {
    LevelMgr::Instance().HideAllOrderNum(true);
}

void EntityMgr::PauseInstallationTime() {
    for (const auto& facility : Reversed{hotelInstallations}) facility->PauseTime();
}

void EntityMgr::ResumellationTime() {
    for (const auto& facility : Reversed{hotelInstallations}) facility->ResumeTime();
}

void EntityMgr::CleanAllRoom() {
    ForEachLodging([](Lodging& lodging) { lodging.AutoClean(); });
}

// Puts each lodging through the step for a departing guest, where CleanAllRoom calls AutoClean
// instead.
void EntityMgr::ChangeAllRoomToClean() {
    ForEachLodging([](Lodging& lodging) { lodging.OnGuestLeave(); });
}

void EntityMgr::CreatTaxi() {
    const AttachControl* stop = LevelMgr::Instance().RequireAttachControl(OrderType::PostStation);
    if (!stop) return;
    int waiting = stop->GetWaitingNum();
    for (const Taxi* taxi : taxis.Live()) {
        // The free seats of taxis in play are taken off the number waiting, and once they cover it
        // no other taxi is called. With 5 waiting and taxis with 2 and 3 free seats, 5 - 2 leaves
        // 3 and 3 - 3 leaves 0, so it returns. With the first taxi alone 3 are left over, and one
        // more taxi comes, however many that remainder is.
        if (taxi->FreeSeats() > 0 && (waiting -= taxi->FreeSeats()) <= 0) return;
    }
    // A pooled taxi is rebuilt without a table row, so the row is looked up for a new one alone.
    if (Taxi* pooled = taxis.Reuse()) return pooled->ReBuild();
    if (const CarConf* row = HotelCar()) taxis.Make().Init(*row);
}

void EntityMgr::RecycleTaxi(Taxi& taxi) {
    taxis.Return(taxi);
}

void EntityMgr::CreatPrivateCar(Guest& guest) {
    if (PrivateCar* pooled = privateCars.Reuse()) return pooled->ReBuild(guest);
    if (const CarConf* row = HotelCar()) privateCars.Make().Init(*row, guest);
}

void EntityMgr::RecyclePrivateCar(PrivateCar& car) {
    privateCars.Return(car);
}

// Owners are compared by address, not by id; null means that the guest owns none of the cars in
// play.
PrivateCar* EntityMgr::GetGuestCar(const Guest& guest) const {
    for (PrivateCar* car : privateCars.Live()) {
        if (car->GetOwner() == &guest) return car;
    }
    return nullptr;
}

PrivateCar* EntityMgr::GetWaiterCar() const {
    for (PrivateCar* car : privateCars.Live()) {
        if (car->HasWaiter()) return car;
    }
    return nullptr;
}

void EntityMgr::PauseEntitys() {
    ForEachPausable([](Entity& entity) { entity.OnPause(); });
}

void EntityMgr::ResumeEntitys() {
    ForEachPausable([](Entity& entity) { entity.OnResume(); });
}

void EntityMgr::ResetAllActor() {
    // Every facility gets both calls before clear() deletes any, so one that reaches for another
    // meanwhile still finds it. Staff are not touched here, since CreateCharacter puts them back
    // in place.
    for (const auto& facility : hotelInstallations) {
        facility->ResetData();
        facility->OnDestory();
    }
    hotelInstallations.clear();
    taxis.DestroyAll();
    guests.NewestFirst([](Guest& guest) { guest.Recycle(); });
    // Guests of the finished level must not stay listed, or the next LeaveLevelEndGuest would make
    // them fail again.
    onLevelEndLeaveGuests.clear();
    privateCars.DestroyAll();
}

}  // namespace bellhop
