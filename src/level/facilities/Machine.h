#pragma once

#include "level/facilities/HotelInstallation.h"

namespace bellhop {

// A facility that hands the waiter something: from plates that it fills by itself, after he has worked it, or at once.
// Counters at which the receptionist serves are machines too, since they have a making time.
class Machine : public HotelInstallation {
public:
    int MakedFoodNum() const { return makedFoodNum; }
    // The plates in use at its level.
    int GetMakeNum() const;

    void PlayIdle() override;
    void MakeFood(Action action = {}) override;
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
    void PauseTime() override { makeProgress.Pause(); }
    void ResumeTime() override { makeProgress.Resume(); }
    void ResetData() override;

protected:
    void OnCreate() override;
    void PlayWork() override;
    void OnThingMakeEnd() override;
    // Puts what has just been made on a plate.
    virtual void LayMade();
    void ShowPlate(int index, bool shown);
    void HideAllPlates();
    // Takes one off the plates.
    virtual void GetMakedFood();
    // The hand to take something with; 0, and the tip that says so, when both are full.
    static int FreeHand(Character& character);

    int makedFoodNum = 0;
    int curOutPutId = 0;

private:
    void PlayClips(std::string_view leadIn, std::string_view loop);
    void ServePostOrder(Character& character, AttachControl& attach);
    void TakeFromPlates(Character& character, int hand);
    void MakeInto(Character& character, int hand);
};

// Hands out an ingredient at once, which stays fresh only for a while.
class SideDish final : public Machine {
public:
    void OnCharacterArrived(Character& character, AttachControl& attach) override;
};

}  // namespace bellhop
