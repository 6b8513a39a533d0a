#pragma once

#include "level/entities/Effects.h"
#include "level/facilities/DropOff.h"
#include "level/facilities/HotelInstallation.h"

namespace bellhop {

enum class RoomStatus {
    Idle,
    StandBy,  // lit green: a tap gives it to the guest at the desk
    Wait,     // its guest wants something
    Clean,    // dirty
    Busy
};

// What a guest is given at check-in, orders from, and leaves dirty: a room or a dinner table. The two differ in looks.
class Lodging : public HotelInstallation {
public:
    RoomStatus Status() const { return roomStatus; }

    // Lights up, green if it is free, for the guest at the desk.
    void OnGuestCheckIn();
    void HideCheckIn();
    void OnGuestCheckedIn() { CloseDoor(); }
    virtual void OnGuestInRoom(float /*sleepTime*/) { CloseDoor(); }
    void AutoClean();

    // What its guest left at the drop-off shelf: half shown until the waiter has brought it.
    void ShowDropOff(int id, bool half) { dropOffShow.Show(id, half); }
    void HideDropOff() { dropOffShow.Hide(); }
    int GetDropId() const { return dropOffShow.GetShowId(); }
    bool HasShowDrop() const { return dropOffShow.HasShow(); }
    bool HasHalfShowDrop() const { return dropOffShow.HasHalfShow(); }

    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnGuestArrived(Guest& guest) override;
    void OnGuestShowNeed(bool first) override;
    void OnGuestLeave() override;
    void ResetData() override;

protected:
    // Its looks.
    virtual void ShowFree() = 0;
    virtual void ShowTaken() = 0;
    virtual void ShowLeft() = 0;
    virtual void OpenDoor() {}
    void ShowParts(bool doorShown, bool cardShown);

private:
    void OnCreate() override;
    void OnThingMakeEnd() override;
    void CloseDoor();
    void ShowLight(std::string_view colour);
    void ShowGreenCheckIn();
    void ShowRedCheckIn() { ShowLight("red"); }
    void StartCleaning(Character& character, int hand);
    void Cleaned();
    void ShowCleanEffect();
    void HideCleanEffect() { cleanEffect.Hide(); }
    void ShowCleanedEffect();

    RoomStatus roomStatus = RoomStatus::Idle;
    Ref<Object> tipLight;
    Ref<Object> objClean;
    Ref<Object> door;
    Ref<Object> objDoorCard;
    Ref<Object> objInRoom;
    DropOffShow dropOffShow;
    EffectSlot cleanEffect;
    bool autoClean = false;
};

// Its guest sleeps behind a shut door.
class Room final : public Lodging {
public:
    void OnGuestInRoom(float sleepTime) override;

private:
    void ShowFree() override { ShowLeft(); }
    void ShowTaken() override { ShowParts(true, true); }
    void ShowLeft() override;
    void OpenDoor() override { ShowParts(false, false); }
    void ShowSleepAni();
    void HideSleepAni() { sleep.Hide(); }

    EffectSlot sleep;
};

// Its "door" is the laid table, and its "card" the meal.
class DinnerTable final : public Lodging {
    void ShowFree() override { ShowParts(true, false); }
    void ShowTaken() override { ShowParts(false, true); }
    void ShowLeft() override { ShowParts(false, false); }
};

}  // namespace bellhop
