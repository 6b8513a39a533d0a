// A guest's way through the hotel, and what it asks for at each place.
#include <algorithm>

#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/Arena.h"
#include "level/facilities/BathHouse.h"
#include "level/facilities/Lodging.h"
#include "level/facilities/MultiSouvenirs.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/vehicles/PrivateCar.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

namespace {

// Local positions of the bubble. A singer's hangs lower, at 1.11 against 2.42.
constexpr Vec2 kMeterPlace{-0.47f, 2.42f};
constexpr Vec2 kSingerMeterPlace{-0.47f, 1.11f};
constexpr int kPatienceStages = 3;
// Time between a singer's need being met and its coming into sight.
constexpr float kSingerEntrySeconds = 0.8f;

// Both steps lead to the place the guest was given, roomAttach, so they are not looked up by type.
bool IsLodging(OrderType type) {
    return type == OrderType::Room || type == OrderType::DinnerTable;
}

// A hotel without a till takes payment at the desk.
AttachControl* PlaceFor(OrderType step) {
    const LevelMgr& scene = LevelMgr::Instance();
    const bool atDesk = step == OrderType::CheckOut && !scene.GetAttachControl(step);
    return scene.RequireAttachControl(atDesk ? OrderType::CheckIn : step);
}

}  // namespace

// The index is the number of needs already asked. With 3 in total, a selfOrderCount of 3 reads
// entry 0 and a count of 2 reads entry 1, so read the need before lowering the count.
int Guest::CurSelfNeed() const {
    return EntryOf(orderData->selfneed, orderData->SelfTotalOrder() - selfOrderCount,
                   Format("the selfneed of guest {}", orderData->id));
}

// Puts the guest at the start of its path and sends it off. Only double seats, the valet and the
// arena need an entrance of their own; the others set out from where they are.
void Guest::RuChange() {
    keepAniMove = false;
    curOrderType = orderData->FirstPlace();
    if (patience)
        patience->GetObject()->SetLocalPosition(curOrderType == OrderType::Arena ? kSingerMeterPlace : kMeterPlace);
    switch (curOrderType) {
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight: PlaceOn(kDoubleSeatDoor); break;
        case OrderType::Valet:
            // Stays set until OnArrivedFront clears it, when the guest gets off.
            keepAniMove = true;
            EntityMgr::Instance().CreatPrivateCar(*this);
            break;
        case OrderType::Arena:
            ShowFigure(false);
            if (const AttachControl* stage = LevelMgr::Instance().GetAttachControl(curOrderType))
                PlaceOn(stage->GetPosIndex(ActorType::Guest));
            break;
        default: break;
    }
    MoveToAttach();
    // A singer waits out of sight until it is served, and the walk onto its mark is no clip to take along there.
    if (curOrderType == OrderType::Arena) curAniName.clear();
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestLoad);
}

// Sets out for the step at `pathIndex`, passing over any that this hotel has no place for, or leaves after the last.
void Guest::MoveToAttach() {
    // pathIndex is not advanced when a step is found; LeaveCurAttach does that once the step is
    // over. On CheckIn, DropOff, Room in a hotel without a shelf, leaving the desk gives index 1,
    // which is passed over, and the guest goes to index 2.
    for (const std::vector<OrderType>& path = orderData->Path(); pathIndex < path.size(); ++pathIndex) {
        const OrderType step = path[pathIndex];
        if (IsLodging(step) && !roomAttach) {
            Log::Error("guest {} goes to its {} before it has checked in", orderData->id, NameOf(step));
        } else if (step == OrderType::PostStation) {
            // Leave chooses its way out by curOrderType, so the step is set first. A guest coming
            // from the bath house would otherwise take that place's exit and miss the station.
            curOrderType = step;
            return Leave(step, false);
        } else if (AttachControl* place = IsLodging(step) ? roomAttach.Get() : PlaceFor(step)) {
            curOrderType = step;
            // Set again here because LeaveCurAttach clears it on the way out of the lodging, and a
            // path may lead back. Steps elsewhere leave it as it is.
            holdsLodging = holdsLodging || IsLodging(step);
            targetAttach = place;
            return place->MoveGuestToThis(*this);
        }
    }
    // curOrderType still names the last step, so Leave can use that place's own way out.
    Leave(OrderType::Leave, false);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestLeaveAttach, NameOf(curOrderType));
}

// Callers have already taken the guest out of the queue. The place being left has to be dealt with
// before MoveToAttach replaces targetAttach. A guest hidden in its room is made visible again for
// the walk.
void Guest::LeaveCurAttach() {
    MoveQueueUp();
    if (targetAttach == roomAttach) holdsLodging = false;
    if (Facility()) Facility()->OnGuestLeave();
    ++pathIndex;
    gameObject->SetActive(true);
    MoveToAttach();
}

void Guest::QuickMoveToAttach(OrderType orderType) {
    AttachControl* place = isLoaded ? PlaceFor(orderType) : nullptr;
    if (!place) return;
    StopMove();
    // Works on the old targetAttach, so it must come before the new place is set.
    LeaveQueue();
    curOrderType = orderType;
    const std::vector<OrderType>& path = orderData->Path();
    // The path goes on from the place jumped to: on CheckIn, Room, CheckOut a jump to CheckOut
    // sets 2. A place that is not on the path leaves the index alone.
    if (const auto step = std::ranges::find(path, orderType); step != path.end()) pathIndex = step - path.begin();
    targetAttach = place;
    if (auto* given = dynamic_cast<Lodging*>(place->Facility())) {
        TakeLodging(*place);
        given->OnGuestCheckedIn();
    }
    PlaceOn(place->GetPosIndex(ActorType::Guest));
    behaviorStatus = BehaviorStatus::Idle;
    place->QuickMoveGuestToThis(*this);
}

void Guest::OnArrived() {
    // Set before the place hears of the arrival, so that a Wait set in response is not
    // overwritten.
    behaviorStatus = BehaviorStatus::Idle;
    if (targetAttach) targetAttach->OnGuestArrived(*this);
}

// `first` tells the guest at the front from those queued behind it, who show at most a small
// bubble. For the exit and the post station it makes no difference.
void Guest::OnArrivedAttach(bool first) {
    switch (curOrderType) {
        case OrderType::Leave: return Recycle();
        case OrderType::PostStation: PlayAni(AniName::wait1); return EntityMgr::Instance().CreatTaxi();
        case OrderType::CarPack: return first ? OnArrivedFront() : PlayAni(AniName::wait1);
        case OrderType::DropOff: return first ? ArriveAtDropOff() : void();
        default: return first ? OnArrivedFront() : ShowNeed(false);
    }
}

void Guest::OnArrivedFront() {
    switch (curOrderType) {
        case OrderType::PreCheckIn:
            PlayAni(AniName::walktosit);
            AddAni(AniName::sitwait1);
            return InPreCheckIn();
        case OrderType::Room:
        case OrderType::DinnerTable: return ArriveAtLodging();
        case OrderType::BathHouse:
            PlayAni(AniName::wait1);
            // The guest goes on into the bath without a walking clip, and its first need starts
            // counting down only once it is there.
            return Move(kInBath, {this, &Guest::InSelfNeedOrder}, {.playMoveAni = false});
        case OrderType::Valet:
            keepAniMove = false;
            if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this)) car->GetOff();
            return ShowNeed(true);
        case OrderType::CarPack:
            keepAniMove = true;
            // The queue and the facility are settled here because Leave points targetAttach at the
            // exit.
            LeaveQueue();
            behaviorStatus = BehaviorStatus::Idle;
            MoveQueueUp();
            if (Facility()) Facility()->OnGuestLeave();
            return Leave(OrderType::Leave, false);
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            PlayAni(AniName::walktosit);
            AddAni(AniName::sitwait1, true);
            return InSelfNeedOrder();
        case OrderType::Arena: return InSelfNeedOrder();
        default: return ShowNeed(true);
    }
}

// What the guest left at the shelf decides how its stay begins. Half shown, it is still to be
// brought, and the guest waits without a bubble. Fully shown, it is there already and counts as
// served at once. With neither, the stay simply starts.
void Guest::ArriveAtLodging() {
    if (!lodging) return;
    const bool atTable = curOrderType == OrderType::DinnerTable;
    if (lodging->HasHalfShowDrop()) {
        // It waits for what it left at the shelf, for as long as that takes.
        behaviorStatus = BehaviorStatus::Wait;
        PlayAni(atTable ? AniName::sitwait1 : AniName::order);
        if (!atTable) AddAni(AniName::wait1, true);
    } else if (lodging->HasShowDrop()) {
        OnGetItem();
    } else {
        if (atTable) PlayAni(AniName::walktosit);
        InLodging();
    }
}

void Guest::ArriveAtDropOff() {
    auto* shelf = dynamic_cast<DropOff*>(Facility());
    DropOffShow* place = shelf ? shelf->GetFirstNotShowDrop() : nullptr;
    // With no free place on the shelf the guest keeps its spot in the queue and waits.
    if (!place) return PlayAni(AniName::wait1, true);
    behaviorStatus = BehaviorStatus::Idle;
    curNeedId = CurSelfNeed();
    place->Show(curNeedId, false);
    PlayAni(AniName::happy);
    LeaveQueue();
    AfterClip(AniName::happy, {this, &Guest::LeaveCurAttach});
    if (!lodging) return;
    // The lodging shows the same thing by half, which is what ArriveAtLodging finds later. The
    // count goes down last, since CurSelfNeed depends on it.
    lodging->ShowDropOff(curNeedId, true);
    --selfOrderCount;
}

// Places not named in the switch keep the curNeedId that the caller has set, such as the food from
// ShowRoomNeed. Only the guest at the front gets the sound and the full bubble.
void Guest::ShowNeed(bool first) {
    HotelInstallation* facility = Facility();
    switch (curOrderType) {
        case OrderType::CheckIn: curNeedId = orderData->roomId; break;
        case OrderType::PreOrder:
        case OrderType::PostOrder:
        case OrderType::Valet: curNeedId = facility ? facility->ThingId() : 0; break;
        case OrderType::SouvenirsShow:
            // Chosen once: a guest that picked its need while queued keeps it on reaching the
            // front. A need that is not unlocked gives way to one the shelf offers.
            if (const auto* shelf = dynamic_cast<MultiSouvenirs*>(facility); shelf && !HasNeed())
                curNeedId = shelf->NeedIdIsUnLock(CurSelfNeed()) ? CurSelfNeed() : shelf->GetActiveNeedId();
            break;
        default: break;
    }
    behaviorStatus = BehaviorStatus::Wait;
    if (first) SoundMgr::Instance().PlaySound(SoundId::GuestOrder);
    if (patience && targetAttach) patience->Show(targetAttach->GetWaitTime(), first, curNeedId, kPatienceStages);
    if (facility) facility->OnGuestShowNeed(first);
}

void Guest::WhenFrontLeaveShowNeed() {
    if (!HasNeed()) return;
    SoundMgr::Instance().PlaySound(SoundId::GuestOrder);
    // The bubble is already up and its time runs on, so the 0 is no new stage length.
    patience->Show(0, true, curNeedId, kPatienceStages);
}

void Guest::HideNeed(bool isSelf) {
    if (patience) patience->Hide(isSelf);
}

// Each round of orders starts here: on arrival, after being served and after giving up. With an
// orderCount of 2 the guest wakes and asks twice, and the third call makes it sit out.
void Guest::InPreCheckIn() {
    HideItem();
    if (Facility()) Facility()->OnGuestReEnter();
    if (orderCount <= 0) {
        behaviorStatus = BehaviorStatus::Idle;
        return SitOut();
    }
    orderTimer = AddTimer(GlobalConfMgr::Instance().GetGuestWakeTime(), {this, &Guest::OnWakeUp});
}

// A guest with orders left wakes up and asks; one without stays its time and then goes on along
// its path. Either way the same timer ends the stay.
void Guest::InLodging() {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const float stay = orderCount > 0 ? global.GetGuestWakeTime() : global.GetGuestWaitInRoomTime();
    orderTimer =
        AddTimer(stay, {this, [this] { orderCount > 0 ? OnWakeUp() : DoSomeThingBeforeLeave(StepEnd::Done); }});
    // The lodging is told one second less than the timer runs: 4 for a stay of 5.
    if (lodging) lodging->OnGuestInRoom(stay - 1);
    HideItem();
    if (curOrderType == OrderType::DinnerTable) return PlayAni(AniName::eat, true);
    PlayAni(AniName::wait1);
    // At a table the guest stays in sight. In a room it is hidden until ShowRoomNeed or
    // LeaveCurAttach shows it again.
    gameObject->SetActive(false);
}

void Guest::OnWakeUp() {
    // Stays WakeUp when there is no food to order yet, which lets OnOrderIntervalEnd hand the
    // guest an order later.
    behaviorStatus = BehaviorStatus::WakeUp;
    if (const int food = orderCount > 0 ? FightLogic::Instance().GetFoodOrder() : 0; food > 0) ShowRoomNeed(food);
}

// Returns whether this guest took the order. Asking sets Wait, so it cannot take a second one
// before it wakes again.
bool Guest::OnOrderIntervalEnd(int foodid) {
    if (leaved || orderCount <= 0 || behaviorStatus != BehaviorStatus::WakeUp) return false;
    ShowRoomNeed(foodid);
    return true;
}

void Guest::ShowRoomNeed(int foodid) {
    curNeedId = foodid;
    // Counted on asking, not on being served, so an order that ends in anger is used up too.
    --orderCount;
    gameObject->SetActive(true);
    ShowNeed(true);
}

// One round of the guest's own needs: fetch need and interval at the same index, wait, then
// ShowSelfNeed asks and lowers the count. Serving or anger leads back here until none is left.
void Guest::InSelfNeedOrder() {
    if (curOrderType == OrderType::BathHouse) {
        HideItem();
        if (Facility()) Facility()->OnGuestReEnter();
        if (curAniName == AniName::get) PlayAni(AniName::wait1);
    }
    if (selfOrderCount <= 0) return SitOut();
    curNeedId = CurSelfNeed();
    const float wait = EntryOf(orderData->selfneedinterval, orderData->SelfTotalOrder() - selfOrderCount,
                               Format("the selfneedinterval of guest {}", orderData->id));
    orderTimer = AddTimer(wait, {this, &Guest::ShowSelfNeed});
}

void Guest::AfterSingerNeed(StepEnd how) {
    const Ref<Arena> stage = dynamic_cast<Arena*>(Facility());
    // The stage gets this call after the last need too, even if that was met.
    if (stage && (how == StepEnd::Angry || selfOrderCount <= 0)) stage->OnSingerAngry();
    if (selfOrderCount <= 0) {
        LeaveQueue();
        return Leave(false);
    }
    const auto sing = [this, stage] {
        ShowFigure(true);
        PlayAni("entry");
        AddAni("show", true);
        if (stage) stage->OnSing();
    };
    // This runs beside the timer that InSelfNeedOrder sets for the next need. A singer that gave
    // up stays out of sight.
    if (how == StepEnd::Served) aniBackTimer = AddTimer(kSingerEntrySeconds, {this, sing});
    InSelfNeedOrder();
}

void Guest::ShowSelfNeed() {
    if (curOrderType == OrderType::Arena) {
        ShowFigure(false);
        ReLoadSpine(GetSpinePath());
    }
    auto* bath = dynamic_cast<BathHouse*>(Facility());
    bath ? bath->OnGuestAsks(*this) : ShowNeed(true);
    // ShowNeed sets this itself; the bath house branch relies on this line.
    behaviorStatus = BehaviorStatus::Wait;
    --selfOrderCount;
}

// It wants nothing more, and stays where it is until the level ends.
void Guest::SitOut() {
    EntityMgr::Instance().AddFailLeaveGuest(*this);
    // The level counts the guest as gone although it is still there. If the level fails later,
    // OnFail leaves with `fail` set, so it is not counted twice.
    if (!LevelCompontents::NotIncludedTotalGuest(orderData->FirstPlace())) FightLogic::Instance().OnGuestLeave();
}

}  // namespace bellhop
