#pragma once

#include "level/facilities/Machine.h"

namespace bellhop {

// The receptionist adds fuel at one side, each load steams one dish, and the waiter takes the dishes at the other.
class Steamer final : public Machine {
public:
    // Loads that have not been steamed yet.
    int CurCanMakeNum() const { return curCanMakeNum; }
    // False when it is full; otherwise `onAdded` runs when the fuel is in.
    bool AddFire(Action onAdded);

    void OnClick(AttachControl& attacher) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void MakeFood(Action action = {}) override;
    void ResetData() override;

private:
    void OnCreate() override;
    bool IsFull() const { return makedFoodNum + curCanMakeNum >= GetMakeNum(); }
    void OnSteamed();

    // The rings only show the time that the timers keep.
    MakeProgress addProgress;
    MakeProgress showProgress;
    TimerData addTimer;
    TimerData showTimer;
    int curCanMakeNum = 0;
};

}  // namespace bellhop
