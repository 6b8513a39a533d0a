#pragma once

#include <map>

#include "core/tables/TableManager.h"
#include "engine/platform/DateTime.h"

namespace bellhop {

struct SignConf {
    static constexpr int kCycle = 7;

    void SetProperty(Cells& cells) { cells.Read(id, itemid, num, quality, type); }
    // Of the cycle, from 1.
    static int DayOf(int rowId) { return (rowId + kCycle - 1) % kCycle + 1; }

    int id = 0;
    std::vector<int> itemid;
    std::vector<int> num;
    int quality = 0;  // picks a bigger picture of the item
    int type = 0;     // the set of seven that it belongs to
};

struct SignConfMgr final : TableManager<SignConf, SignConfMgr> {
    SignConfMgr() : TableManager("sign") {}
};

enum class SignState { Signed, CanSign, NoSign };

// The daily sign-in: one reward a day, in a cycle of seven that missed days do not break. The first two cycles have
// their own sets of rewards, and every later one the third.
class SignComponent final : public Singleton<SignComponent> {
public:
    void InitData();
    // Midnight is noticed only here, when a level is left.
    void UpdateSignStatus();
    // Opens the window when a sign-in is due, and says whether it did.
    bool ShowSignWin();
    // A day, from 0, of today's set; null when the table lacks it.
    const SignConf* GetSignConfByIndex(int idx) const;
    // Signs in, once a day.
    void UpdateSignData();
    SignState CheckSignState(int cfId) const;

    int lastSignDay = 0;  // of the cycle, from 1
    bool todayIsSign = false;

private:
    int NextSignDay() const { return lastSignDay % SignConf::kCycle + 1; }
    void GetReward();

    std::map<int, std::vector<const SignConf*>> signConfs;
    int signDays = 0;  // sign-ins so far
    DateTime lastSignDate;
};

}  // namespace bellhop
