#pragma once

#include <vector>

#include "level/entities/Actor.h"

namespace bellhop {

class Guest;
struct CarConf;

// Drives to the taxi stop, takes as many of the guests there as it has seats, and drives them out of the scene.
class Taxi final : public Actor {
public:
    Taxi() : Actor(ActorType::Taxi) {}
    void Init(const CarConf& row);
    void ReBuild();

    int GetBoardLimit() const;
    int GetBoardedNum() const { return boardedNum; }
    // The seats that it is bringing to the stop: none once it has been there.
    int FreeSeats() const;

    void Move(int tIndex, Action arrivedback = {}, Gait gait = {}) override;
    void ResetData() override { Leaved(); }
    void Recycle() override;
    void Destory() override;

private:
    void OnResLoaded(Object* obj) override;
    void OnLoaded();
    std::string GetAniName(std::string_view aniName, bool& loop) const override;
    void OnArrived() override;
    void OnGuestBoarded(size_t seat);
    void Leave();
    void Leaved() { Recycle(); }
    void DropGuests();

    const CarConf* carConf = nullptr;
    std::vector<Ref<Object>> zuowei;  // the seats
    std::vector<Ref<Guest>> guests;
    TimerData timer;
    int boardingNum = 0;  // guests on their way to a seat
    int boardedNum = 0;
    bool calledAtStop = false;
};

}  // namespace bellhop
