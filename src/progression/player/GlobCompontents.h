#pragma once

#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace bellhop {

// Why the store is opened.
enum class StorePath { Asked = 1, DiamondsShort = 2 };

// The player's state that belongs to no one feature: login days, the day's chain of free diamonds, what has been paid,
// and the marks that keep automatic windows from opening twice. All of it lives in saved keys.
class GlobCompontents final : public Singleton<GlobCompontents> {
public:
    void InitData();

    int GetCurFreeGiftTimes() const;                    // the next gift's place in the chain
    const std::vector<int>* GetCurFreeGiftCfg() const;  // its diamonds and its wait
    bool CheckDailyGiftState() const;                   // it is due
    float GetFreeGiftOverTime() const;
    void ReceivedDailyGift();

    int GetTotalConsumRMB() const;
    void SetConsumRMB(int num);  // adds
    // Something was bought within the last `time` minutes (`mOrh`) or hours.
    bool HasPay(int time, bool mOrh) const;
    // The store row has had its first purchase.
    bool CheckFirstRecharge(int storeId) const;
    void SetFirstRecharge(int storeId);

    bool CheckTodayComplate(std::string_view savekey) const;
    void SaveTodayComplateTime(std::string_view savekey);
    // The window does not open by itself at the current level.
    bool CheckNotAutoWin(std::string_view winname) const;
    // The window has opened by itself since the last level.
    bool CheckCurEixtComplate(std::string_view winname) const;
    void SaveCurEixtComplate(std::string_view winname, int status);

    // Each opens its window when it is due, and says whether it did.
    bool CheckUpgradeAutoOpen();
    bool CheckHotelUnlockState();

    // `backwin` opens again when the store closes. In review mode there is only a toast.
    void OpenStoreWin(StorePath path, std::string_view backwin = {});

private:
    void UpdateContinuityLoginDays();
};

}  // namespace bellhop
