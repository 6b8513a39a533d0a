#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "level/entities/Effects.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

class Fields;
class Guest;
class HotelInstallation;
class HotelInstallationModel;

// One working place of a facility, where guests, staff and taps meet: the node at which the staff serve it, the slots
// on which guests queue, the rectangle that takes taps, and the badge that shows the staff's orders for it.
class AttachControl final : public Tracked {
public:
    void Describe(Fields& fields);

    // Null for a place without one, such as the exit.
    HotelInstallation* Facility() const;
    float GetWaitTime() const;
    float GetWorkTime() const;
    int GetNeedId(int index) const;
    int GetOutIdByNeedId(int needid) const;
    int GetOutIdByOutId(int outid) const;
    bool CheckNeedFood() const;
    // For a guest, `index` is its place in the queue; those past the last slot share that.
    int GetPosIndex(ActorType actorType, int index = 0) const;

    const Rect& TapRect() const { return tapRect; }
    bool CheckClick(Vec2 clickWorldPos) const;
    void OnCick();

    const std::vector<Ref<Guest>>& WaitGuests() const { return waitGuests; }
    bool HasWaitGuest() const { return !waitGuests.empty(); }
    // The front guest, unless it is walking.
    Guest* GetCurReadyGuest() const;
    // The ready guest, if it is waiting to be served.
    Guest* GetWaitingGuest() const;
    // That guest of the queue, if it has reached the slots.
    Guest* GetWaitByIndex(int index) const;
    int GetWaitingNum() const;

    // Queues the guest, ahead of any who are still further away, and sends it to its slot.
    void MoveGuestToThis(Guest& guest);
    void QuickMoveGuestToThis(Guest& guest);
    void OnGuestArrived(Guest& guest);
    void RemoveFirstGuest(Guest& guest);
    void RemoveGuestAt(int index);
    void OnFirstGuestLeave(int moveNum);
    void MoveToForWard(int num) { OnFirstGuestLeave(num); }
    void ClearAllWait() { waitGuests.clear(); }

    // The badge. Its numbers are places in a staff member's queue, from 1.
    const std::vector<int>& OrderNum() const { return orderNum; }
    void AddNumber(int num);
    void DuceNumber(int num);
    void RestOrderNum() { orderNum.clear(); }
    void HideOrderNum(bool clear);

    std::string name;
    OrderType attachType = OrderType::Other;
    Ref<HotelInstallationModel> bindSceneThing;

private:
    HotelInstallation* RequireFacility() const;
    int SlotOf(int node) const;
    int PlaceOf(const Guest& guest) const;
    void ShowOrderNum();
    void OnOrderTextLoaded(Object* badge);

    int rolePosIndex = 0;
    int taxiPosIndex = 0;
    std::vector<int> guestPosIndexs;
    Rect tapRect;

    std::vector<Ref<Guest>> waitGuests;
    std::vector<int> orderNum;
    EffectSlot orderText;
};

}  // namespace bellhop
