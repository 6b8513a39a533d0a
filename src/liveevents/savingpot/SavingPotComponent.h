#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/events/EventArgs.h"
#include "liveevents/StatusTimer.h"

namespace bellhop {

// The saving pot: while it is open every victory drops diamonds into it, and from a minimum on its whole content can
// be bought for a fixed price. It is open for a fixed time, and opens again, empty, a random time after its end.
class SavingPotComponent final : public Singleton<SavingPotComponent> {
public:
    void InitData();
    // Opens, resumes or closes the pot, as the clock says.
    void StartSavingPot();
    void AddDiamon();

    int MinDiamon() const { return savingBuyDiamondNum[0]; }
    int MaxDiamon() const { return savingBuyDiamondNum[1]; }
    bool CanBuy() const { return isOpen && isBuy != 1 && SaveDiamonNum >= MinDiamon(); }
    bool JudgeMaxDiamon() const { return SaveDiamonNum >= MaxDiamon(); }
    std::string GetSavingProgressText() const;
    // Opens the window of the first gain when that is due, and says whether it did.
    bool ShowSavingPot();
    int GetSavingPotOverTime() const;

    bool isOpen = false;
    bool firstOpen = false;  // the very first opening has not been presented yet
    int isBuy = 0;
    int SaveDiamonNum = 0;
    int RandomDiamonNum = 0;  // what the last victory added
    int storeId = 0;
    int buyNum = 0;                              // the price
    std::vector<int> savingBuyDiamondNum{0, 0};  // it can be bought from; the cap
    std::vector<int> getDiamonNum{0, 0};         // the least and the most that a victory adds

private:
    void OpenSavingPot();
    void OnOpenTimeEnd();
    void OnNextTimeCome();
    void OnPayEnd(const EventArgs& values);
    void SetContent(int diamonds);
    void SetBought(bool bought);

    std::string endTime;
    std::string nextTime;
    StatusTimer statusTimer;
};

}  // namespace bellhop
