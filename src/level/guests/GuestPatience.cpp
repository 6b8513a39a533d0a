/*
 * Runs the meter over a waiting actor: a ring that fills through up to three stages, green, yellow
 * and red, with the wanted item beside it. Show sets the stage times and registers UpdateProgress,
 * which moves on stage by stage and at the end makes the owner angry and hides the meter. Hide
 * must undo that registration. A guest at check-out may also carry a Smile, which loads on its own
 * time and can outlast the meter.
 */
#include "level/guests/GuestPatience.h"

#include "core/assets/ResMgr.h"
#include "core/sound/SoundMgr.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/util/VUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "level/driver/FightLogic.h"
#include "level/guests/Guest.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/UIExp.h"

namespace bellhop {

namespace {

constexpr float kSmileScale = 1.2f;

}  // namespace

void ShowCentredIcon(SpriteRenderer* icon, const std::string& spriteName) {
    // The shift waits for the callback, when the sprite is set and its box known. A centre half a
    // unit above the origin, at scale 2, moves the icon down by 1.
    UIExp::SetSRSprite(icon, spriteName, [](SpriteRenderer* shown) {
        Object& object = *shown->GetObject();
        const float offCentre = shown->sprite ? shown->sprite->box.Center().y / kPixelsPerUnit : 0;
        object.SetLocalPosition({0, -offCentre * object.LocalScale().y});
    });
}

void GuestPatience::Describe(Fields& fields) {
    fields("backSr", backSr);
    fields("frontSrLeft", frontSrLeft);
    fields("frontSrRight", frontSrRight);
    fields("itemRoot", itemRoot);
    fields("back", back);
    fields("frontleft", frontleft);
    fields("frontright", frontright);
    fields("tranSmile", tranSmile);
    // These four are used without null checks later, so a template that lacks one is refused as it
    // is read.
    if (fields.Source() && !(itemRoot && back && frontleft && frontright))
        fields.Source()->Fail("a patience meter needs itemRoot, back, frontleft and frontright");
}

void GuestPatience::Init(Actor& actor) {
    owner = &actor;
    // Null for an owner that is no guest: the ring still runs, but steps that need a guest are
    // skipped.
    guest = dynamic_cast<Guest*>(&actor);
    SetActive(false);
}

void GuestPatience::Show(float time, bool curWait, int needId, int cicleNum) {
    curCicleNum = cicleNum;
    // Only the first call starts the clock. A later one, while the meter is up, can open the half
    // view into the full one with its icon, and leaves the time alone.
    if (!std::exchange(showed, true)) {
        // The ring is mirrored with its owner, so there is one for each way of facing.
        const bool facesLeft = owner->GetObject()->LocalScale().x > 0;
        frontleft->SetActive(facesLeft);
        frontright->SetActive(!facesLeft);
        const std::vector<float>& laterStages = GlobalConfMgr::Instance().GetWaitTimeGear();
        // Must be filled before SetWaitType, which takes the first stage's time from it. The
        // caller gives the green time and the table the other two, so the table needs at least two
        // entries.
        waitGear = {time, laterStages[0], laterStages[1]};
        smileOnArrival = false;
        SetWaitType(WaitType::Green);
        TimerMgr::Instance().AddUpdate({this, &GuestPatience::UpdateProgress});
        ShowItem(needId);
        SetActive(true);
        PlayClip(curWait ? "GuestOrderShow" : "GuestOrderHelfShow");
        itemRoot->SetEnabled(curWait);
        GuideCompontent::Instance().AttachCondition(GuideCondition::OnGuestShowNeed, needId);
    } else if (curWait && !itemRoot->IsEnabled()) {
        PlayClip("GuestOrderHelfToAll");
        itemRoot->SetEnabled(true);
    }
    PlayGreenWaitAni();
}

void GuestPatience::Hide(bool isSelf) {
    // A second call does nothing, so it can neither play the clip again nor send off another
    // Smile.
    if (!std::exchange(showed, false)) return;
    const bool met = isSelf && waitType == WaitType::Green;
    // A smile that is still on its way flies when it comes.
    if (met && smile.IsComing()) {
        smileOnArrival = true;
    } else {
        // PlaySmile takes the effect out of `smile`, so the HideSmile after it has nothing left to
        // stop. In the other order the Smile would be gone before it could fly.
        if (met) PlaySmile();
        HideSmile();
    }
    PlayClip("GuestOrderHide");
    TimerMgr::Instance().RemoveUpdate({this, &GuestPatience::UpdateProgress});
    SetActive(false);
}

void GuestPatience::ChangePatience(WaitType wt) {
    // Values outside the three stages are ignored, as they would index past the stage arrays. A
    // valid one starts that stage with its full time.
    if (wt >= WaitType::Green && wt <= WaitType::Red) SetWaitType(wt);
}

void GuestPatience::ResumePatience() {
    if (!showed) return;
    // Asked before SetWaitType, which overwrites waitType. A guest still in green keeps its clip
    // and just gets its time back.
    if (waitType != WaitType::Green) PlayGreenWaitAni();
    SetWaitType(WaitType::Green);
}

float GuestPatience::TimeLeft() const {
    float left = waitTime;
    // With stages of 20, 10 and 5 seconds, all three in use, a guest in yellow with 4 seconds left
    // has 4 + 5 = 9.
    for (int stage = WaitIndex() + 1; stage < curCicleNum; ++stage) left += waitGear[stage];
    return left;
}

void GuestPatience::UpdateProgress() {
    if (waitTime <= 0 || pause) return;
    waitTime -= Time::Delta();
    // The share of the stage that has passed, as an angle: 5 seconds left of 20 gives 0.75 and 270
    // degrees. The clamp catches the last frame, which can take waitTime below zero.
    SetAngle(Clamp01(1 - waitTime / waitGear[WaitIndex()]) * 360);
    if (waitTime > 0) return;
    // curCicleNum is the number of stages allowed. With 2, green passes to yellow, and the end of
    // yellow is the end of patience.
    if (WaitIndex() + 1 < curCicleNum)
        return SetWaitType(waitType == WaitType::Green ? WaitType::Yellow : WaitType::Red);
    SoundMgr::Instance().PlaySound(SoundId::PatienceOver);
    owner->OnAngry();
    Hide(true);
}

void GuestPatience::SetWaitType(WaitType wt) {
    switch (wt) {
        case WaitType::Green: ShowSmile(); break;
        case WaitType::Yellow:
            HideSmile();
            owner->PlayAni(AniName::wait2);
            break;
        case WaitType::Red: owner->PlayAni(AniName::wait3); break;
    }
    SetAngle(0);
    // Set before the sprites and the time are picked, because WaitIndex follows it.
    waitType = wt;
    if (guest) guest->ChangeWaitType(wt);
    back->sprite = EntryOf(backSr, WaitIndex(), "a patience meter's backSr");
    frontleft->sprite = EntryOf(frontSrLeft, WaitIndex(), "a patience meter's frontSrLeft");
    frontright->sprite = EntryOf(frontSrRight, WaitIndex(), "a patience meter's frontSrRight");
    waitTime = waitGear[WaitIndex()];
}

void GuestPatience::ShowItem(int needid) {
    const OrderType order = guest ? guest->GetCurOrderType() : OrderType::Other;
    ShowCentredIcon(itemRoot, HotelConfigHepler::Instance().GetNeedResPath(needid, order));
}

void GuestPatience::SetAngle(float degrees) {
    frontleft->angle = frontright->angle = degrees;
}

void GuestPatience::PlayClip(std::string_view clip) {
    // The animator is optional; without one the meter appears and goes without clips.
    if (auto* anim = GetComponent<Animator>()) anim->Play(clip);
}

void GuestPatience::PlayGreenWaitAni() {
    if (!guest) return;
    switch (guest->GetCurOrderType()) {
        case OrderType::PreOrder:
        // The ordering clip comes first, with the waiting clip queued behind it.
        case OrderType::Room: guest->PlayAni(AniName::order); return guest->AddAni(AniName::wait1);
        case OrderType::DinnerTable: return guest->PlayAni(AniName::sitwait1);
        default: return guest->PlayAni(AniName::wait1);
    }
}

// The promise of a Smile: a guest who has been happy all along is about to pay.
void GuestPatience::ShowSmile() {
    // Needs a guest at check-out whose BadType is still green, and the level's Smile target
    // unlocked. Otherwise a Smile left from before is taken away.
    if (!guest || guest->GetCurOrderType() != OrderType::CheckOut || guest->BadType() != WaitType::Green ||
        !LevelCompontents::Instance().TargetIsUnLock(TargetTpye::Smile))
        return HideSmile();
    // One that is already there carries on as it is.
    if (smile.Get()) return;
    // The effect may come later, so its setting up is left to OnSmileArrived.
    smile.Show("Assets/Prefabs/Scenes/Common/Smile.prefab", tranSmile, {this, &GuestPatience::OnSmileArrived});
}

void GuestPatience::OnSmileArrived(Object* effect) {
    effect->SetLocalScale(kSmileScale);
    effect->SetLocalPosition({});
    Effects::Play(effect, "idle", true);
    // The flag is cleared as it is read, so it sends off one Smile and not the next.
    if (std::exchange(smileOnArrival, false)) PlaySmile();
}

void GuestPatience::HideSmile() {
    Effects::Stop(smile.Get());
    smile.Hide();
}

void GuestPatience::PlaySmile() {
    // From here the effect no longer belongs to `smile`, and a later HideSmile cannot cut its
    // flight short.
    Object* effect = smile.Release();
    if (!effect) return;
    SoundMgr::Instance().PlaySound(SoundId::Smile);
    // Detached from the meter, which Hide deactivates, so that the Smile stays visible on its way
    // up.
    effect->SetParent(nullptr, true);
    effect->SetLocalScale(kSmileScale);
    const Vec2 top = effect->Position() + Vec2{0, 0.5f};
    Tween::Move(effect, top, 0.5f).SetEase(Ease::Linear);
    Effects::Play(effect, "appear", false);
    // At the end it goes back to the pool at rest, in its idle loop, and the level counts it.
    const auto landed = [effect, top] {
        Effects::Play(effect, "idle", true);
        ResMgr::Instance().RecycleObj(effect);
        FightLogic::Instance().MoveTarget(top, TargetTpye::Smile);
    };
    Effects::Queue(effect, "end", false, {effect, landed});
}

}  // namespace bellhop
