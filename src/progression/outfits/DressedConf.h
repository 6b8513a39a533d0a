#pragma once

#include "core/tables/TableManager.h"
#include "progression/hotels/Kinds.h"

namespace bellhop {

// How an outfit is obtained. None: it is owned from the start.
enum class DressedUnLockPath { None, Task, GameMoney, Sign, GiftBag, FreeAd, BattlePass, GoWin };

constexpr auto EnumNames(DressedUnLockPath) {
    using enum DressedUnLockPath;
    return std::to_array<EnumName<DressedUnLockPath>>({{None, "None"},
                                                       {Task, "Task"},
                                                       {GameMoney, "GameMoney"},
                                                       {Sign, "Sign"},
                                                       {GiftBag, "GiftBag"},
                                                       {FreeAd, "FreeAd"},
                                                       {BattlePass, "BattlePass"},
                                                       {GoWin, "GoWin"}});
}

namespace Occupation {
inline constexpr int Waiter = 1;
inline constexpr int Receptionist = 2;
}  // namespace Occupation

// An outfit of one of the two staff members. Rows from 10000 on are the variants for the experiment switch.
struct DressedConf {
    using Bonuses = OrderedMap<int, float>;  // by FightAttribute

    void SetProperty(Cells& cells);
    // Its item, and its id everywhere outside the table.
    int Key() const;
    // The experiment switch selects this row's set.
    bool IsInUse() const;
    // It has a bonus, and a badge for it.
    bool ShowsBonus() const { return !attribute.empty() && !attributeres.empty(); }

    int id = 0;
    int style = 0;  // the string of its name
    int occupation = 0;
    std::string skeletonData;
    std::string defultAnim;
    int unlock = 0;  // the string that says how to get it
    DressedUnLockPath unlockMethod = DressedUnLockPath::None;
    std::string param;           // the offer of a GiftBag
    OrderedMap<int, int> price;  // by item
    Bonuses attribute;
    std::vector<int> targetmap;  // the hotels in which the bonuses count; empty: all
    Bonuses suitattribute;
    int suit = 0;
    std::vector<std::string> attributeres;  // the bonus's sprite and the string of its name
};

struct DressedConfMgr final : TableManager<DressedConf, DressedConfMgr> {
    DressedConfMgr() : TableManager("dressed") {}

    const DressedConf* GetModel(int key);
};

}  // namespace bellhop
