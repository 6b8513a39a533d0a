#pragma once

#include "core/events/EventArgs.h"
#include "core/tables/TableManager.h"
#include "engine/platform/DateTime.h"
#include "liveevents/StatusTimer.h"

namespace bellhop {

struct GiftPackConf;

struct BattlePassConf {
    // A row with an id above this is the experiment's twin of the row whose id is less by this.
    static constexpr int kTwinOffset = 100;

    void SetProperty(Cells& cells);
    bool IsUsable() const { return !freegift.empty() && !goldgift.empty(); }
    int key() const { return id > kTwinOffset ? id - kTwinOffset : id; }
    int FreeLevels() const { return static_cast<int>(freegift.size()); }
    // From this level on the paid track repeats its last gift.
    int RepeatLevel() const { return static_cast<int>(goldgift.size()) - 1; }

    int id = 0;
    std::vector<std::string> freegift;
    std::vector<std::string> goldgift;
    std::vector<int> opentime;  // the first and the last month in which it may start
    int continuetime = 0;       // days
    int lastinterval = 0;       // days after the previous pass
    std::string winbg;
};

struct BattlePassConfMgr final : TableManager<BattlePassConf, BattlePassConfMgr> {
    BattlePassConfMgr() : TableManager("battlepass") {}

    // The twin, while the experiment is on.
    const BattlePassConf* GetModel(int key);
};

enum class PassTrack { Free = 1, Gold = 2 };

// The battle pass: for some days every won main level earns score, score earns pass levels, and each level has a free
// reward and one on the paid ("gold") track. What is unclaimed at the end is paid by the end notice, and only then can
// the next pass start.
class BattlePassCompontent final : public Singleton<BattlePassCompontent> {
public:
    void InitData();
    // Starts the next pass when one is due.
    void UpdateData();
    float GetOverTime() const;

    // For a won level, while it is still current and its losses are still counted.
    void UpdateScore();
    int GetAddScore() const;
    int GetCurLvScore() const;

    bool HasRewards() const { return HasHowManyRewards() > 0; }
    int HasHowManyRewards() const;
    // Past the levels with their own gifts, a paid claim takes one copy of the repeating gift.
    void Receive(int lv, PassTrack gettype);
    bool IsReceived(int lv, PassTrack gettype) const;
    const GiftPackConf* GetGiftByIndex(int index, PassTrack tp) const;
    bool IsEndFreeRewards(int index) const { return curConf && index == curConf->FreeLevels() + 1; }
    // The copies of the repeating gift that wait.
    int GetGoldGetNum() const;
    // Pays all that a finished pass still owes.
    void ReceiveAll();

    void BuyGold();
    void BuyLv(int index);

    void OpenMain();
    // False in review mode, which only shows a toast.
    bool OpenGold();
    // Always false: the window queue does not wait for the pass.
    bool AutoOpenWin();
    // The address of one of this pass's panels.
    std::string GetChildWinName(std::string_view child) const;
    // Lists the paid gifts that the window points ahead to.
    void LoadGreenGiftList();

    int ActivityId() const { return activityId; }
    bool HasBuy() const { return hasBuy; }
    int CurScore() const { return curScore; }
    int CurLv() const { return curLv; }
    const std::vector<int>& FreeRecevedLv() const { return freeRecevedLv; }
    const std::vector<int>& GoldRecevedLv() const { return goldRecevedLv; }
    DateTime EndTime() const { return endTime; }

    bool OpenStatus = false;
    const BattlePassConf* curConf = nullptr;  // of the running or the last pass
    int GoldStoreid = 0;
    int GoldPrice = 0;
    int LastAddScore = 0;
    int lastShowLv = 0;  // the window has presented the levels up to this one as reached
    std::vector<const GiftPackConf*> greenItemList;
    std::vector<int> greenNumList;  // their levels
    int curShowRightItem = 0;
    int lastShowRightItem = 0;

private:
    void LoadState();
    void ResumeOrClose(const std::string& savedEnd);
    bool MayStart(const BattlePassConf& row) const;
    void Start(const BattlePassConf& row);
    void OnOpenTimeEnd();
    void DuceItem();
    void AddLv(int lv);
    void FixedLv();
    void OnBuySuceess(const EventArgs& data);
    int CountUnclaimed(const std::vector<int>& flags) const;

    void SetActivityId(int id);
    void SetHasBuy(bool bought);
    void SetCurScore(int score);
    void SetCurLv(int lv);
    void SetEndTime(DateTime time);
    void SaveFlags() const;

    int activityId = 0;
    bool hasBuy = false;
    int curScore = 0;
    int curLv = 0;
    // 1 for each claimed level and 0 for each other that is reached. Both are emptied when the pass is settled.
    std::vector<int> freeRecevedLv;
    std::vector<int> goldRecevedLv;
    DateTime endTime;
    StatusTimer statusTimer;
};

}  // namespace bellhop
