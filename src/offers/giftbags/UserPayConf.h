#pragma once

#include "core/tables/TableManager.h"

namespace bellhop {

// A gift bag: a store row that is on offer for a while. Rows 1 to 99 are the standard offers; under the setting
// wxapp_expt_test the row 100 places on stands in for each.
struct UserPayConf {
    void SetProperty(Cells& cells);
    // The id by which everything names the offer, whichever variant is in use.
    int key() const;
    bool IsInActiveVariant() const;
    bool HasGroup() const { return !group.empty(); }
    bool CountsOnlineTime() const { return timing == 2; }
    bool HasAnimatedIcon() const { return iconspine.ends_with("prefab"); }

    int id = 0;
    std::string name;       // of its saved keys; rows of one name share their state
    std::string iconspine;  // a template or a sprite
    std::string iconani;
    std::string win;  // the pair window, or the address of its layout in GiftBagWin
    int storeid = 0;
    int level = 0;          // winning or losing this level unlocks it
    int preconditions = 0;  // an offer that must have been bought
    int livetime = 0;       // minutes on sale; 0: for ever
    int relivetime = 0;     // minutes until it returns; 0: it does not
    int closesure = 0;      // above 0: its window asks before it closes
    int timing = 0;
    bool haspay = false;  // only for players who have never paid
    std::vector<int> group;
    bool repeatbuy = false;
    std::vector<std::string> triggertime;  // more than so many hours away; or a first and a last date
    int brother = 0;                       // the other offer of a pair
};

class UserPayConfMgr final : public TableManager<UserPayConf, UserPayConfMgr> {
public:
    UserPayConfMgr() : TableManager("userpay") {}

    // The row of the variant in use.
    const UserPayConf* GetModel(int key);
    // Only standard rows have groups.
    std::vector<const UserPayConf*> GetGroupGiftBags(int groupid);
    bool ContainsGroupId(int groupid) { return !GetGroupGiftBags(groupid).empty(); }
};

}  // namespace bellhop
