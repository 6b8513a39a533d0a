/*
 * Keeps the items on a shelf, where an item id of 0 marks an empty place. GetFirstNotShowDrop
 * finds room for a new item, and OnCharacterArrived moves one from the shelf to a free hand. Both
 * use firstDropIndex, the place where the next pick-up starts to look.
 */
#include "level/facilities/DropOff.h"

#include "engine/render/SpriteRenderer.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/staff/Character.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "ui/UIExp.h"

namespace bellhop {

DropOffShow::DropOffShow(SpriteRenderer* renderer) : itemRoot(renderer) {}

void DropOffShow::Show(int id, bool half) {
    if (!itemRoot) return;
    curId = id;
    halfShow = half;
    UIExp::SetSRSprite(itemRoot,
                       HotelConfigHepler::Instance().GetNeedResPath(id, OrderType::Other) + (half ? "-half" : ""));
    itemRoot->SetActive(true);
}

void DropOffShow::Hide() {
    curId = 0;
    halfShow = false;
    if (itemRoot) itemRoot->SetActive(false);
}

void DropOff::OnCreate() {
    Machine::OnCreate();
    // Both searches index this list up to GetMakeNum, so there must be at least that many plates.
    for (const Object* plate : thingModel->putPlace) drops.emplace_back(plate->GetComponent<SpriteRenderer>());
}

DropOffShow* DropOff::GetFirstNotShowDrop() {
    for (int i = 0, inUse = GetMakeNum(); i < inUse; ++i) {
        if (drops[i].HasShow()) continue;
        // If the pick-up position is empty, it jumps to the place about to be filled. With all
        // places empty and the index at 2, place 0 is returned and the index becomes 0.
        if (!drops[firstDropIndex].HasShow()) firstDropIndex = i;
        return &drops[i];
    }
    return nullptr;
}

DropOffShow* DropOff::GetFirstShowDrop() {
    for (int tried = 0, inUse = GetMakeNum(); tried < inUse; ++tried) {
        // The index moves on even past empty places. With 3 in use and a start at 2, the order is
        // 2, 0, 1.
        DropOffShow& place = drops[std::exchange(firstDropIndex, (firstDropIndex + 1) % inUse)];
        if (place.HasShow()) return &place;
    }
    return nullptr;
}

void DropOff::OnCharacterArrived(Character& character, AttachControl& attach) {
    const int hand = FreeHand(character);
    // Checked before the shelf is searched, so that no item is taken down without a hand to hold
    // it.
    if (hand == 0) return;
    DropOffShow* place = GetFirstShowDrop();
    if (!place) return character.ShowMakeTip();
    // Read before Hide, which sets the id to 0.
    const int item = place->GetShowId();
    place->Hide();
    character.ChangeHanderId(item, hand, false);
    if (Guest* next = attach.GetCurReadyGuest()) next->OnArrivedAttach(true);
}

void DropOff::ResetData() {
    Machine::ResetData();
    for (DropOffShow& place : drops) place.Hide();
    firstDropIndex = 0;
}

}  // namespace bellhop
