#pragma once

#include <deque>
#include <memory>

#include "level/facilities/Machine.h"
#include "level/staff/Chef.h"

namespace bellhop {

// Its chef asks for an ingredient and cooks a batch of dishes from it, which spoil if they are left on their plates.
class Kitchen final : public Machine {
public:
    // Null while it is locked.
    const Chef* GetChef() const { return chef.get(); }
    void OnChefArrived();

    void OnFightStart() override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void OnPause() override;
    void OnResume() override;
    void PauseTime() override;
    void ResumeTime() override;
    void ResetData() override;
    void OnDestory() override;

private:
    void OnCreate() override;
    void PlayWork() override;
    void LayMade() override;
    void GetMakedFood() override;
    void CreateChef();
    void AskForIngredient();
    void StartBatch();
    void CarryOn();
    bool HoldsDish(int plate) const;
    void ClearPlate(int plate);

    std::unique_ptr<Chef> chef;
    std::deque<FoodTime> foodTimes;  // one for each plate
    int makingNum = 0;               // dishes of this batch still to cook
    float foodtime = 0;
};

}  // namespace bellhop
