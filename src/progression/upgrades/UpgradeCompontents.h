#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/util/OrderedMap.h"
#include "engine/platform/DateTime.h"
#include "progression/hotels/HotelRows.h"

namespace bellhop {

// The levels of the installations, and the purchase and delivery of the next. A delivery is a saved arrival time and
// nothing more: it completes when a screen polls it, or when something hurries it.
class UpgradeCompontents final : public Singleton<UpgradeCompontents> {
public:
    using Row = HotelInstallationConf;
    static constexpr int kNone = -1;

    // Those of the hotel's installations that can be upgraded.
    const std::vector<const Row*>& GetUpgradeInstallationConf(int hotel);
    // The place in that list; 0 for one that is not in it.
    int GetIndexByID(int hotel, int id);

    int GetHotelInstallationLevel(int id) const;
    // Higher once the side track of the installation's hotel is open.
    int GetInstallationMaxLv(const Row& row) const;
    bool IsMaxLv(const Row& row) const { return GetHotelInstallationLevel(row.id) >= GetInstallationMaxLv(row); }
    bool InstallationIsUnLock(int unlockLevel) const;
    bool CheckeIsUnLock(int id) const;
    // A guest's first stage of patience there, with the outfits' bonus.
    float GetWaitTime(int id) const;

    bool CheckCanUpLv(const Row& row) const;
    bool HasSomeCouldUp();
    void UpdateUpGradeRecormmend();
    int GetUpGradeFirstRecormmend() const;

    // Buys the next level, or leads to the shortfall window or the store.
    void StartUpInstallation(const Row* row);
    void OnGoldExChanged(bool accepted, int price);
    // Sends the delivery that has just been paid for on its way.
    void OnUpLvSucceed();
    // Completes a delivery.
    void ChangeLv(int id);

    std::string GetArrivalTime(int id) const;
    void SaveArrivalTime(int id, std::string_view time);
    bool IsDelivering(int id) const { return !GetArrivalTime(id).empty(); }
    double GetRemainingSeconds(int id) const;
    // The whole delivery time of the next step.
    int GetInstallationCurUpLvTime(int id) const;

    // Completes the current hotel's deliveries that are due, and finds the first to arrive. That may be one which this
    // very poll has completed; the main screen relies on it to announce deliveries that ended while the game was off.
    void UpdateMinTimeExpress();
    float GetMiniOverTime() const;
    void OpenExpressWinFormMain();
    void CheckOpenExpressWin();

    int GetAccelerateUpCost(const Row& row) const;  // diamonds
    void AccelerateUp(const Row& row);
    // The reward of an ad: half of what is left, or all of a short rest.
    void ShortenExpressTime(int id);
    // Applies a perk that has just been gained to the running deliveries.
    void UpdateAllUpLvTime();

    int selectId = kNone;  // in the upgrade window
    int recommendId = 0;
    int minTimeExpressId = kNone;
    std::vector<const Row*> upOverList;  // delivered, and waiting for the delivery window

private:
    void DeliverIn(int id, double seconds);
    void ApplyPerks(int id);

    OrderedMap<int, std::vector<const Row*>> upgradeConfs;
    DateTime latestUpTime;
    const Row* curUpConf = nullptr;  // the purchase being settled
};

}  // namespace bellhop
