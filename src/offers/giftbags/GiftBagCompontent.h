#pragma once

#include <map>

#include "core/events/EventArgs.h"
#include "core/timers/TimerMgr.h"
#include "offers/giftbags/UserPayConf.h"

namespace bellhop {

struct GiftPackConf;

// The paid, time-limited offers: which are unlocked, on sale and bought, how they take turns in groups, and when one
// opens by itself. Their state is saved on this device only. In review mode none is on sale.
class GiftBagCompontent final : public Singleton<GiftBagCompontent> {
public:
    // The two offers of the pair window.
    static constexpr int kFirstOfPair = 6;
    static constexpr int kSecondOfPair = 7;

    // Unlocks and sales (GiftBagCompontent.cpp).

    void InitData();
    // Unlocks the offers of the main level just won or lost.
    void OnLeaveFight();
    // The offer is on sale. Asking is what restarts one whose pause is over.
    bool CheckGiftBagOpenStatus(int id);
    bool CheckGiftBagBuyStatus(const UserPayConf& conf) const;
    // Seconds left on sale. By the wall clock, -1 once it has ended.
    int GetGiftBagOverTime(const UserPayConf& conf) const;
    // What buying both offers of a pair adds.
    static const GiftPackConf* PairBonus();

    // Groups and openings (GiftBagOpening.cpp).

    // What is on sale of the current group, with one offer for a pair; then the grouped offers that levels unlocked.
    std::vector<const UserPayConf*> GetCurGroupGift();
    // When that is nothing, moves on to the next group that has something to sell, and starts its sale.
    void UpdateGiftGroupId();
    // Each answers whether it opened a window.
    bool AutoOpenGold();
    bool AutoOpenWin();
    bool OpenWinByConf(const UserPayConf& conf);
    // Opens it too, and reports that with an analytics text such as DataCollectKey::SelfOpen.
    bool OpenAndReport(const UserPayConf& conf, std::string_view status);

    int levelFailNum = 0;  // main levels lost since a loss last brought an offer

private:
    enum class TimeCondition { NotMet, Met, None };
    // The place in the opening order of the pass's paid track.
    static constexpr int kPassTurn = -1;
    static constexpr int kOnlineSaveTicks = 60;

    static bool CheckGiftBagUnLockStatus(const std::string& name);
    static void SetGiftBagUnLockStatus(const std::string& name);
    static TimeCondition CheckTimeConditionTrigger(const UserPayConf& conf);
    bool CheckPrecd(const UserPayConf& conf) const;
    bool MayUnlock(const UserPayConf& conf) const;
    bool CheckCanUnLock(const UserPayConf& conf) const;
    bool Unlock(const UserPayConf& conf);
    void SetBuyStatus(const UserPayConf& conf);
    void SetEndTime(const UserPayConf& conf);
    bool CheckGiftBagOpenTime(const UserPayConf& conf);
    void AddOnLineTimer();
    void UpdateOnlineTime();
    void OnPayEnd(const EventArgs& values);

    bool ResetGroupTime();
    bool OpenNextInOrder();
    void AddNextOrderIndex();

    std::vector<int> openOrder;
    int nextOrderIndex = kPassTurn;
    int newGiftId = 0;  // unlocked by the last level
    int intervalFailNum = 0;
    bool showGold = false;                  // the paid track has been offered since the last level
    std::map<std::string, int> onlinetime;  // seconds left, by offer name
    int onlinetimeSaveInterval = kOnlineSaveTicks;
    TimerData timerData;
    int curGiftGroupIndex = 1;
};

}  // namespace bellhop
