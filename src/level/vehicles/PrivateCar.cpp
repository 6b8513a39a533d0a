/*
 * Hangs a guest's car on whoever drives it and sets it down when that driver gets off. The owner
 * drives first, and a waiter may take over to park it. While waiter is set he counts as the
 * driver, otherwise the owner does, so the order in which that field is set and cleared matters.
 * Boarding may be asked for before the object has loaded, and OnLoaded then makes up for it.
 */
#include "level/vehicles/PrivateCar.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/entities/EntityMgr.h"
#include "level/guests/Guest.h"
#include "level/vehicles/CarConf.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "ui/UIExp.h"

namespace bellhop {

namespace {

constexpr int kModels = 2;
constexpr int kColours = 3;

// Parked, its two halves keep these distances from the order that its driver had.
constexpr int kRearAbove = 9;
constexpr int kBodyAbove = 10;

}  // namespace

void PrivateCar::Init(const CarConf& row, Guest& guest) {
    carConf = &row;
    owner = &guest;
    curSpinePath = GetSpinePath();
    LoadRes(row.path);
}

void PrivateCar::ReBuild(Guest& guest) {
    owner = &guest;
    isDestroyed = isGetOff = false;
    // Otherwise its object is still on the way.
    if (isLoaded) OnLoaded();
}

void PrivateCar::OnResLoaded(Object* obj) {
    TakeObject(obj);
    cheHou = obj->Find<SpriteRenderer>("Spine/hou/che2-hou1");
    // A car given up while its object was loading is only hidden, and a later ReBuild brings it
    // out.
    isDestroyed ? obj->SetActive(false) : OnLoaded();
}

void PrivateCar::OnLoaded() {
    gameObject->SetActive(true);
    if (waiter) return WaiterBoarding(*waiter);
    carId = Random::Range(1, kModels + 1);
    colorId = Random::Range(1, kColours + 1);
    curAniName.clear();
    // The model has to be drawn first, since the path is built from carId.
    ReLoadSpine(GetSpinePath());
    if (cheHou)
        UIExp::SetSRSprite(cheHou, Format("Assets/Arts/Spine/ScenesLevel15/che{}/che{}-hou1.png", carId, colorId));
    GuestBoarding();
}

std::string PrivateCar::GetSpinePath() {
    return Format("Assets/Arts/Spine/ScenesLevel15/che{0}/che{0}_SkeletonData.asset", carId);
}

Guest* PrivateCar::GetOwner() const {
    return owner;
}

void PrivateCar::GuestBoarding() {
    if (!isLoaded || !owner) return;
    // A guest who is sent away may reach the car park before its car does.
    if (waiter) GetOff();
    RideOn(*owner, AniName::sitwait1);
    // The extra speed lasts until GetOff, which restores the configured guest speed instead of
    // subtracting.
    owner->speed += 1;
}

void PrivateCar::WaiterBoarding(Actor& driver) {
    // The owner has to get off before waiter is set, because GetOff would otherwise release the
    // waiter in his place.
    if (!isGetOff && !waiter) GetOff();
    // He is remembered even while the object is loading, so that OnLoaded can seat him.
    waiter = &driver;
    if (!isLoaded) return;
    RideOn(driver, AniName::idle2);
    driver.ChangeGuideSpeed(carConf->speed);
}

void PrivateCar::RideOn(Actor& driver, std::string_view driverClip) {
    Object* seat = driver.GetObject()->Find("car");
    // A driver without a seat leaves the car where it is, with no clip or sound started.
    if (!seat) return Log::Error("{} has no child \"car\"", driver.GetObject()->Path());
    driver.SetMasked(true);
    driver.PlayAni(driverClip);
    if (cheHou) cheHou->order = 0;
    gameObject->SetParent(seat);
    gameObject->SetLocalPosition({});
    gameObject->SetLocalScale(1);
    IntoMove();
}

void PrivateCar::IntoMove() {
    // A row whose clip is "run" gives "run2" for colour 2.
    PlayAni(Format("{}{}", carConf->move, colorId), true);
    SoundMgr::Instance().PlaySound(carConf->movesound);
}

void PrivateCar::IntoIdle() {
    PlayAni(Format("stop{}", colorId));
    AddAni(Format("{}{}", carConf->idle, colorId), true);
    SoundMgr::Instance().PlaySound(carConf->idlesound);
}

void PrivateCar::GetOff() {
    if (!isLoaded || !owner) return;
    // The driver is chosen before waiter is cleared below, and the reference stays valid for the
    // rest of the method.
    Actor& driver = waiter ? *waiter : *owner;
    driver.SetMasked(false);
    gameObject->SetParent(nullptr, true);
    // On the seat the scale was 1 relative to the driver; standing alone, the car takes its
    // owner's scale.
    gameObject->SetLocalScale(owner->Scale());
    if (std::exchange(waiter, nullptr)) {
        driver.ChangeGuideSpeed(1);
        SoundMgr::Instance().StopSoundById(carConf->movesound);
    } else {
        IntoIdle();
        owner->speed = HotelConfigHepler::Instance().GetMoveSpeed(ActorType::Guest);
    }
    isGetOff = true;
    // With a driver at order 20 the rear gets 29 and the body 30.
    if (cheHou) cheHou->order = driver.SortOrder() + kRearAbove;
    if (auto* body = spine ? spine->GetComponent<Graphic>() : nullptr) body->order = driver.SortOrder() + kBodyAbove;
}

void PrivateCar::Recycle() {
    // This comes first because it needs the owner and the driver, both of which are cleared below.
    GetOff();
    Actor::Recycle();
    // GetOff returns early while the object is still loading and then leaves this set.
    waiter = nullptr;
    owner = nullptr;
    // The car is handed back last, when it no longer refers to its guest or waiter.
    EntityMgr::Instance().RecyclePrivateCar(*this);
}

void PrivateCar::Destory() {
    // As for a taxi: its skeleton goes back to the loader's cache before the object goes.
    Actor::Recycle();
    Actor::Destory();
}

}  // namespace bellhop
