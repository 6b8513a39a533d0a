#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "host/analytics/DataCollectKey.h"

namespace bellhop {

enum class FailCondition;
enum class ReliveType;

// Every analytics event goes through here, on its way to the host. Nothing here fails for the caller. The events that
// read the state of the game are in GameEvents.cpp.
class DataCollectMgr final : public Singleton<DataCollectMgr> {
public:
    // The statuses of CollectLevelData, CollectLevelItem and CollectPayData.
    static constexpr int kLevelStarted = 0, kLevelWon = 1, kLevelLost = 2, kLevelGivenUp = 3;
    static constexpr int kItemUsed = 1, kItemAdded = 2;
    static constexpr int kPayClicked = 0, kPaid = 1;

    // An event with the key QiDong is sent once for each installation.
    void CollectCustomize(std::string_view table, std::string_view key, std::string_view value);
    // `data` is "key:value,key:value".
    void CustomizeMultiple(std::string_view table, std::string_view data);
    // A step of the start-up or of the tutorial.
    void CollectStep(std::string_view step);
    // `status` is a text with "{0}" in it, such as DataCollectKey::SelfOpen or Click.
    void CollectWin(std::string_view status, std::string_view winname);
    void CollectWatchAd(std::string_view path, std::string_view status);
    void CollectGotUes(std::string_view path);  // what diamonds were spent on
    void CollectBattlePass(std::string_view evt, std::string_view value);
    void CollectErrData(std::string_view evt, std::string_view value);

    void CollectLevelData(int status, int seconds = 0);
    void CollectLevelFuHuoCiShu(int status);
    void CollectLevelFuhuo(ReliveType reliveType);
    void CollectLevelShiBai(FailCondition fail);
    void CollectLevelItem(int id, int count, int status);
    void CollectSheBeiLv(int id, int lv);
    // Before the price is added to the spent total, by which it knows a first purchase.
    void CollectPayData(int id, int status);
};

}  // namespace bellhop
