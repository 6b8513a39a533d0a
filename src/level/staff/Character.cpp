/*
 * Moves the waiter and the receptionist through their queue of orders and shows what they carry.
 * AddMoveEvent queues an attach point and sets off if the actor is idle; the order stays at the
 * head of the list until it is cancelled, and DoNextOrder takes up whatever is then first.
 * behaviorStatus ties this together: while it is Make, for work or for a tip, the queue waits.
 * Hands, food clocks, the bow and the speed effect each have their own state, and DropEverything
 * clears the queue, the clocks and the bow together.
 */
#include "level/staff/Character.h"

#include "core/assets/ResMgr.h"
#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "level/facilities/Lodging.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/controls/VButton.h"

namespace bellhop {

namespace {

// The outfits whose skeletons the templates carry.
constexpr int kPlainWaiter = 2001;
constexpr int kPlainReceptionist = 2006;

constexpr int kWaiterSortOrder = 30;  // he passes in front of the guests
constexpr float kOnTheSpot = 0.1f;
constexpr float kTipSeconds = 0.5f;

bool IsLodgingIn(const AttachControl& attach, RoomStatus status) {
    // The cast gives null for a missing facility and for one that is not a lodging, and both count
    // as no match.
    const auto* lodging = dynamic_cast<const Lodging*>(attach.Facility());
    return lodging && lodging->Status() == status;
}

}  // namespace

void Character::Init() {
    const bool isWaiter = actorType == ActorType::Waiter;
    baseSortOrder = isWaiter ? kWaiterSortOrder : 0;
    // The template's own skeleton is also what GetSpinePath falls back on when the outfit worn has
    // no row.
    if (const DressedConf* plain = DressedConfMgr::Instance().GetModel(isWaiter ? kPlainWaiter : kPlainReceptionist))
        curSpinePath = plain->skeletonData;
    ReLoadShineConf();
    ReSetPos();
    LoadRes(isWaiter ? "Assets/Prefabs/Actor/Waiter.prefab" : "Assets/Prefabs/Actor/Receptionist.prefab");
}

void Character::ReSetPos() {
    speed = HotelConfigHepler::Instance().GetMoveSpeed(actorType);
    ChangeScale();
    PlaceOn(LevelMgr::Instance().GetChapterBornIndex(actorType));
    StopMove();
    // A walk that was cut short is taken up again from the new place, since its order is still in
    // the list.
    if (!IsWalking()) return;
    behaviorStatus = BehaviorStatus::Idle;
    DoNextOrder();
}

void Character::OnResLoaded(Object* obj) {
    Actor::OnResLoaded(obj);
    PlayAni(AniName::idle);
    ChangeMoveSpeed();
    tranTalk = obj->Find("Spine/tranTalk");
    characterTip = obj->Find<CharacterTip>("CharacterTip");
    HideTip();
    // Runs last because the waiting action may need tranTalk, and is cleared first so that it runs
    // once.
    std::exchange(onLoaded, nullptr)();
}

void Character::WhenLoaded(Action action) {
    if (isLoaded) return action();
    // There is room for one waiting action; a later one replaces it.
    onLoaded = std::move(action);
}

int Character::WornOutfit() const {
    const DressedCompontents& outfits = DressedCompontents::Instance();
    return actorType == ActorType::Waiter ? outfits.waiterId : outfits.receptionistId;
}

std::string Character::GetSpinePath() {
    const DressedConf* worn = DressedConfMgr::Instance().GetModel(WornOutfit());
    return worn ? worn->skeletonData : curSpinePath;
}

bool Character::CheckClick(Vec2 clickPos) const {
    const auto* box = gameObject ? gameObject->GetComponent<VClickBox>() : nullptr;
    return box && box->CheckClick(clickPos);
}

AttachControl* Character::GetAttachControl() const {
    return orderList.empty() ? nullptr : orderList.front().Get();
}

void Character::AddMoveEvent(AttachControl& attach) {
    orderList.emplace_back(&attach);
    attach.AddNumber(GetOrderNum());
    // A busy actor only gets the order queued, and DoNextOrder comes to it later.
    if (behaviorStatus == BehaviorStatus::Idle) MoveToOrder();
}

void Character::MoveToOrder() {
    if (!isLoaded) return;
    curTargetAttach = GetAttachControl();
    const int node = curTargetAttach->GetPosIndex(actorType);
    // The node alone does not prove arrival: the actor must also stand within 0.1 units of it.
    // Then there is no walk and OnArrived runs directly.
    if (node == curPosIndex &&
        Distance(gameObject->Position(), LevelMgr::Instance().GetPosByIndex(node)) < kOnTheSpot) {
        StopMove();
        return OnArrived();
    }
    const bool occupied =
        curTargetAttach->attachType == OrderType::Kitchen || IsLodgingIn(*curTargetAttach, RoomStatus::Wait);
    Move(node, {}, {.stopShort = occupied});
    PlayTrail();
}

void Character::OnArrived() {
    behaviorStatus = BehaviorStatus::Idle;
    PlayTrail();
}

void Character::DoNextOrder() {
    // Work or a tip is still under way, and the queue must not move on until the status changes.
    if (behaviorStatus == BehaviorStatus::Make) return;
    HideTip();
    // An order dies with its scene.
    std::erase(orderList, nullptr);
    if (!orderList.empty()) return MoveToOrder();
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
}

void Character::CancelFirstOrder() {
    if (orderList.empty()) return;
    // Numbers are taken off while the head is still in the list, so each order gives up the place
    // it had. If the first and third orders are for the same spot, it is called with 1 and with 3.
    for (int place = 1; AttachControl * order : orderList) order->DuceNumber(place++);
    const AttachControl* head = GetAttachControl();
    orderList.erase(orderList.begin());
    StopIfHeadingFor(head);
}

void Character::CancelOrder(OrderType type) {
    const auto goes = [type](const AttachControl* order) {
        // Cleaning is recognised by the state of the lodging, the other orders by the type of the
        // attach point.
        return type == OrderType::Clean ? IsLodgingIn(*order, RoomStatus::Clean) : order->attachType == type;
    };
    if (orderList.empty()) return;
    // The head has to be compared before the erase, while it is still first in the list.
    if (goes(GetAttachControl())) StopIfHeadingFor(GetAttachControl());
    for (AttachControl* order : orderList) goes(order) ? order->HideOrderNum(true) : order->RestOrderNum();
    std::erase_if(orderList, goes);
    // The survivors are numbered again from 1: if the first and third of four orders go, the
    // second becomes 1 and the fourth becomes 2.
    for (int place = 1; AttachControl * order : orderList) order->AddNumber(place++);
}

void Character::StopIfHeadingFor(const AttachControl* attach) {
    // Removing an order stops the actor only if it was the one being walked to.
    if (curTargetAttach != attach) return;
    behaviorStatus = BehaviorStatus::Idle;
    StopMove();
}

void Character::DoWork() {
    SoundMgr::Instance().PlaySound(SoundId::MachineWork);
    PlayAni(AniName::doing);
    HideHand();
    behaviorStatus = BehaviorStatus::Make;
}

void Character::ShowTip(CharacterTipType type, int needId, OrderType orderType) {
    SoundMgr::Instance().PlaySound(SoundId::CannotServe);
    // Make holds the queue while the tip shows; AutoSkipSameOrder releases it after half a second.
    behaviorStatus = BehaviorStatus::Make;
    PlayAni(AniName::nohave);
    if (characterTip) characterTip->Show(type, needId, orderType);
    aniTimer = AddTimer(kTipSeconds, {this, &Character::AutoSkipSameOrder});
}

void Character::HideTip() {
    if (characterTip) characterTip->Hide();
}

// Further taps on the same spot would only fail in the same way.
void Character::AutoSkipSameOrder() {
    // The status must leave Make first, or DoNextOrder would return at once. With orders for nodes
    // 4, 4 and 7 and the actor at 4, the first two are dropped and 7 comes next.
    behaviorStatus = BehaviorStatus::Idle;
    while (GetAttachControl() && GetAttachControl()->GetPosIndex(actorType) == curPosIndex) CancelFirstOrder();
    DoNextOrder();
}

int Character::MatchHander(int needId) const {
    // An empty hand holds 0, so asking for 0 finds a free hand. The left one is preferred, and 0
    // is returned when neither matches.
    if (leftHanderId.Value() == needId) return kLeftHand;
    return rightHanderId.Value() == needId ? kRightHand : 0;
}

void Character::ChangeHanderId(int id, int hand, bool throwAway) {
    HanderId(hand).SetValue(id);
    SetHandItem(id, hand);
    // Food whose time runs out passes throwAway, so that its loss does not start the next order.
    if (!throwAway) DoNextOrder();
}

void Character::SetHandItem(int id, int hand) {
    PlayAni(AniName::idle);
    ShowCarried(HandAt(hand).item, id);
    if (id == 0) HideFoodTime(hand);
}

void Character::ShowHand() {
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
    SetHandsVisible(true);
}

void Character::SetHandsVisible(bool visible) {
    for (int side : {kLeftHand, kRightHand}) {
        const Hand& hand = HandAt(side);
        // An item shows only if the hand holds something, whereas its clock follows `visible`
        // alone.
        if (hand.item) hand.item->SetEnabled(visible && HanderId(side).Value() > 0);
        if (hand.foodTime) hand.foodTime->Enable(visible);
    }
}

void Character::ShowFoodTime(int foodid, int hand) {
    const float time = UpgradeCompontents::Instance().GetWaitTime(foodid);
    Hand& holder = HandAt(hand);
    if (time <= 0 || !holder.item) return;
    const auto show = [this, time, hand] {
        // The ring loads asynchronously, and the hand may have been emptied in the meantime.
        if (HanderId(hand).Value() == 0) return;
        HandAt(hand).foodTime->Show(time, {this, [this, hand] { ChangeHanderId(0, hand, true); }});
    };
    if (holder.foodTime) return show();

    holder.foodTime = std::make_unique<FoodTime>();
    const auto onRingLoaded = [this, clock = holder.foodTime.get(), show](Object* ring) {
        clock->Init(ring, gameObject);
        show();
    };
    // The clock is the callback's owner, not the character, because DropEverything can destroy it
    // while the ring is loading and the callback holds a bare pointer to it.
    Effects::Spawn("Assets/Prefabs/Scenes/Common/MakeProgress.prefab", holder.item->GetObject(),
                   {holder.foodTime.get(), onRingLoaded});
}

void Character::HideFoodTime(int hand) {
    if (HandAt(hand).foodTime) HandAt(hand).foodTime->Hide();
}

void Character::TakeBow(std::string_view clip) {
    bowing = true;
    // Calls the base version, since the override below would clear `bowing`. The end of the clip
    // leads to idle only if no other clip has ended the bow.
    Actor::PlayAni(clip, false, {this, [this] {
                                     if (std::exchange(bowing, false)) PlayAni(AniName::idle);
                                 }});
}

// During a bow a request for idle or hello is dropped together with its onEnd, and any other clip
// ends the bow.
void Character::PlayAni(std::string_view aniName, bool loop, Action onEnd, int layer) {
    // These are what is left of the last service.
    if (bowing && (aniName == AniName::idle || aniName == AniName::hello)) return;
    bowing = false;
    Actor::PlayAni(aniName, loop, std::move(onEnd), layer);
}

void Character::ChangeMoveSpeed() {
    const bool boosted = LevelCompontents::Instance().HasSomeItem(LevelItemType::MoveSpeed);
    moveSpeedRate = boosted ? GlobalConfMgr::Instance().GetMoveSpeedRate() : 1;
    // The effect hangs on the loaded object, so OnResLoaded calls this method again for a boost
    // that was already active.
    if (!boosted || !isLoaded) return quickSpeedEffect.Hide();
    // A second use leaves the effect as it is, with the trail of the walk under way.
    if (quickSpeedEffect.Get()) return;
    // The trail starts at rest, even in mid-walk; the next walk or arrival sets it.
    const auto onShown = [](Object* effect) {
        Effects::Play(effect->Find("front"), "sd", true);
        Effects::Play(effect->Find("back"), "sd-move0", true);
    };
    quickSpeedEffect.Show("Assets/Prefabs/Effects/Scence/QuickSpeedEffect.prefab", gameObject, {this, onShown});
}

void Character::PlayTrail() {
    if (const Object* effect = quickSpeedEffect.Get())
        Effects::Play(effect->Find("back"), IsWalking() ? "sd-move" : "sd-move0", true);
}

float Character::GetSpeed() const {
    const float bonus =
        DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddCharacterSpeed, WornOutfit());
    // The outfit's bonus applies to the base speed alone. Speed 4, rate 1.5, guide factor 1 and
    // bonus 0.1 give 6 + 0.4 = 6.4.
    return speed * moveSpeedRate * guideAddSpeed + speed * bonus;
}

void Character::DropEverything() {
    // Cleared first, or the idle clip further down would be dropped as part of a bow.
    bowing = false;
    StopAllAni();
    StopMove();
    orderList.clear();
    behaviorStatus = BehaviorStatus::Idle;
    PlayAni(AniName::idle);
    ChangeMoveSpeed();
    HideTip();
    for (Hand& hand : hands) {
        if (hand.foodTime) hand.foodTime->Destory();
        hand.foodTime.reset();
    }
}

void Character::ResetData() {
    DropEverything();
    // Without this a tip's timer could still fire and run AutoSkipSameOrder after the reset.
    aniTimer.Reset();
}

void Character::PauseTime() {
    // Stops the tip's timer and the food clocks; ResumeTime has to cover the same set.
    aniTimer.Pause();
    for (const Hand& hand : hands) {
        if (hand.foodTime) hand.foodTime->Pause();
    }
}

void Character::ResumeTime() {
    aniTimer.Resume();
    for (const Hand& hand : hands) {
        if (hand.foodTime) hand.foodTime->Resume();
    }
}

}  // namespace bellhop
