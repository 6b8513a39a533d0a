#pragma once

#include "level/entities/Actor.h"

namespace bellhop {

class Guest;
struct CarConf;

// A guest's own car. It never moves by itself: it rides on whoever drives it, and stands parked in between.
class PrivateCar final : public Actor {
public:
    PrivateCar() : Actor(ActorType::Taxi) {}
    void Init(const CarConf& row, Guest& guest);
    void ReBuild(Guest& guest);

    Guest* GetOwner() const;
    bool HasWaiter() const { return waiter; }
    // It has been parked since it came.
    bool IsGetOff() const { return isGetOff; }

    void GuestBoarding();
    void WaiterBoarding(Actor& driver);
    void GetOff();
    void Recycle() override;
    void Destory() override;

private:
    void OnResLoaded(Object* obj) override;
    void OnLoaded();
    std::string GetSpinePath() override;
    void OnReLoad() override { PlayAni(curAniName, true); }
    void RideOn(Actor& driver, std::string_view driverClip);
    void IntoMove();
    void IntoIdle();

    const CarConf* carConf = nullptr;
    Ref<Guest> owner;
    Ref<Actor> waiter;
    Ref<SpriteRenderer> cheHou;  // what is seen behind the driver
    int carId = 1;
    int colorId = 1;
    bool isGetOff = false;
};

}  // namespace bellhop
