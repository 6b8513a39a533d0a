#pragma once

#include <optional>
#include <string>
#include <vector>

#include "progression/hotels/Kinds.h"

// The rows of the five tables that every hotel has. Their fields stand in the order of the columns.
namespace bellhop {

class Cells;

// One guest of a level.
struct GuestOrderConf {
    void SetProperty(Cells& cells);
    const std::vector<OrderType>& Path() const { return path; }
    OrderType FirstPlace() const { return path.empty() ? OrderType::Other : path.front(); }
    int SelfTotalOrder() const { return static_cast<int>(selfneed.size()); }

    std::string id;
    int roomId = 0;  // the room that the guest would like
    std::vector<OrderType> path;
    int totalOrder = 0;
    float appearDelay = 0;      // 0 or less leaves the wait to the level
    std::vector<int> selfneed;  // further needs, asked for in turn
    std::vector<float> selfneedinterval;
};

// One wave of food orders.
struct FoodOrder {
    std::vector<int> foods;
};

struct LevelConf {
    static constexpr int kHardMode = 2;

    void SetProperty(Cells& cells);
    // The guests in the order of their arrival. One that the guest table lacks is logged and left out.
    const std::vector<const GuestOrderConf*>& GuestOrderDatas() const;
    const std::vector<FoodOrder>& FoodOrders() const { return foodOrders; }
    bool IsHard() const { return mode == kHardMode; }

    int id = 0;
    int number = 0;
    int limitTime = 0;
    int conditions = 0;  // FailCondition bits
    TargetTpye target = TargetTpye::None;
    int targetNum = 0;
    float orderInterval = 0;
    int mode = 0;
    std::vector<std::string> customersid;
    std::string needfood;
    int recommenditem = 0;  // the booster suggested after a loss
    bool spur = false;
    std::string reward;  // a side level's bundle

private:
    std::vector<FoodOrder> foodOrders;
    mutable std::optional<std::vector<const GuestOrderConf*>> guests;
};

// A facility of the hotel. The lists have an entry for each upgrade level, or for each step from a level to the next.
struct HotelInstallationConf {
    void SetProperty(Cells& cells);
    std::string Name() const;
    std::string Itemlog() const;
    bool IsUpgradable() const { return !upgradeGem.empty(); }

    int id = 0;
    int name = 0;
    std::vector<int> upgradeGem;
    std::vector<int> upgradePrices;
    std::vector<int> checkInRewards;
    std::vector<int> checkOutRewards;
    std::vector<int> golds;
    std::vector<int> upgradeDuration;  // seconds of delivery
    int unlock = 0;                    // the level from which it works
    std::vector<float> workTimes;
    std::vector<int> count;  // made in one batch
    std::vector<float> ordersWaitTime;
    std::string res;  // the template of its icon
    int itemlog = 0;
    int belong = 0;                // the installation whose level it shares
    std::vector<int> sceneDialog;  // first and last string
    HotelInstallationType installationType = HotelInstallationType::None;
    int maxLv = 0;  // until the hotel's side track opens
};

// Something a guest can ask for that is made of several foods.
struct NeedConf {
    void SetProperty(Cells& cells);

    int id = 0;
    std::vector<int> foods;
};

// Recommends an installation while it is below `lv`.
struct InstallationRecommend {
    void SetProperty(Cells& cells);

    int id = 0;
    int lv = 0;
    int order = 0;
};

}  // namespace bellhop
