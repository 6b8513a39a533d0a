/*
 * Keeps the queue of guests at one working place and turns arrivals, departures and taps into
 * calls on the guests and the facility. MoveGuestToThis picks a guest's place and slot,
 * OnGuestArrived tells it what it may do there, and after a removal OnFirstGuestLeave moves the
 * rest up. The order of waitGuests is the order of service, whereas the slot a guest stands on or
 * walks to comes from its own node indexes, so the two can differ for a while. The badge numbers
 * are separate from the guest queue.
 */
#include "level/scene/AttachControl.h"

#include <algorithm>

#include "core/util/StringUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "level/facilities/HotelInstallation.h"
#include "level/guests/Guest.h"
#include "level/scene/LevelMgr.h"
#include "level/scene/OrderText.h"
#include "level/scene/StandPosMap.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void AttachControl::Describe(Fields& fields) {
    fields("name", name);
    fields("attachType", attachType);
    fields("bindSceneThing", bindSceneThing);
    fields("rolePosIndex", rolePosIndex);
    fields("taxiPosIndex", taxiPosIndex);
    fields("guestPosIndexs", guestPosIndexs);
    fields("leftPos", tapRect.min.x);
    fields("rightPos", tapRect.max.x);
    fields("bottomPos", tapRect.min.y);
    fields("topPos", tapRect.max.y);
}

HotelInstallation* AttachControl::Facility() const {
    return bindSceneThing ? bindSceneThing->owner.Get() : nullptr;
}

HotelInstallation* AttachControl::RequireFacility() const {
    // Logs but still returns null, so callers need their own fallback, such as the 0 in
    // GetWaitTime.
    if (!Facility()) Log::Error("the attach point {} has no facility", name);
    return Facility();
}

float AttachControl::GetWaitTime() const {
    return RequireFacility() ? Facility()->GetWaitTime() : 0;
}

float AttachControl::GetWorkTime() const {
    return RequireFacility() ? Facility()->GetWorkTime() : 0;
}

// A place with no bound model answers 0 without logging, as do the two lookups below.
int AttachControl::GetNeedId(int index) const {
    return bindSceneThing ? bindSceneThing->GetNeedIdByIndex(index) : 0;
}

int AttachControl::GetOutIdByNeedId(int needid) const {
    return bindSceneThing ? bindSceneThing->GetOutIdByNeedId(needid) : 0;
}

int AttachControl::GetOutIdByOutId(int outid) const {
    return bindSceneThing ? bindSceneThing->GetOutIdByOutId(outid) : 0;
}

bool AttachControl::CheckNeedFood() const {
    return bindSceneThing && bindSceneThing->IsNeedFood();
}

int AttachControl::GetPosIndex(ActorType actorType, int index) const {
    switch (actorType) {
        case ActorType::Receptionist:
        case ActorType::Waiter: return rolePosIndex;
        case ActorType::Taxi: return taxiPosIndex;
        case ActorType::Guest:
        case ActorType::Chef:
            // With slots {4, 7, 9}, index 1 gives 7 and index 5 gives 9. Without slots the guest
            // is sent to the staff's node.
            if (!guestPosIndexs.empty()) return guestPosIndexs[std::min<size_t>(index, guestPosIndexs.size() - 1)];
            Log::Error("errGuetsPos:{}", name);
            return rolePosIndex;
        default: return 0;
    }
}

bool AttachControl::CheckClick(Vec2 clickWorldPos) const {
    return clickWorldPos.x > tapRect.min.x && clickWorldPos.x < tapRect.max.x && clickWorldPos.y > tapRect.min.y &&
           clickWorldPos.y < tapRect.max.y;
}

void AttachControl::OnCick() {
    // The facility check comes first because it also guarantees that bindSceneThing is set.
    if (RequireFacility() && (HasWaitGuest() || !bindSceneThing->needGuestForMove)) Facility()->OnClick(*this);
}

// Gives -1 for a node that is no slot. MoveGuestToThis adds 1 to the result, so such a guest has
// slot 0 behind it.
int AttachControl::SlotOf(int node) const {
    const auto slot = std::ranges::find(guestPosIndexs, node);
    return slot == guestPosIndexs.end() ? -1 : static_cast<int>(slot - guestPosIndexs.begin());
}

int AttachControl::PlaceOf(const Guest& guest) const {
    for (int i = 0; i < std::ssize(waitGuests); ++i) {
        if (waitGuests[i] == &guest) return i;
    }
    return -1;
}

Guest* AttachControl::GetCurReadyGuest() const {
    return HasWaitGuest() && !waitGuests.front()->IsWalking() ? waitGuests.front().Get() : nullptr;
}

Guest* AttachControl::GetWaitingGuest() const {
    Guest* guest = GetCurReadyGuest();
    return guest && guest->behaviorStatus == BehaviorStatus::Wait ? guest : nullptr;
}

Guest* AttachControl::GetWaitByIndex(int index) const {
    if (index < 0 || index >= std::ssize(waitGuests)) return nullptr;
    return SlotOf(waitGuests[index]->curPosIndex) >= 0 ? waitGuests[index].Get() : nullptr;
}

// Counts from the front and stops at the first guest not on a slot, even if one further back
// already stands on one.
int AttachControl::GetWaitingNum() const {
    int count = 0;
    while (GetWaitByIndex(count)) ++count;
    return count;
}

// Compares the newcomer with each guest from the tail forwards, by path length to that guest's
// slot. Say A and B walk to slots 0 and 1 with 5 and 9 to go. The newcomer needs 7 to slot 1, so B
// is sent to slot 2; it needs 6 to slot 0, so A keeps that and the newcomer returns to slot 1. The
// queue becomes A, newcomer, B.
void AttachControl::MoveGuestToThis(Guest& guest) {
    if (waitGuests.empty()) guest.Move(GetPosIndex(ActorType::Guest));
    float distance = 0;
    int place = static_cast<int>(waitGuests.size());
    for (; place > 0; --place) {
        Guest& ahead = *waitGuests[place - 1];
        const int itsNode = ahead.GetTargetIndex();
        const int nodeBehind = GetPosIndex(ActorType::Guest, SlotOf(itsNode) + 1);
        // A guest that has a need or stands still can't be overtaken, so the search ends behind
        // it.
        if (ahead.HasNeed() || !ahead.IsWalking()) {
            // Having passed someone, the newcomer is already on the way to that one's slot.
            if (place == std::ssize(waitGuests)) guest.Move(nodeBehind);
            break;
        }
        if (guest.GetTargetIndex() != itsNode) {
            guest.Move(itsNode);
            distance = guest.GetCurMovePathDis();
        }
        const bool overtakes = distance < ahead.GetCurMovePathDis();
        // On the shared last slot both nodes are equal; nobody is redirected and only the order in
        // the queue is settled.
        if (nodeBehind != itsNode) (overtakes ? ahead : guest).Move(nodeBehind);
        if (!overtakes) break;
    }
    waitGuests.insert(waitGuests.begin() + place, &guest);
}

void AttachControl::QuickMoveGuestToThis(Guest& guest) {
    // The guest must be queued before its arrival is handled, or OnGuestArrived would reject it as
    // a stranger.
    waitGuests.emplace_back(&guest);
    OnGuestArrived(guest);
}

void AttachControl::OnGuestArrived(Guest& guest) {
    // A leaving guest is handled before the lookup, so it needn't be in the queue.
    if (guest.GetCurOrderType() == OrderType::Leave) return guest.OnArrivedAttach(true);
    const int place = PlaceOf(guest);
    if (place < 0) return Log::Error("guest {} has arrived at {} without being in its queue", guest.id, name);

    // The guest may be done here, and out of the queue, as soon as it is told.
    const bool hadNeed = guest.HasNeed();
    const std::vector<Ref<Guest>> behind(waitGuests.begin() + place + 1, waitGuests.end());
    // The front guest is told true. One further back is told false if the guest ahead already has
    // a need and it has none itself, or at a post station; otherwise it just plays the waiting
    // animation.
    if (place == 0) {
        guest.OnArrivedAttach(true);
    } else if ((waitGuests[place - 1]->HasNeed() && !hadNeed) || attachType == OrderType::PostStation) {
        guest.OnArrivedAttach(false);
    } else {
        guest.PlayAni(AniName::wait1);
    }
    for (Guest* other : behind) {
        // Guests who stood here earlier may have been held back because the one ahead had no need,
        // so they are told now. PlaceOf skips any who have left the queue meanwhile.
        if (!hadNeed && !other->IsWalking() && PlaceOf(*other) >= 0) other->OnArrivedAttach(false);
    }

    // Those nearer the front are drawn on top.
    if (const StandPosData* node = LevelMgr::Instance().GetPosData(guest.curPosIndex))
        guest.ChangeSortOrder(node->renderOrder + static_cast<int>(guestPosIndexs.size()) - place, true);
    // This is the place from before the guest was told, so a front guest that has already left the
    // queue is still announced.
    if (place != 0) return;
    if (Facility()) Facility()->OnGuestArrived(guest);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestArrived, NameOf(guest.GetCurOrderType()));
}

// Takes a guest from anywhere in the queue, but only the loss of the front one prompts its
// successor. A guest not found has place -1, which RemoveGuestAt ignores.
void AttachControl::RemoveFirstGuest(Guest& guest) {
    const int place = PlaceOf(guest);
    RemoveGuestAt(place);
    if (place == 0 && HasWaitGuest()) waitGuests.front()->WhenFrontLeaveShowNeed();
}

void AttachControl::RemoveGuestAt(int index) {
    if (index >= 0 && index < std::ssize(waitGuests)) waitGuests.erase(waitGuests.begin() + index);
}

void AttachControl::OnFirstGuestLeave(int moveNum) {
    const int slots = static_cast<int>(guestPosIndexs.size());
    // With a single slot everyone shares it, so the next guest needn't walk and is told directly
    // that it is in front.
    if (slots == 1) {
        if (Guest* next = GetCurReadyGuest()) next->OnArrivedAttach(true);
        return;
    }
    // Expects the departed guest to be out of the queue already. With three slots and remaining
    // targets 1, 2, 2, a moveNum of 1 gives 0, 1, 2: the third keeps the last slot, which is why
    // the loop stops short of it. A target that can't move up that far, or is no slot, ends the
    // pass.
    for (int i = 0; i < std::ssize(waitGuests) && i < slots - 1; ++i) {
        const int slot = SlotOf(waitGuests[i]->GetTargetIndex());
        if (slot == i) continue;
        if (slot < moveNum) return;
        waitGuests[i]->Move(guestPosIndexs[slot - moveNum]);
    }
}

void AttachControl::AddNumber(int num) {
    orderNum.push_back(num);
    ShowOrderNum();
}

void AttachControl::DuceNumber(int num) {
    const auto entry = std::ranges::find(orderNum, num);
    // Lowers the entry equal to num by one and drops it at zero: {1, 3} becomes {3} for 1, or {1,
    // 2} for 3.
    if (entry != orderNum.end() && --*entry == 0) orderNum.erase(entry);
    if (orderNum.empty()) return HideOrderNum(true);
    ShowOrderNum();
}

// Without clear the numbers are kept, and the next ShowOrderNum brings them back.
void AttachControl::HideOrderNum(bool clear) {
    orderText.Hide();
    if (clear) orderNum.clear();
}

void AttachControl::ShowOrderNum() {
    orderText.Show("Assets/Prefabs/Scenes/Common/OrderText.prefab", WindowMgr::Instance().MainPanel(),
                   {this, &AttachControl::OnOrderTextLoaded});
}

void AttachControl::OnOrderTextLoaded(Object* badge) {
    badge->SetLocalPosition(WindowMgr::Instance().WorldToUIPoints(tapRect.Center()));
    // The text is built from orderNum when the badge has loaded, not when it was asked for.
    badge->Require<OrderText>(".")->SetText(StringUtils::ConvertIntListToStr(orderNum, '+'),
                                            bindSceneThing ? bindSceneThing->characterType : ActorType::None);
}

}  // namespace bellhop
