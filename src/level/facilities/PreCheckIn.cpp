/*
 * Loops one clip at idle and another at work, and serves only while a guest waits: a click without
 * one is dropped.
 */
#include "level/facilities/PreCheckIn.h"

#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"

namespace bellhop {

void PreCheckIn::OnCreate() {
    PlayAni(AniName::idle, true);
}

void PreCheckIn::PlayIdle() {
    HotelInstallation::PlayIdle();
    PlayAni(AniName::idle, true);
}

void PreCheckIn::PlayWork() {
    HotelInstallation::PlayWork();
    PlayAni("idle_char", true);
}

void PreCheckIn::OnClick(AttachControl& attacher) {
    if (attacher.GetWaitingGuest()) HotelInstallation::OnClick(attacher);
}

void PreCheckIn::OnCharacterArrived(Character& character, AttachControl& attach) {
    Guest* guest = attach.GetWaitingGuest();
    // The guest may have gone during the walk; the character then goes on to its next order.
    guest ? HandOver(character, *guest, attach) : character.DoNextOrder();
}

}  // namespace bellhop
