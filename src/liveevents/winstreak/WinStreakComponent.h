#pragma once

#include "core/tables/TableManager.h"
#include "liveevents/StatusTimer.h"

namespace bellhop {

struct WinStreakConf {
    static constexpr int kBoxes = 3;

    void SetProperty(Cells& cells);
    bool IsUsable() const { return target.size() >= kBoxes && giftId.size() >= kBoxes; }
    int FinalTarget() const { return target[kBoxes - 1]; }

    int id = 0;
    std::vector<int> target;
    std::vector<std::string> giftId;
    int range = 0;  // it is chosen up to this level number of a hotel
};

struct WinStreakConfMgr final : TableManager<WinStreakConf, WinStreakConfMgr> {
    WinStreakConfMgr() : TableManager("WinStreak") {}
};

// The win streak: each day counts the main levels won in a row, and three boxes open as the day's best streak reaches
// their targets. A loss breaks the streak, unless the player then pays or watches an ad to keep it.
class WinStreakComponent final : public Singleton<WinStreakComponent> {
public:
    void InitData();
    // Resumes the saved day or opens a new one, once the event is unlocked.
    void StartWinStreak();
    void OpenWinStreak();
    // Opens the window once a day, and says whether it did.
    bool AutoOpenWin();
    void OnGameShow();
    int GetOverTime() const;

    void OnLevelVictory();
    // A level was lost. `lastStreakCount` remembers what a keep would restore.
    void ResetWinStreakCount();
    // After a lost level is left: opens the offer when there is a streak to keep, and says whether it did.
    bool OfferToKeep();
    void OnContinueCount() { UpdateWinStreakCount(lastStreakCount, maxWinStreakCount); }
    void OnCancelContinue() { UpdateWinStreakCount(0, maxWinStreakCount); }
    void UpdateWinStreakCount(int streak, int best);
    // There is nothing more to win today, and so nothing to lose.
    bool ComplatedAll() const;

    // Boxes count from 1.
    bool CanGetWinStreakReward(int index) const;
    bool HasWinStreakReward() const;
    void SetWinStreakReceiveGiftState(int receive);

    bool OpenStatus = false;
    const WinStreakConf* curWinStreakConf = nullptr;
    int winStreakCount = 0;
    int lastStreakCount = 0;
    int maxWinStreakCount = 0;
    int winStreakReceiveGift = 0;  // a bit for each opened box

private:
    void UpdateProgress();
    void ResetWinStreakReivedStatus();
    void AddStatusTimer();
    void OnOpenTimeEnd();

    std::string winStreakEndTime;
    StatusTimer statusTimer;
};

}  // namespace bellhop
