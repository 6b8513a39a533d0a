#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "level/entities/Pool.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class AttachControl;
class Character;
class Guest;
class HotelInstallation;
class HotelInstallationModel;
class Lodging;
class PrivateCar;
class Receptionist;
class Taxi;
class Waiter;
struct GuestOrderConf;

// Owns everything that acts in the scene, and pauses, resumes and resets it in groups. The staff and the pooled guests
// outlive a change of hotel; facilities and vehicles go with their scene.
class EntityMgr final : public Singleton<EntityMgr> {
public:
    EntityMgr();
    ~EntityMgr() override;

    // The staff exist from the first scene's first frame on. Any other type is null.
    void CreateCharacter();
    Character* GetCharacter(ActorType actorType) const;
    void ResetCharacter();

    // Guests are numbered from 1 in every level, and look different until every look has been used.
    void ResetGuestIds() { actorIds = 0; }
    void ResetGuestSpinePath() { guestSpines.clear(); }
    std::string GetGuestSpinePath(OrderType orderType);
    void CreateGuest(const GuestOrderConf& row);
    void RecycleGuest(Guest& guest);
    const std::vector<Ref<Guest>>& Guests() const { return guests.Live(); }
    Guest* GetGuestById(int id) const;
    // For a guest who is counted as gone, but stays where it is until the level ends.
    void AddFailLeaveGuest(Guest& guest);
    // Offers the foods from `index` on to the guests, oldest first, and moves it past those that are taken.
    void CheckGuestNeed(const std::vector<int>& foodgroup, size_t& index);
    void PauseGuest();
    void ResumeGuest();
    void PauseGuestTime();
    void ResumeGuestTime();
    void ResumePatience();
    void LeaveAllGuest();
    void LeaveLevelEndGuest();

    // Check-in: the rooms light up for the guest at the desk, and the player picks one.
    void ShowRoomCheckIn();
    void HideRoomCheckIn();
    void CheckCurGuest(AttachControl& room);
    void OnCurCheckAngry(const Guest& guest);

    void CreateSceneThing(HotelInstallationModel& model);
    HotelInstallation* GetInstallByName(std::string_view name) const;
    void StartInstallation();
    void ResetInstallation();
    void HideOrderNum();
    void PauseInstallationTime();
    void ResumellationTime();
    void CleanAllRoom();
    void ChangeAllRoomToClean();

    // Unless the taxis on their way have seats for all who wait.
    void CreatTaxi();
    void RecycleTaxi(Taxi& taxi);
    void CreatPrivateCar(Guest& guest);
    void RecyclePrivateCar(PrivateCar& car);
    PrivateCar* GetGuestCar(const Guest& guest) const;
    PrivateCar* GetWaiterCar() const;

    void PauseEntitys();
    void ResumeEntitys();
    // Before another hotel's scene is loaded.
    void ResetAllActor();

    Ref<Guest> curCheckInGuest;

private:
    template <class F>
    void ForEachLodging(F visit);
    template <class F>
    void ForEachPausable(F visit);

    std::unique_ptr<Receptionist> receptionist;
    std::unique_ptr<Waiter> waiter;
    std::vector<std::unique_ptr<HotelInstallation>> hotelInstallations;
    Pool<Guest> guests;
    Pool<Taxi> taxis;
    Pool<PrivateCar> privateCars;
    std::vector<Ref<Guest>> onLevelEndLeaveGuests;
    std::vector<std::string> guestSpines;
    int actorIds = 0;
};

}  // namespace bellhop
