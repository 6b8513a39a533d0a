#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/events/VProperty.h"
#include "progression/hotels/HotelRows.h"
#include "progression/hotels/Ids.h"

namespace bellhop {

struct HotelsConf;

// What a revive adds to the level, by how it is paid. Items and buffs are rows of the booster table.
struct ReliveDataConfig {
    int diamon_add_time = 0;
    int diamon_add_people = 0;
    int diamon_use_item = 0;
    int money_add_time = 0;
    int money_add_people = 0;
    int money_use_item = 0;
    int money_use_buff = 0;
    int money_use_buff_time = 0;  // minutes
    int ad_add_time = 0;
    int ad_add_people = 0;
};

// Where the player stands: the current hotel and level, how far each main track and the side track have come, and when
// each hotel's profit is due. It also holds the counters of the level being played, which outlast it for the windows
// that follow.
class LevelCompontents final : public Singleton<LevelCompontents> {
public:
    // The main tracks (LevelCompontents.cpp).

    void InitData();
    const HotelsConf* CurHotel() const;
    int TempLevel() const { return MainLevelNumber(curLevel); }
    // The hotel's next main level; 0 while it is locked, and in the first hotel until a level is won.
    int GetChapterProgress(int hotel) const;
    bool IsUnlockChapter(int hotel) const { return hotel == kFirstHotel || GetChapterProgress(hotel) != 0; }
    bool IsUnlockLevel(int levelId) const { return GetChapterProgress(HotelOf(levelId)) >= levelId; }
    // The level (0: the current one) lies past the end of its track.
    bool HotelHasComplate(int levelId = 0) const;
    std::string GetLevelResPath() const;

    // Loads another hotel, at its main level; with `spur` at the side level (`go`) or the main level that was left.
    bool ChangeHotel(int hotel, bool spur = false, bool go = false);
    // For browsing only: nothing is loaded.
    void ChangeCurChapterId(int hotel) { curChapter = hotel; }
    // Without energy this opens the energy window. Nothing is spent: it is a loss that costs energy.
    bool TryStartLevel();
    void OnVictory();
    // The hotel view was entered from a level, and that level was won.
    bool IsBackFromVictory() const;
    // Adds to the current hotel's losses in a row; 0 or less clears them.
    void SaveLevelFailNum(int num);
    int GetLevelFailNum() const;
    // Whether the result window offers to double the gold. Asking uses up one of the day's offers.
    bool HasDoubleGold(int gold, int levelId);
    void CheckTodayLookAdGetDoubleTimes();
    // Both count from 1. A level that does not exist is refused.
    void GmSkipLevel(int hotelNumber, int levelNumber);

    int curChapter = kFirstHotel;
    int curLevel = kFirstLevel;          // main or side; after a win already the next
    int CurMaxLevel = kFirstLevel;       // the highest main level ever reached
    int curMainLevel = kFirstLevel;      // where to come back to from the side track
    const LevelConf* curConf = nullptr;  // null past the end of a track

    // The side track (SpurTrack.cpp).

    int TempSpurLevel() const { return SpurLevelNumber(curSpurlevel); }
    bool IsUnlockSpurLevel(int hotel) const;
    // At the end of a hotel's side levels, moves on to the next hotel's when they are open.
    void UnLockSpurLevel();
    // Enters or leaves the track.
    void ChangeSpurLevel(bool go);
    void OnSpureLevelFail();
    void OnSpureLevelVictoryEixt();

    int curSpurlevel = kFirstSpurLevel;
    bool IsSpurLevel = false;
    bool canRecevedSpurReward = false;  // a reward level was won, and the wheel has not paid yet
    bool spurLevelBack = false;         // this loss is spared its step back

    // The hotels' profit (HotelProfit.cpp).

    std::string GetHotelNextProfitTime(int hotel) const;
    // It can be collected now.
    bool IsReceivedProfit(int hotel) const;
    // Collects the selected hotel's.
    void ReceivedProfit();
    void FixedUpdate() override;

    int selectHotelId = 0;              // in the hotel wheel
    VProperty<std::string> profitTime;  // its countdown, or its amount once due

    // The running level (RunningLevel.cpp).

    // Resets everything but the chosen boosters.
    void StartFight();
    void AddUesItem(LevelItemType type) { useItems.push_back(type); }
    bool HasSomeItem(LevelItemType type) const;
    // Sets the two rates by the chosen boosters.
    void ApplyBoosterRates();
    void OnExitFight() { useItems.clear(); }

    void ChangeFightTime(int seconds);
    // A positive number also becomes the number of guests still to hand out.
    void ChangeGuestNum(int num);
    void ChangeTargetNum(TargetTpye type, int num);
    void ChangeTargetComplateNum(TargetTpye type);
    void AddGolds(int num);
    // The next guest, round and round until `totalGuest` is used up; then null.
    const GuestOrderConf* GetGuest();
    // The next wave of orders, round and round; null when the level has none.
    const std::vector<int>* GetFoodGroup();

    bool IsCurTarget(TargetTpye type) const { return curConf && curConf->target == type; }
    bool HasComplateTarget() const { return curConf && targetNum.Value() >= curConf->targetNum; }
    bool TargetIsUnLock(TargetTpye type) const;
    int GetTotalTargetNum() const { return curConf ? curConf->targetNum : 0; }
    float GetOrderInterval() const { return curConf ? curConf->orderInterval : 0; }
    int GetLevelMode() const { return curConf ? curConf->mode : 0; }
    bool HasSomeCondition(FailCondition cond) const { return curConf && HasSomeCondition(cond, curConf->conditions); }
    static bool HasSomeCondition(FailCondition cond, int conditions);
    // A guest who starts there does not count among the level's.
    static bool NotIncludedTotalGuest(OrderType firstPlace);
    // The current hotel's six bonuses.
    std::vector<int> GetLevelVictoryRewards() const;

    // None stands for the current level's target.
    std::string GetTargetIcon(TargetTpye type = TargetTpye::None);
    std::string GetFailTargetIcon();
    std::string GetConditionIcon(FailCondition cond, bool passed);

    int FightDur() const { return totalFighTime - fightTime.Value(); }
    int TotalGuest() const { return totalGuest; }
    int ResultGolds() const { return golds; }
    int LikeCount() const { return likeCount; }
    int SmileCount() const { return smileCount; }
    int MatchkeyCount() const { return matchkeyCount; }

    VProperty<int> fightTime;  // seconds left
    VProperty<int> guestNum;   // counted guests still to appear
    VProperty<int> targetNum;  // what has been reached of the target
    int golds = 0;
    int likeCount = 0;
    int smileCount = 0;
    int matchkeyCount = 0;
    float MakeSpeedRate = 1;  // factor on work times
    int GoldRate = 1;
    FailCondition FailReason = FailCondition::None;
    int FailNum = 0;
    bool isVictory = false;
    std::vector<ReliveDataConfig> reliveCf;  // after running out of time or guests; after a failed condition

private:
    struct Profit {
        int gold = 0;
        int hours = 0;
    };

    void Init() override;
    void SetCurLevel(int levelId);
    void SaveProgress(int hotel, int levelId);
    void OnMainVictory();
    void OnRequirementWon();
    void LeaveScene();

    void SaveSpurLevel(int levelId);
    void OnSpurVictory();

    void ReadProfitRules();
    void InitProfitTime(int hotel);
    void UpdateHotelProfitTime(int hotel);

    void ReadReliveRules();
    void SkipToArrivingGuest();
    TargetTpye CurTarget();

    std::map<int, int> chapterProgress;  // has every hotel of the table, and no other
    std::map<int, Profit> hotelProfitCf;
    std::map<int, std::string> hotelProfitTime;

    std::vector<LevelItemType> useItems;
    int totalFighTime = 0;
    int totalGuest = 0;
    size_t curGuestIndex = 0;
    size_t curFoodGroupIndex = 0;
};

}  // namespace bellhop
