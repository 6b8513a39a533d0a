/*
 * Readies a guest for play, returns it to the pool, and chooses its skeleton and clips. Init and
 * ReBuild both take a row and reset the state, then meet in OnLoaded: Init by way of loading the
 * template, ReBuild directly if the object is there already. OnLoaded places the guest and starts
 * its route, unless play is paused. The wait stage, which the patience meter sets, decides how it
 * walks.
 */
#include "level/guests/Guest.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Log.h"
#include "level/driver/FightLogic.h"
#include "level/entities/EntityMgr.h"
#include "level/facilities/Lodging.h"
#include "level/guests/GuestAniShineConf.h"
#include "level/scene/AttachControl.h"
#include "level/vehicles/PrivateCar.h"
#include "progression/hotels/HotelConfigHepler.h"

namespace bellhop {

namespace {

std::string SingerSpinePath(int song) {
    switch (song) {
        case 15820: return "Assets/Arts/Spine/Guest/singer-jazz/singer-jazz_SkeletonData.asset";
        case 15821: return "Assets/Arts/Spine/Guest/singer-rock/singer-rock_SkeletonData.asset";
        case 15822: return "Assets/Arts/Spine/Guest/singer-pop/singer-pop_SkeletonData.asset";
        default: return {};
    }
}

}  // namespace

void Guest::Init(const GuestOrderConf& row) {
    // ResetData reads the order totals from the row, so the row comes first. In the same way
    // ReLoadShineConf looks up curSpinePath, which must be set before it.
    orderData = &row;
    // The skeleton that the template carries.
    curSpinePath = "Assets/Arts/Spine/Guest/Afro_Fat/Afro_Fat_SkeletonData.asset";
    ResetData();
    ReLoadShineConf();
    LoadRes(GetGuestResPath());
}

void Guest::ReBuild(const GuestOrderConf& row) {
    orderData = &row;
    // Cleared before anything else can finish loading, because OnResLoaded recycles a guest that
    // is still marked destroyed.
    isDestroyed = false;
    ChangeScale();
    ResetData();
    // If the template is still on its way, OnResLoaded will call OnLoaded when it comes.
    if (!isLoaded) return;
    OnLoaded();
    ReLoadSpine(GetSpinePath());
}

void Guest::ResetData() {
    leaved = needLeave = holdsLodging = loadBack = false;
    badType = curWaitType = WaitType::Green;
    orderCount = orderData->totalOrder;
    selfOrderCount = orderData->SelfTotalOrder();
    pathIndex = 0;
    curPosIndex = 0;
    behaviorStatus = BehaviorStatus::Idle;
    targetAttach = roomAttach = nullptr;
    lodging = nullptr;
    speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
    // A pooled guest may have been paused in its last life, so time, movement and animation are
    // all set going again. On the first Init there is no patience meter yet, which ResumeTime
    // allows for.
    ResumeTime();
    ChangeGuideSpeed(1);
    ResumeMove();
    ResumeAni();
}

void Guest::OnResLoaded(Object* obj) {
    Actor::OnResLoaded(obj);
    patience = obj->Find<GuestPatience>("GuestPatience");
    if (patience) {
        patience->Init(*this);
    } else {
        Log::Error("{} has no GuestPatience", obj->Name());
    }
    // The level ended or the guest was dropped while its object was loading, so it goes straight
    // back without starting a route.
    if (needLeave || isDestroyed) return Recycle();
    OnLoaded();
}

void Guest::OnLoaded() {
    baseSortOrder = id;
    PlaceOn(curPosIndex);
    gameObject->SetName(std::to_string(id));
    gameObject->SetActive(true);
    ShowFigure(true);
    // A guest that finishes loading during a pause stands still with loadBack set, and
    // LoadBackWhenPause starts its route later.
    loadBack = FightLogic::Instance().Pause();
    if (!loadBack) RuChange();
}

void Guest::LoadBackWhenPause() {
    if (!needLeave) RuChange();
}

void Guest::Recycle() {
    RestTimer();
    HideNeed(false);
    Actor::Recycle();
    // Empties both item slots, the ordinary and the preorder one, or the next guest from the pool
    // would appear with these goods.
    for (bool preorder : {false, true}) ShowCarried(ItemRenderer(preorder), 0);
    EntityMgr::Instance().RecycleGuest(*this);
    if (PrivateCar* car = EntityMgr::Instance().GetGuestCar(*this)) car->Recycle();
}

AttachControl* Guest::TargetAttach() const {
    return targetAttach;
}

HotelInstallation* Guest::Facility() const {
    return targetAttach ? targetAttach->Facility() : nullptr;
}

bool Guest::WantsBath() const {
    // The need must be the facility's own thing; any other need in the bath house is something
    // brought to the guest.
    return curOrderType == OrderType::BathHouse && Facility() && Facility()->ThingId() == curNeedId;
}

void Guest::OnPause() {
    // Once it is leaving, a guest neither stops for a pause nor needs resuming, so it walks on
    // out.
    if (!leaved) Actor::OnPause();
}

void Guest::OnResume() {
    if (!leaved) Actor::OnResume();
}

void Guest::PauseTime() {
    orderTimer.Pause();
    aniBackTimer.Pause();
    if (patience) patience->Pause();
}

void Guest::ResumeTime() {
    orderTimer.Resume();
    aniBackTimer.Resume();
    if (patience) patience->Resume();
}

void Guest::RestTimer() {
    orderTimer.Reset();
    aniBackTimer.Reset();
}

// A singer waits in the wings, while its bubble shows on the stage.
void Guest::ShowFigure(bool visible) {
    // Shifts the skeleton alone, far to the side. Deactivating the whole object would hide the
    // need bubble as well, since that belongs to the same object.
    if (spine) spine->SetLocalPosition({visible ? 0.f : 10000.f, 0});
}

std::string Guest::GetSpinePath() {
    switch (orderData->FirstPlace()) {
        // The song that a singer will perform decides its skeleton, so curNeedId is set here as
        // well, before the guest reaches the stage.
        case OrderType::Arena: return SingerSpinePath(curNeedId = CurSelfNeed());
        case OrderType::BathHouse: return EntityMgr::Instance().GetGuestSpinePath(OrderType::BathHouse);
        case OrderType::DoublePepLeft:
        // Both seats of a pair ask for the same skeleton; ReLoadSpine then tells them apart by
        // skin.
        case OrderType::DoublePepRight: return EntityMgr::Instance().GetGuestSpinePath(OrderType::DoublePepLeft);
        default: return EntityMgr::Instance().GetGuestSpinePath(OrderType::Other);
    }
}

void Guest::ReLoadSpine(const std::string& path) {
    Actor::ReLoadSpine(path);
    const OrderType first = orderData->FirstPlace();
    aniCtl.SetSkin(first == OrderType::DoublePepLeft    ? "skin_1"
                   : first == OrderType::DoublePepRight ? "skin_2"
                                                        : "default");
}

void Guest::ReLoadShineConf() {
    // Singer skeletons have no rows of their own: a singer keeps the one that it has had since it was made, by which
    // it waits in the wings like anyone else.
    if (shineConf && orderData->FirstPlace() == OrderType::Arena) return;
    shineConf = GuestAniShineConfMgr::Instance().GetModel(curSpinePath);
}

std::string Guest::GetAniName(std::string_view aniName, bool& loop) const {
    using Row = GuestAniShineConf;
    static constexpr ClipColumn<Row> kColumns[] = {{AniName::wait1, &Row::wait1, true},
                                                   {AniName::wait2, &Row::wait2, true},
                                                   {AniName::wait3, &Row::wait3, true},
                                                   {AniName::walkangry, &Row::walkangry, true},
                                                   {AniName::get, &Row::get},
                                                   {AniName::walktosit, &Row::walktosit},
                                                   {AniName::eat, &Row::eat},
                                                   {AniName::order, &Row::order},
                                                   {AniName::happy, &Row::happy},
                                                   {AniName::angry, &Row::angry},
                                                   {AniName::sittowalk, &Row::sittowalk},
                                                   {AniName::sitwait1, &Row::sitwait1}};

    // Without a row for this skeleton, the common name is used as the clip's name.
    if (!shineConf) return std::string(aniName);
    // Walking has no column in the table because its clip follows the wait stage: green gives
    // walkhappy, yellow walk and red walkangry.
    if (aniName == AniName::walk) {
        loop = true;
        if (curWaitType == WaitType::Green) return shineConf->walkhappy;
        return curWaitType == WaitType::Red ? shineConf->walkangry : shineConf->walk;
    }
    return LookUpClip(*shineConf, kColumns, aniName, loop, aniName);
}

void Guest::PlayAni(std::string_view aniName, bool loop, Action onEnd, int layer) {
    // Compared with the common name, before GetAniName turns it into the clip of this look.
    if (shineConf && aniName == AniName::happy) SoundMgr::Instance().PlaySound(shineConf->happysound);
    if (shineConf && aniName == AniName::angry) SoundMgr::Instance().PlaySound(shineConf->angrysound);
    Actor::PlayAni(aniName, loop, std::move(onEnd), layer);
}

}  // namespace bellhop
