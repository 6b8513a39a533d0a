#pragma once

#include <memory>

#include "engine/platform/DateTime.h"
#include "liveevents/StatusTimer.h"
#include "liveevents/league/LeagueConf.h"

namespace bellhop {

// One entry of the board.
struct RankData {
    int head = 0;
    int headBox = 0;
    std::string name;
    int score = 0;
    int currank = 1;  // the place; equal scores share one
    int index = 0;    // the position in the board
};

// How a league day ended for the player.
struct LeagueDayResult {
    int tier = 1;
    int topTier = 1;
    int place = 1;
    bool ticket = false;
    // Whole days between the end and the start-up that found it; -1 for a day that this run saw running.
    int sinceEndDays = -1;
};

// The tiers gained, or lost when negative.
int TierChange(const LeagueRankConf& tier, const LeagueDayResult& day);

// The league: until midnight the player collects likes, smiles or matches against simulated rivals. A first score earns
// the ticket, which qualifies for a gift by final place and for the gifts of a bar that everybody fills together. Each
// new day moves the player's tier by how the last one ended.
class LeagueCompontent final : public Singleton<LeagueCompontent> {
public:
    using Entry = std::shared_ptr<RankData>;
    // What "LeagueRobotUpdate" carries.
    enum Change { kBoardChanged = 1, kAllScoreChanged = 2 };
    static constexpr std::string_view MyName = "MyName";

    // The days and their rewards (LeagueCompontent.cpp).

    void InitData();
    // Opens the next day when it is due.
    void UpdateData();
    // Closes the day, and opens the next if it can.
    void ResetStatus();
    float GetOverTime() const;
    void OnGameShow();
    void OnGameHide() {}

    bool HasTicketsReward() const;
    bool RecevedTicket();
    bool HasRankReward() const { return !curRankGiftReceved && ticketsReceved && !HasTimeLeft(); }
    void RecevedRankRewards();
    bool HasAllGiftReward() const;
    // Only grants: the bar shows them.
    void RecevedAllGiftRewards();
    bool RedPoint() const;

    // Opens the window that is due, and says whether it did.
    bool AutoOpenWin();
    void OnEndWinHide();

    bool TicketsReceved() const { return ticketsReceved; }
    bool CurRankGiftReceved() const { return curRankGiftReceved; }
    int CurRank() const { return curRank; }
    int CurCfgId() const { return curCfgId; }
    DateTime EndTime() const;
    bool HasTimeLeft() const { return GetOverTime() > 0; }

    bool OpenStatus = false;  // a day runs, or has ended and is not settled yet
    const GatherConf* curConf = nullptr;
    const LeagueRankConf* curRankConf = nullptr;
    int LastRank = 1;  // the tier that the player last saw
    int SinceendDays = 0;
    int SincelastendDays = 0;  // the same of the day whose end is being shown

    // The board and the shared bar (LeagueBoard.cpp).

    // The score is saved by the next sort, which is also what starts the climb.
    void AddScore(TargetTpye target, int count);
    // Lets the rivals catch up with the clock; with `self` it only sorts.
    void UpdateRanks(bool self, bool online, bool first);
    void UpdateAllGiftRank(bool online);
    // Null past the end of the board.
    const RankData* GetRankData(int idex) const;
    // The climb has been shown.
    void RemoveMyLastRank();
    bool HasClimbed() const { return MyRank && MyRank->currank < MyLastRank->currank; }

    int TotalScore() const { return totalScore; }
    int RobotOnlineTimes() const { return robotOnlineTimes; }
    // The board and the bar are simulated up to these moments.
    DateTime LastRankRobotUpdate() const;
    DateTime LastGiftRobotUpdate() const;

    std::vector<Entry> ScoreRank;
    Entry MyRank;
    // The player's entry as last shown. After a climb it stands in the board too, at the old position.
    const Entry MyLastRank = std::make_shared<RankData>();
    int LastTotalScore = 0;  // the bar's gifts up to here are settled

private:
    void LoadDay();
    bool MayOpenDay() const;
    const GatherConf* AdvanceToNextRow();
    void OpenDay(const GatherConf& row);
    void AddStatusTimer();
    void AddRobotTimer();
    void ResetRobotTimer() { robotTimer.Reset(); }
    void OnOpenTimeEnd();
    void OnAnyWinHide();
    void OnWinHide();
    void SetTicketsReceved(bool taken);
    void SetCurRankGiftReceved(bool taken);
    void SetCurCfgId(int id);

    void LoadBoard();
    void SaveBoard() const;
    void InitRanks();
    void ResetRobots();
    void AddEntry(std::string_view name, int score, int place);
    void StepRobots(int mustcount, bool burst);
    void SortScoreRank(bool olnySort);
    DateTime SimulatedUntil() const;

    bool ticketsReceved = false;
    bool curRankGiftReceved = false;
    bool firstOpen = false;  // the new day's start window is still to be shown
    int curRank = 1;
    int curCfgId = 0;
    int totalScore = 0;
    int robotOnlineTimes = 0;
    std::string endTime;
    std::string lastRankRobotUpdate;
    std::string lastGiftRobotUpdate;
    StatusTimer statusTimer;
    TimerData robotTimer;
};

}  // namespace bellhop
