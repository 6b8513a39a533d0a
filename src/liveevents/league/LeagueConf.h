#pragma once

#include "core/tables/TableManager.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

struct GiftPackConf;

// One kind of league day: what is collected, the ticket, the bar that everybody fills together, and how the rivals
// play. A row that lacks any of that is reported and never opened.
struct GatherConf {
    struct Gain {
        int least = 0;
        int most = 0;
    };
    // The simulated progress of the shared bar.
    struct AllScoreRobot {
        int step = 0;  // seconds
        Gain ordinary;
        Gain burst;
    };
    // The rivals on the board.
    struct RankRobot {
        int onlineStep = 0;  // seconds
        Gain ordinary;
        Gain burst;
        int offlineStep = 0;
        int resting = 0;       // left out of each step
        int alwaysMoving = 0;  // at the top of the board, and never left out
        int maxBursts = 0;     // in one day
    };

    void SetProperty(Cells& cells);
    const std::string& ButtonSprite() const { return res[2]; }

    int id = 0;
    TargetTpye target = TargetTpye::None;
    std::vector<int> nums;           // scores that earn the ticket; the last fills its bar
    std::vector<std::string> gifts;  // the last is the ticket's
    std::vector<std::string> res;    // sprites of the start window, the rules and the feature button
    std::vector<int> language;       // strings: the title and the explanation
    bool hasall = false;
    std::vector<int> allscoregress;  // rising; the last is the cap
    std::vector<std::string> allScoreGifts;
    AllScoreRobot robot;
    RankRobot rankrobot;
    bool usable = false;
};

struct GatherConfMgr final : TableManager<GatherConf, GatherConfMgr> {
    GatherConfMgr() : TableManager("gather") {}
};

// A tier. Ids run from 1, the lowest, to the number of rows.
struct LeagueRankConf {
    void SetProperty(Cells& cells);

    int id = 0;
    std::string icon;
    std::string name;
    int uplv = 0;                // this place or a better one moves up
    int downlv = 0;              // this place or a worse one moves down
    std::vector<int> giftRanks;  // the last place of each band
    std::vector<std::string> rankgifts;
    int rankcount = 0;
};

struct LeagueRankConfMgr final : TableManager<LeagueRankConf, LeagueRankConfMgr> {
    LeagueRankConfMgr() : TableManager("leaguerank") {}

    int TopTier() { return static_cast<int>(GetAllModel().size()); }
    // For a place in the current tier; null when no band has it.
    const GiftPackConf* GetCurRankGift(int rank);
};

}  // namespace bellhop
