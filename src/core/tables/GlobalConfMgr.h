#pragma once

#include <map>

#include "core/tables/TableManager.h"
#include "engine/platform/DateTime.h"

namespace bellhop {

enum class ActorType;
enum class TargetTpye;
enum class WaitType;

struct GlobalConf {
    void SetProperty(Cells& cells) { cells.Read(id, param); }

    int id = 0;
    std::string param;
};

// The game's tuning numbers: the table "global", with a getter for each row. A row is parsed once. One that is missing
// or too short is logged and reads as zeros, so a list always has the entries that its comment names.
class GlobalConfMgr final : public TableManager<GlobalConf, GlobalConfMgr> {
public:
    using IntList = const std::vector<int>&;

    GlobalConfMgr() : TableManager("global") {}

    // Any row, in the common forms.
    const std::string& Param(int id);
    IntList Ints(int id, size_t atLeast = 0) { return Group(id, '|', 0, atLeast); }
    int Int(int id, int index = 0);
    const std::vector<float>& Floats(int id, size_t atLeast = 0);
    std::vector<std::string> Texts(int id, char separator = ',');
    // One of the row's groups of comma ints.
    IntList Group(int id, char between, int position, size_t atLeast = 0);

    // Progression and economy.
    IntList GetEnergy() { return Ints(1010, 2); }  // cap; minutes for one point, which is also its price in diamonds
    int SpurTicketPrice() { return Int(1058, 0); }
    int MaxSpurTicket() { return Int(1058, 1); }
    int GetSpeedUpCost() { return Int(1011); }                       // diamonds for each started ten minutes
    int GetExpressShortenTime() { return Int(1033); }                // minutes
    IntList GetInitialDress() { return Ints(1017, 2); }              // waiter, receptionist
    IntList GetFightDoubleGoldCondition() { return Ints(1019, 3); }  // gold threshold, times a day, chance in 10000
    bool CheckNoDoubleGoldLevel(int level);
    int GetTargetUnlockLevel(TargetTpye target);
    const std::string& GethotelProfit() { return Param(1014); }
    const std::string& GetReLiveAdd() { return Param(1001); }
    const std::string& GetDiamondChangeGold() { return Param(1024); }
    int GetOpenUpAndLevel(int tp) { return Int(1037, tp); }
    const std::map<std::string, std::vector<int>, std::less<>>& NotAutoWinWithLevel();
    bool NotShowLevelDataWin(int level);
    DateTime CycleActivityStartDay();
    int CycleActivityDays() { return Int(1055); }
    const std::vector<int>* GetCurFreeGiftCfg(int idx);  // diamonds, seconds to wait; null past the day's last gift

    // Levels.
    float GetMoveSpeedRate() { return Floats(1004, 1)[0]; }
    float GetMakeSpeedRate() { return Floats(1005, 1)[0]; }
    float GetGuestWakeTime() { return RandomWithin(1006); }
    float GetGuestWaitInRoomTime() { return RandomWithin(1007); }
    int GetMaxOrderNum() { return Int(1008); }
    int GetPatienceGold(WaitType waitType);  // taken off a payment
    float GetGuestAniTime(std::string_view aniName);
    const std::vector<float>& GetWaitTimeGear() { return Floats(1016, 2); }  // seconds of the yellow and the red stage
    float GetSteamerAddTime() { return static_cast<float>(Int(1059)) * 0.001f; }
    IntList GetReLiveCost(int costtp) { return Group(1012, '|', costtp); }  // 0: diamonds, 1: revive items
    IntList GetDefultMoneyReliveLevel() { return Ints(1034, 3); }           // first level with revives; level, hours
    IntList GetMoneyReliveCost() { return Ints(1035, 2); }                  // store rows
    bool NotShowTargetWin(int level);

    // Live events.
    IntList GetWinStreakConf() { return Ints(1018, 3); }  // first level; item and amount that keep a streak
    std::vector<std::string> GetWeekDailyReward() { return Texts(1045); }
    IntList GetBattlePassScore(int position) {
        return Group(1046, ';', position, 3);
    }  // score, least, loss for each failure
    IntList GetBattlePassLvScore() { return Ints(1047, 1); }
    IntList GetBattlePassBuyLv(int index) { return Group(1049, ';', index, 2); }  // levels, store row
    IntList GetSavingDiamondAddNum() { return Ints(2039, 2); }                    // min, max
    IntList GetSavingBuyDiamondNum() { return Ints(2040, 2); }                    // can be bought from, cap
    IntList GetSavingRandomTime() { return Ints(2041, 2); }                       // minutes: min, max
    int GetSavingLifeTime() { return Int(2042); }                                 // minutes
    int GetSavingBuyId() { return Int(2043); }
    int GetFirstGetDiamon() { return Int(2044); }

    // Offers.
    const std::string& GetWatchAdRewardr() { return Param(1013); }
    std::vector<std::string> GetWatchAdCycleGifts() { return Texts(2045, '|'); }  // "first cycle,bundle"
    IntList GetGiftBagOpenOrder() { return Ints(1050); }
    int GetGiftBagFailInterval() { return Int(1051); }
    const std::string& GetGiftBagPairBonus() { return Param(1053); }
    IntList GetShopItemNum() { return Ints(1025, 3); }  // small count, large count, per cent paid for the large

    // Rows that the game does not read at present.
    float GetGuestSpeed() { return Floats(1002, 1)[0]; }
    float GetCharacterSpeed(ActorType actorType);
    const std::string& GetPassLevelGift() { return Param(1022); }
    std::vector<std::string> GetNewPlayerGiftEndTime() { return Texts(1026, '|'); }

private:
    std::vector<std::vector<int>>& Groups(int id, char between);
    float RandomWithin(int id);

    std::map<int, std::vector<std::vector<int>>> intRows;
    std::map<int, std::vector<float>> floatRows;
    std::optional<std::map<std::string, std::vector<int>, std::less<>>> notAutoWinWithLevel;
};

}  // namespace bellhop
