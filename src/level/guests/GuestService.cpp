// How each step of a guest's path ends, and how the guest leaves.
#include <algorithm>

#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/Lodging.h"
#include "level/facilities/Valet.h"
#include "level/guests/Guest.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "level/vehicles/PrivateCar.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

namespace {

// How long a guest is treated in the bath house before its next need starts counting down.
constexpr float kBathTreatSeconds = 2.8f;

// Progress is added only for a target that is unlocked in this level.
void CountIfOpen(TargetTpye target) {
    LevelCompontents& level = LevelCompontents::Instance();
    if (level.TargetIsUnLock(target)) level.ChangeTargetComplateNum(target);
}

// An empty path ends nowhere; the check must come first, as back() needs an element.
bool EndsAt(const GuestOrderConf& row, OrderType place) {
    return !row.Path().empty() && row.Path().back() == place;
}

}  // namespace

// Income is worked out first, because ending the step may already replace curNeedId with the next
// need.
void Guest::OnGetItem() {
    FightLogic::Instance().CalculateFoodInCome(curNeedId, *this);
    HideNeed(true);
    DoSomeThingBeforeLeave(StepEnd::Served);
}

// Keeps the place for the later Room or DinnerTable step. holdsLodging lets OnFail give it back
// from wherever the guest is by then.
void Guest::TakeLodging(AttachControl& attach) {
    roomAttach = &attach;
    lodging = dynamic_cast<Lodging*>(attach.Facility());
    holdsLodging = true;
}

// The lodging is taken before the step ends, since the next step may lead straight to it. A room
// other than the one asked for is accepted and paid as well; only the matching one counts towards
// MatchKey.
void Guest::OnSelfCheckIn(AttachControl& attach) {
    TakeLodging(attach);
    if (lodging) {
        if (lodging->ThingId() == curNeedId) CountIfOpen(TargetTpye::MatchKey);
        FightLogic::Instance().CalculateRoomInCome(*lodging, *this, true);
    }
    HideNeed(true);
    DoSomeThingBeforeLeave(StepEnd::Served);
}

void Guest::OnSelfCheckOut() {
    // Paid before the step ends, because Leave clears `lodging`.
    if (lodging) FightLogic::Instance().CalculateRoomInCome(*lodging, *this, false);
    HideNeed(true);
    DoSomeThingBeforeLeave(StepEnd::Served);
    // Read after the step has ended, so that the wait at the till is included. Green at the desk,
    // Yellow in the room and Green here leave badType at Yellow, and no smile is counted.
    if (badType == WaitType::Green) CountIfOpen(TargetTpye::Smile);
}

// The deduction depends on the stage the guest is in now: 20 gold with 5 set for that stage gives
// 15.
int Guest::GetPatienceGold(int gold) const {
    return gold - GlobalConfMgr::Instance().GetPatienceGold(curWaitType);
}

void Guest::ChangePatience(WaitType wt) {
    if (patience) patience->ChangePatience(wt);
}

void Guest::ResumePatience() {
    // A guest on its way out has done with waiting, so a general resume passes it by.
    if (patience && !leaved) patience->ResumePatience();
}

void Guest::OnAngry() {
    // Kept because ending the step can already move curOrderType on to the next place.
    const OrderType step = curOrderType;
    // If this is the last guest, its leaving may end the level here and now.
    DoSomeThingBeforeLeave(StepEnd::Angry);
    // A singer's anger never fails the level, nor does anger matter once the level is decided.
    // Otherwise the desk and the valet lose a guest, other places an order, and that fails the
    // level only if it has the condition.
    if (step == OrderType::Arena || !FightLogic::Instance().IsUndecided()) return;
    const bool onArrival = step == OrderType::CheckIn || step == OrderType::Valet;
    const FailCondition condition = onArrival ? FailCondition::LoseGuest : FailCondition::LoseOrder;
    if (LevelCompontents::Instance().HasSomeCondition(condition)) FightLogic::Instance().OnAttachFail(condition);
}

// Every step ends through here. Done means the stay is simply over: the guest moves on with no
// reward, and its patience is not recorded.
void Guest::DoSomeThingBeforeLeave(StepEnd reason) {
    behaviorStatus = BehaviorStatus::Idle;
    StopMove();
    if (reason == StepEnd::Done) {
        LeaveQueue();
        return LeaveCurAttach();
    }
    // Stages are ordered from Green 1 to Red 3, so the worst one so far is kept.
    badType = std::max(badType, curWaitType);
    if (reason == StepEnd::Angry) return OnGaveUp();
    // Has to come before OnServed, which may set the next need.
    TaskComponent::Instance().TaskComplate(TaskType::Task1, CurNeedId(), 1);
    SoundMgr::Instance().PlaySound(SoundId::GuestServed);
    ShowLike();
    SetItem();
    OnServed();
}

// Places where the guest has several needs start the next round; the others take it out of the
// queue and send it on. LeaveQueue comes before LeaveCurAttach, which only moves up those behind.
void Guest::OnServed() {
    switch (curOrderType) {
        case OrderType::CheckIn:
            LeaveQueue();
            ShowManzu();
            return LeaveCurAttach();
        case OrderType::PreCheckIn:
            PlayAni(AniName::get, true);
            AddAni(AniName::sitwait1, true);
            return AfterClip(AniName::get, {this, &Guest::InPreCheckIn});
        case OrderType::PostOrder:
            LeaveQueue();
            // LeaveCurAttach is not used here, so those behind have to be moved up before Leave
            // changes targetAttach.
            MoveQueueUp();
            return Leave(OrderType::PostStation, false);
        case OrderType::Room:
        case OrderType::DinnerTable:
            if (lodging && lodging->HasHalfShowDrop()) {
                // The thing from the shelf has been brought: it is now shown in full, and the stay
                // starts without a clip.
                lodging->ShowDropOff(curNeedId, false);
                return InLodging();
            }
            PlayAni(AniName::get, true);
            return AfterClip(AniName::get, {this, &Guest::InLodging});
        case OrderType::BathHouse:
            // A bath has no treatment to sit through, so the next need starts counting down at
            // once.
            if (WantsBath()) return InSelfNeedOrder();
            PlayAni(AniName::get);
            aniBackTimer = AddTimer(kBathTreatSeconds, {this, &Guest::InSelfNeedOrder});
            return;
        case OrderType::Arena: return AfterSingerNeed(StepEnd::Served);
        case OrderType::Valet:
            keepAniMove = false;
            LeaveQueue();
            return LeaveCurAttach();
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            PlayAni(AniName::get);
            AddAni(AniName::sitwait1, true);
            return InSelfNeedOrder();
        default:
            LeaveQueue();
            // Only a guest served in the green stage stops for the happy clip.
            if (curWaitType != WaitType::Green) return LeaveCurAttach();
            PlayAni(AniName::happy);
            return AfterClip(AniName::happy, {this, &Guest::LeaveCurAttach});
    }
}

// Anger turns a guest away at the desk and at the valet. Elsewhere it costs the need, and the
// guest goes on with its next need, its stay or its path.
void Guest::OnGaveUp() {
    switch (curOrderType) {
        case OrderType::CheckIn:
            LeaveQueue();
            EntityMgr::Instance().OnCurCheckAngry(*this);
            PlayAni(AniName::angry);
            return AfterClip(AniName::angry, {this, &Guest::LeaveDeskAngry});
        case OrderType::PreCheckIn:
            PlayAni(AniName::angry);
            AddAni(AniName::sitwait1, true);
            return AfterClip(AniName::angry, {this, &Guest::InPreCheckIn});
        case OrderType::Room: PlayAni(AniName::angry); return AfterClip(AniName::angry, {this, &Guest::InLodging});
        case OrderType::DinnerTable: return InLodging();
        case OrderType::BathHouse:
            // Refused the bath itself, the guest gives up this step and goes on to the next. Anger
            // over another need keeps it in the bath house.
            if (WantsBath()) {
                LeaveQueue();
                Facility()->OnGuestReEnter();
                PlayAni(AniName::angry, true);
                return LeaveCurAttach();
            }
            PlayAni(AniName::angry);
            AddAni(AniName::wait1);
            return InSelfNeedOrder();
        case OrderType::Arena: return AfterSingerNeed(StepEnd::Angry);
        case OrderType::Valet:
            LeaveQueue();
            PlayAni(AniName::angry);
            if (CarPack* carPark = CarPack::InScene()) carPark->CloseLanGan();
            return AfterClip(AniName::angry, {this, &Guest::LeaveValetAngry});
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight:
            PlayAni(AniName::angry);
            AddAni(AniName::sitwait1, true);
            return InSelfNeedOrder();
        default:
            LeaveQueue();
            PlayAni(AniName::angry);
            return AfterClip(AniName::angry, {this, &Guest::LeaveCurAttach});
    }
}

// Waits for the time configured under the clip's name and does not start the clip, so the caller
// has to play it as well.
void Guest::AfterClip(std::string_view aniName, Action action) {
    aniBackTimer = AddTimer(GlobalConfMgr::Instance().GetGuestAniTime(aniName), std::move(action));
}

// Kept apart from MoveQueueUp so that a guest can give up its turn at once while those behind stay
// put until its last clip is over.
void Guest::LeaveQueue() {
    if (targetAttach) targetAttach->RemoveFirstGuest(*this);
}

void Guest::MoveQueueUp() {
    if (targetAttach) targetAttach->OnFirstGuestLeave(1);
}

// HeadFor neither counts the guest nor marks it as leaving. For one that fetches its car this
// happens at the car park, where OnArrivedFront calls Leave.
void Guest::LeaveDeskAngry() {
    MoveQueueUp();
    // One who came by car still counts until it has fetched that.
    EndsAt(*orderData, OrderType::CarPack) ? HeadFor(OrderType::CarPack) : Leave(false);
}

void Guest::LeaveValetAngry() {
    if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this)) car->GuestBoarding();
    // Must come before Leave, which points targetAttach at the way out.
    MoveQueueUp();
    Leave(false);
}

void Guest::Leave(bool fail) {
    if (EndsAt(*orderData, OrderType::PostStation)) return Leave(OrderType::PostStation, fail);
    // At the valet the guest has not handed its car over, so there is none to fetch from the car
    // park.
    const bool fetchesCar = EndsAt(*orderData, OrderType::CarPack) && curOrderType != OrderType::Valet;
    Leave(fetchesCar ? OrderType::CarPack : OrderType::Leave, fail);
}

void Guest::Leave(OrderType orderType, bool fail) {
    // Worked out before StartLeaving sets `leaved`. A guest that passes through here again, at the
    // car park or when a way out is missing, is therefore counted once.
    const bool counts = !fail && !leaved && !LevelCompontents::NotIncludedTotalGuest(orderData->FirstPlace());
    StartLeaving();
    lodging = nullptr;
    // The switch goes by the place being left, not by the way out. The arena, the double seats and
    // the bath house choose their own exit and ignore `orderType`.
    switch (curOrderType) {
        case OrderType::BathHouse: OnLeaveBathHouse(); break;
        case OrderType::Arena:
            if (Facility()) Facility()->OnGuestLeave();
            Recycle();
            break;
        case OrderType::DoublePepLeft:
        case OrderType::DoublePepRight: Move(kDoubleSeatDoor, {this, &Guest::Recycle}); break;
        case OrderType::Valet:
            keepAniMove = true;
            if (targetAttach) PlaceOn(targetAttach->GetPosIndex(ActorType::Guest));
            if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this); car && car->IsGetOff())
                car->GuestBoarding();
            HeadFor(orderType);
            break;
        case OrderType::CarPack: keepAniMove = true; [[fallthrough]];
        default: HeadFor(orderType);
    }
    // Comes last because it may end the level. The guest is marked as leaving by then, so OnFail
    // passes it by.
    if (counts) FightLogic::Instance().OnGuestLeave();
}

// From here on the level's pause passes it by, so one that it is in has to end now.
void Guest::StartLeaving() {
    leaved = true;
    ResumeMove();
    ResumeAni();
}

void Guest::HeadFor(OrderType wayOut) {
    curOrderType = wayOut;
    targetAttach = LevelMgr::Instance().RequireAttachControl(wayOut);
    // A missing way out falls back to the ordinary exit, and without that the guest is recycled on
    // the spot, so this ends after one fallback.
    if (!targetAttach) return wayOut == OrderType::Leave ? Recycle() : Leave(OrderType::Leave, false);
    if (wayOut == OrderType::Leave) return Move(targetAttach->GetPosIndex(ActorType::Guest));
    targetAttach->MoveGuestToThis(*this);
}

void Guest::OnLeaveBathHouse() {
    curOrderType = OrderType::Leave;
    // Only a guest inside the bath or at its edge has to climb out first; one still queueing heads
    // straight for the exit.
    if (curPosIndex != kInBath && curPosIndex != kBathEdge) return HeadFor(OrderType::Leave);
    PlayAni(curWaitType == WaitType::Red ? AniName::angry : AniName::wait1);
    Move(kBathEdge, {this, [this] { HeadFor(OrderType::Leave); }}, {.playMoveAni = false});
}

void Guest::OnFail() {
    // A guest that is still loading only notes that it has to leave.
    needLeave = !isLoaded;
    if (needLeave || leaved) return;
    // One already bound for a way out keeps walking. This also covers a guest sent from the desk
    // to its car, for which `leaved` is not set yet.
    const OrderType place = targetAttach ? targetAttach->attachType : OrderType::Other;
    if (place == OrderType::PostStation || place == OrderType::Leave || place == OrderType::CarPack)
        return StartLeaving();

    RestTimer();
    HideItem();
    HideNeed(false);
    EntityMgr::Instance().OnCurCheckAngry(*this);
    if (!IsWalking()) StopAllAni();
    // Only the guest whose turn it is frees the facility; for those queued behind, someone else is
    // using it.
    HotelInstallation* left = targetAttach && targetAttach->GetCurReadyGuest() == this ? Facility() : nullptr;
    if (left) left->OnGuestLeave();
    // A guest standing elsewhere may still hold a room. Comparing with `left` keeps a guest inside
    // its room from being reported twice, and this has to precede Leave, which clears `lodging`.
    if (std::exchange(holdsLodging, false) && lodging && lodging != left) lodging->OnGuestLeave();
    if (targetAttach) targetAttach->ClearAllWait();
    gameObject->SetActive(true);
    Leave(true);
}

void Guest::Boarding(int pos, Action back) {
    Move(pos, std::move(back));
}

void Guest::Boarding() {
    targetAttach = nullptr;
    Recycle();
}

}  // namespace bellhop
