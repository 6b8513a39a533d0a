/*
 * Runs the cook's request for an ingredient and the errand he goes on when it is not met. ShowNeed
 * picks the ingredient and starts the patience bubble. OnAngry sends him to the source, the
 * arrival there sends him on to the kitchen, and the arrival at the kitchen is reported to its
 * owner. targetAttach tells the two arrivals apart, and curNeedId has to keep its value on the way
 * because the carried icon is drawn from it.
 */
#include "level/staff/Chef.h"

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/driver/FightLogic.h"
#include "level/facilities/Kitchen.h"
#include "level/guests/GuestPatience.h"
#include "level/scene/AttachControl.h"
#include "level/scene/LevelMgr.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

namespace {

constexpr int kBornIndex = 26;
constexpr int kFirstIngredient = 14610;
constexpr int kSecondIngredient = 14611;

}  // namespace

void Chef::Init(Kitchen& owner) {
    kitchen = &owner;
    curPosIndex = kBornIndex;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
    LoadRes("Assets/Prefabs/Scenes/Level_14/Chef.prefab");
}

void Chef::OnResLoaded(Object* obj) {
    scale = obj->LocalScale().x;
    Actor::OnResLoaded(obj);
    handitem = obj->Find<SpriteRenderer>("Spine/itemFollower/item");
    patience = obj->Find<GuestPatience>("GuestPatience");
    if (patience) patience->Init(*this);
    // A ShowNeed before this point returned early for lack of a patience bubble, so a level
    // already running gets its request here.
    if (FightLogic::Instance().Fighting()) ShowNeed();
    PlayAni(AniName::idle, true);
}

void Chef::ShowNeed() {
    if (!patience || HasNeed() || IsWalking()) return;
    PlayAni(AniName::idle, true);
    // During a guide the draw is skipped and the request is predictable; otherwise a draw of 1
    // picks the second ingredient.
    curNeedId =
        !GuideCompontent::Instance().Guideing() && Random::Range(0, 2) == 1 ? kSecondIngredient : kFirstIngredient;
    patience->Show(kitchen->GetWaitTime(), true, curNeedId, 1);
}

bool Chef::HasNeed() const {
    return patience && patience->Showed();
}

void Chef::HideNeed() {
    if (patience) patience->Hide(true);
}

void Chef::OnAngry() {
    AttachControl* source = LevelMgr::Instance().GetAttachControlByOutId(curNeedId);
    if (!source) Log::Error("nothing in the scene hands out the ingredient {}", curNeedId);
    WalkTo(source, "move2");
}

// With nowhere to go he carries on as if he were back.
void Chef::WalkTo(AttachControl* attach, std::string_view clip) {
    targetAttach = attach;
    PlayAni(clip, true);
    // The walk must not start its own clip, or it would replace the one that was just chosen.
    Move(attach ? attach->GetPosIndex(actorType) : kBornIndex, {}, {.playMoveAni = false});
}

void Chef::OnArrived() {
    behaviorStatus = BehaviorStatus::Idle;
    // Only a side dish source counts as fetched; the kitchen or a null target ends the errand with
    // empty hands.
    const bool fetched = targetAttach && targetAttach->attachType == OrderType::SideDish;
    SetHandItem(fetched);
    if (fetched) return WalkTo(LevelMgr::Instance().RequireAttachControl(OrderType::Kitchen), "move3");
    PlayAni(AniName::idle, true);
    kitchen->OnChefArrived();
}

void Chef::ResetData() {
    if (!gameObject) return;
    OnResume();
    ResumeTime();
    SetHandItem(false);
    StopMove();
    HideNeed();
    // Outside a running level he walks the rest of the way home, and OnArrived finishes the reset;
    // in all other cases he is put back at once.
    if (IsWalking() && !FightLogic::Instance().Fighting())
        return WalkTo(LevelMgr::Instance().RequireAttachControl(OrderType::Kitchen), "move4");
    PlayAni(AniName::idle, true);
    PlaceOn(kBornIndex);
    behaviorStatus = BehaviorStatus::Idle;
}

void Chef::PauseTime() {
    if (patience) patience->Pause();
}

void Chef::ResumeTime() {
    if (patience) patience->Resume();
}

}  // namespace bellhop
