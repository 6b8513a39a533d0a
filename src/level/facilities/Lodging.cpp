/*
 * Takes a room or table through check-in, stay and cleaning, and keeps its scene parts in step
 * with roomStatus. A free one turns StandBy for a guest at the desk, Busy once taken, Wait when
 * its guest shows a need and Clean when the guest leaves during a fight. Cleaned then makes it
 * StandBy or Idle, depending on whether the light is still on. Taps only queue a walk or a
 * check-in; OnCharacterArrived decides what the waiter does there.
 */
#include "level/facilities/Lodging.h"

#include "core/sound/SoundMgr.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/staff/Character.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

namespace {

// A null part is skipped, so a scene object may do without a door card, for example.
void Show(Object* part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void Lodging::OnCreate() {
    // These three are picked by position, so reordering the children in the scene would mix them
    // up.
    tipLight = gameObject->Child(0);
    objClean = gameObject->Child(2);
    door = gameObject->Child(4);
    if (!door) Log::Error("{} needs its light, its dirt and its door as children 0, 2 and 4", gameObject->Path());
    objDoorCard = gameObject->Find("DoorCard");
    objInRoom = gameObject->Find("InRoom");
    dropOffShow = DropOffShow(gameObject->Find<SpriteRenderer>("DropOffShow"));
    // Has to come last, since it shows and hides the parts found above.
    ResetData();
}

void Lodging::ResetData() {
    HotelInstallation::ResetData();
    roomStatus = RoomStatus::Idle;
    ShowFree();
    HideCheckIn();
    HideCleanEffect();
    HideDropOff();
    Show(objClean, false);
}

void Lodging::ShowParts(bool doorShown, bool cardShown) {
    Show(door, doorShown);
    Show(objDoorCard, cardShown);
}

void Lodging::ShowLight(std::string_view colour) {
    Show(tipLight, true);
    if (auto* anim = tipLight ? tipLight->GetComponent<Animator>() : nullptr) anim->Play(colour);
}

void Lodging::OnGuestCheckIn() {
    if (roomStatus == RoomStatus::Idle) return ShowGreenCheckIn();
    // Red leaves roomStatus alone, and one already StandBy is left as it is. The red light matters
    // later: Cleaned turns it green.
    if (roomStatus != RoomStatus::StandBy) ShowRedCheckIn();
}

void Lodging::ShowGreenCheckIn() {
    roomStatus = RoomStatus::StandBy;
    ShowLight("green");
    Show(objInRoom, true);
    Effects::Play(objInRoom, AniName::idle, true);
}

void Lodging::HideCheckIn() {
    // Only the offer is withdrawn. One that is Busy or dirty keeps its status when its light goes
    // out, so HideCheckIn may run before or after CloseDoor.
    if (roomStatus == RoomStatus::StandBy) roomStatus = RoomStatus::Idle;
    Show(tipLight, false);
    Show(objInRoom, false);
}

void Lodging::CloseDoor() {
    roomStatus = RoomStatus::Busy;
    Show(objInRoom, false);
    ShowTaken();
}

void Lodging::OnClick(AttachControl& attacher) {
    if (roomStatus == RoomStatus::StandBy) {
        EntityMgr::Instance().CheckCurGuest(attacher);
    } else if (roomStatus == RoomStatus::Clean || attacher.GetWaitingGuest() || HasHalfShowDrop()) {
        AddCharacterMoveEvent(attacher);
    }
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnClickAttach, NameOf(attacher.attachType));
}

void Lodging::OnCharacterArrived(Character& character, AttachControl& attach) {
    if (Guest* guest = attach.GetWaitingGuest()) return HandOver(character, *guest, attach);
    const bool dirty = roomStatus == RoomStatus::Clean;
    // The reasons for the walk are tested again, because they may be gone by the time the
    // character arrives.
    if (attach.GetCurReadyGuest() || (!dirty && !HasHalfShowDrop())) return character.DoNextOrder();

    // Dirt goes before a drop: a dirty room asks for the cleaning item even if a drop is half
    // shown.
    const int needed = dirty ? LevelMgr::Instance().GetCleanId() : GetDropId();
    const int hand = character.MatchHander(needed);
    if (hand == 0) return character.ShowNotItem(needed, attach.attachType);
    if (dirty) return StartCleaning(character, hand);
    ShowDropOff(needed, false);
    character.ChangeHanderId(0, hand, false);
}

void Lodging::StartCleaning(Character& character, int hand) {
    SoundMgr::Instance().PlaySound(SoundId::Cleaning);
    character.GetObject()->SetPosition(gameObject->Position());
    ShowCleanEffect();
    character.DoWork();
    // The item stays in the hand until the work ends. Cleaned runs before ChangeHanderId, which
    // may carry out the next order on the spot and must find the room already clean.
    MakeFood({this, [this, cleaner = Ref(&character), hand] {
                  SoundMgr::Instance().StopSoundById(SoundId::Cleaning);
                  Cleaned();
                  cleaner->ShowHand();
                  cleaner->ChangeHanderId(0, hand, false);
              }});
}

void Lodging::OnThingMakeEnd() {
    HotelInstallation::OnThingMakeEnd();
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnFoodMaked);
}

void Lodging::AutoClean() {
    if (roomStatus != RoomStatus::Clean) return;
    autoClean = true;
    // The flag is set first because Cleaned uses it to pick the star. Work under way is ended
    // through OnThingMakeEnd, so that it does not run on in a clean room.
    working ? OnThingMakeEnd() : Cleaned();
}

void Lodging::Cleaned() {
    ShowFree();
    Show(objClean, false);
    HideCleanEffect();
    ShowCleanedEffect();
    // A light means that a guest is at the desk, who can now have it.
    if (tipLight && tipLight->IsActiveSelf()) return ShowGreenCheckIn();
    roomStatus = RoomStatus::Idle;
}

void Lodging::ShowCleanEffect() {
    cleanEffect.Show("Assets/Prefabs/Effects/Scence/BubbleEffect.prefab", gameObject,
                     [](Object* bubbles) { Effects::Play(bubbles, "animation", true); });
}

void Lodging::ShowCleanedEffect() {
    // Reads and clears the flag in one step, so the next cleaning by hand gets the ordinary star.
    // The callback below keeps its own copy.
    const bool byBooster = std::exchange(autoClean, false);
    Effects::Spawn(byBooster ? "Assets/Prefabs/Scenes/Common/AutoCleanedStar.prefab"
                             : "Assets/Prefabs/Scenes/Common/CleanedStar.prefab",
                   gameObject, [byBooster](Object* star) {
                       Effects::Play(star, byBooster ? "work_1" : "animation", false, Effects::Recycling(star));
                   });
}

void Lodging::OnGuestArrived(Guest& /*guest*/) {
    SoundMgr::Instance().PlaySound(SoundId::GuestSeated);
    if (HasHalfShowDrop()) OpenDoor();
}

void Lodging::OnGuestShowNeed(bool /*first*/) {
    roomStatus = RoomStatus::Wait;
    OpenDoor();
}

void Lodging::OnGuestLeave() {
    // Outside a fight nobody has to clean, so it goes straight back to free, with no dirt.
    if (!FightLogic::Instance().Fighting()) return ResetData();
    roomStatus = RoomStatus::Clean;
    ShowLeft();
    Show(objClean, true);
    HideDropOff();
}

void Room::OnGuestInRoom(float sleepTime) {
    Lodging::OnGuestInRoom(sleepTime);
    ShowSleepAni();
    AddTimer(sleepTime, {this, &Room::HideSleepAni});
}

void Room::ShowSleepAni() {
    sleep.Show("Assets/Prefabs/Scenes/Common/SleepAni.prefab", gameObject);
}

void Room::ShowLeft() {
    OpenDoor();
    // ShowFree also comes through here, so a reset or a departure before the timer ends the sleep
    // effect too.
    HideSleepAni();
}

}  // namespace bellhop
