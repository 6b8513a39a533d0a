/*
 * Picks the waiter's clips by what his hands hold and passes his arrivals on to the facility at
 * the place. OnArrived settles the queue first and then lets the facility act, which may change
 * his hands and with them the clips that GetAniName returns.
 */
#include "level/staff/Waiter.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "level/facilities/HotelInstallation.h"
#include "level/scene/AttachControl.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

void Waiter::OnResLoaded(Object* obj) {
    Character::OnResLoaded(obj);
    hands[0].item = obj->Find<SpriteRenderer>("Spine/followerL/itemL");
    hands[1].item = obj->Find<SpriteRenderer>("Spine/followerR/itemR");
    HideHand();
}

void Waiter::ReLoadShineConf() {
    shineConf = WaiterAniShineConfMgr::Instance().GetModel(curSpinePath);
    if (!shineConf) Log::Error("table waiteranishine has no row {}", curSpinePath);
}

std::string Waiter::ByHands(const std::string& emptyHanded, std::string_view carrying) const {
    const bool left = leftHanderId.Value() > 0;
    const bool right = rightHanderId.Value() > 0;
    // Carrying something only in the left hand turns "run" into "runL", and two full hands give
    // "runALL". With empty hands the outfit's own clip is used.
    return left || right ? Format("{}{}", carrying, left && right ? "ALL" : left ? "L" : "R") : emptyHanded;
}

std::string Waiter::GetAniName(std::string_view aniName, bool& loop) const {
    using Row = WaiterAniShineConf;
    // Idle, walk and nohave are absent because they depend on the hands and are answered before
    // the lookup.
    static constexpr ClipColumn<Row> kColumns[] = {
        {AniName::doing, &Row::doing, true}, {AniName::handl, &Row::handl, true}, {AniName::handr, &Row::handr, true},
        {AniName::idle2, &Row::idle2, true}, {AniName::idle3, &Row::idle3, true}, {AniName::idle4, &Row::idle4, true},
        {AniName::win, &Row::win},           {AniName::lose, &Row::lose}};

    if (!shineConf || (aniName == AniName::idle && behaviorStatus == BehaviorStatus::Make)) return {};
    if (aniName == AniName::nohave) return ByHands(shineConf->nohave, "fail");
    if (aniName == AniName::walk || aniName == AniName::idle) {
        loop = true;
        // A request for idle in the middle of a walk still gives the running clip.
        return aniName == AniName::walk || IsWalking() ? ByHands(shineConf->run, "run")
                                                       : ByHands(shineConf->idle, "idle");
    }
    // The lookup also sets loop, so it is needed even when the quick clip replaces its result.
    const std::string clip = LookUpClip(*shineConf, kColumns, aniName, loop, "");
    return aniName == AniName::doing && LevelCompontents::Instance().MakeSpeedRate < 1 ? shineConf->quickdoing : clip;
}

void Waiter::OnArrived() {
    Character::OnArrived();
    // A copy is kept because serving may send him off to another place, while the guide condition
    // below still needs this one.
    const Ref<AttachControl> attach = curTargetAttach;
    // If his order was cancelled on the way, the head is a different order and must stay queued.
    if (GetAttachControl() == attach) CancelFirstOrder();
    if (!attach || !attach->Facility()) return DoNextOrder();
    attach->Facility()->OnCharacterArrived(*this, *attach);
    GuideCompontent::Instance().AttachCondition(GuideCondition::OnWaiterArrived, NameOf(attach->attachType));
}

void Waiter::ResetData() {
    // He has a guest's car to park first, and the car park resets him when he is back.
    if (curTargetAttach && curTargetAttach->attachType == OrderType::CarPack) return;
    DropEverything();
    // Item 0 means an empty hand, so ByHands falls back to the outfit's plain clips.
    ChangeHanderId(0, kLeftHand, false);
    ChangeHanderId(0, kRightHand, false);
}

}  // namespace bellhop
