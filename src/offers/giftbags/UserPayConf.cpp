/*
 * Reads the gift bag rows and maps between an offer's key and the row in use. Under the setting
 * GetModel adds 100 to a key and key() takes it off again: key 7 finds row 107, whose key is 7.
 */
#include "offers/giftbags/UserPayConf.h"

#include <algorithm>

#include "core/startup/GameStartConfigs.h"
#include "core/util/VUtils.h"

namespace bellhop {
namespace {

constexpr int kVariantShift = 100;

bool IsVariantOn() {
    return GameStartConfigs::Instance().wxapp_expt_test;
}

}  // namespace

void UserPayConf::SetProperty(Cells& cells) {
    std::string haspayText, repeatbuyText;
    cells.Read(id, name, iconspine, iconani, win, storeid, level, preconditions, livetime, relivetime, closesure,
               timing, haspayText, group, repeatbuyText, triggertime, brother);
    haspay = haspayText == "1";
    repeatbuy = repeatbuyText == "1";
    // The list ends at the first id that is not positive: 3, 5, 0, 7 leaves 3 and 5.
    group.erase(std::ranges::find_if(group, [](int groupid) { return groupid <= 0; }), group.end());
}

int UserPayConf::key() const {
    return id > kVariantShift && IsVariantOn() ? id - kVariantShift : id;
}

bool UserPayConf::IsInActiveVariant() const {
    // Row 100 passes in both variants; key() and GetModel leave it unshifted too.
    return IsVariantOn() ? id >= kVariantShift : id <= kVariantShift;
}

const UserPayConf* UserPayConfMgr::GetModel(int key) {
    return TableManager::GetModel(key < kVariantShift && IsVariantOn() ? key + kVariantShift : key);
}

std::vector<const UserPayConf*> UserPayConfMgr::GetGroupGiftBags(int groupid) {
    std::vector<const UserPayConf*> members;
    for (const UserPayConf& row : GetAllModel()) {
        if (row.id < kVariantShift && Contains(row.group, groupid)) members.push_back(&row);
    }
    return members;
}

}  // namespace bellhop
