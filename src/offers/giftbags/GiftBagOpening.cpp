// Which offers the player is shown: the groups that take turns on the main screen, and the automatic openings.
#include <algorithm>

#include "core/save/DataUtils.h"
#include "core/startup/GameStartConfigs.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "offers/store/StoreConf.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

namespace Key = PlayerPrefsKey;

// The paid track is first offered on winning the level after the one that opened the pass.
constexpr int kPassOfferDelay = 2;

bool IsPaidTrackForSale() {
    BattlePassCompontent& pass = BattlePassCompontent::Instance();
    return pass.OpenStatus && !pass.HasBuy();
}

bool HasKey(const std::vector<const UserPayConf*>& offers, int key) {
    return std::ranges::find(offers, key, &UserPayConf::key) != offers.end();
}

}  // namespace

// Not a plain query: CheckGiftBagOpenStatus may restart an offer whose pause is over, and stale
// ids are removed from the saved list.
std::vector<const UserPayConf*> GiftBagCompontent::GetCurGroupGift() {
    std::vector<const UserPayConf*> listed;
    if (GameStartConfigs::Instance().wxapp_expt_test) return listed;
    const auto addOnceForPair = [&listed](const UserPayConf* conf) {
        // With 6 already listed, an offer 7 whose brother is 6 is left out.
        if (conf->brother <= 0 || !HasKey(listed, conf->brother)) listed.push_back(conf);
    };
    for (const UserPayConf* conf : UserPayConfMgr::Instance().GetGroupGiftBags(curGiftGroupIndex)) {
        if (CheckGiftBagOpenStatus(conf->key())) addOnceForPair(conf);
    }

    std::vector<int> newKeys = StringUtils::ConvertStrToIntList(DataUtils::GetStringData(Key::GiftBagNewOpenIds));
    const size_t countBefore = newKeys.size();
    // Goes backwards so that an erase does not shift the ids still to be visited; the ids saved
    // last are therefore listed first.
    for (size_t i = countBefore; i-- > 0;) {
        const UserPayConf* conf = UserPayConfMgr::Instance().GetModel(newKeys[i]);
        // An id is dropped when its row is gone, it has no group, it is already listed or it is
        // not on sale. One left out only because its brother is listed stays saved.
        if (conf && conf->HasGroup() && !Contains(listed, conf) && CheckGiftBagOpenStatus(newKeys[i])) {
            addOnceForPair(conf);
        } else {
            newKeys.erase(newKeys.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    if (newKeys.size() != countBefore)
        DataUtils::SaveData(Key::GiftBagNewOpenIds, StringUtils::ConvertIntListToStr(newKeys, ','));
    return listed;
}

void GiftBagCompontent::UpdateGiftGroupId() {
    if (GameStartConfigs::Instance().wxapp_expt_test) return;
    if (GetCurGroupGift().empty()) {
        // Walks the group numbers upwards and wraps to 1 at the first missing one. From group 2 of
        // 3 it tries 3, 1 and then 2 again, so a group can restart itself when no other can sell;
        // if none can, the index here ends back at 2.
        std::vector<int> tried;
        do {
            tried.push_back(curGiftGroupIndex);
            curGiftGroupIndex =
                UserPayConfMgr::Instance().ContainsGroupId(curGiftGroupIndex + 1) ? curGiftGroupIndex + 1 : 1;
        } while (!ResetGroupTime() && !Contains(tried, curGiftGroupIndex));
    }
    DataUtils::SaveData(Key::GiftBagGroupId, curGiftGroupIndex);
}

// Restarts whatever the current group can sell, and answers whether that was anything.
bool GiftBagCompontent::ResetGroupTime() {
    bool started = false;
    for (const UserPayConf* conf : UserPayConfMgr::Instance().GetGroupGiftBags(curGiftGroupIndex)) {
        if (!CheckGiftBagUnLockStatus(conf->name) || CheckGiftBagBuyStatus(*conf) || !CheckPrecd(*conf)) continue;
        // There is no early exit, so the offers of the group that can be sold start together.
        SetEndTime(*conf);
        started = true;
    }
    return started;
}

bool GiftBagCompontent::AutoOpenGold() {
    if (!IsPaidTrackForSale() || GameStartConfigs::Instance().IsShenHe()) return false;
    const LevelCompontents& levels = LevelCompontents::Instance();
    const EnterMainStatus arrival = LevelMgr::Instance().enterMainStatus;
    bool due = arrival == EnterMainStatus::StartUp && nextOrderIndex == kPassTurn;
    if (arrival == EnterMainStatus::AfterLevel && levels.isVictory) {
        const FunctionOpenConf* feature = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::BattlePass);
        // A win ignores the turn: with a limit of 10, only curLevel 12 makes the offer due.
        due = feature && levels.curLevel == feature->limit + kPassOfferDelay;
    } else if (arrival == EnterMainStatus::AfterLevel) {
        due = nextOrderIndex == kPassTurn && levelFailNum >= intervalFailNum;
    }
    if (!due) return false;

    levelFailNum = 0;
    showGold = true;
    // The turn passes to the first ordinary offer only if it was the pass's; an offer made on a
    // win out of turn leaves the order alone.
    if (nextOrderIndex == kPassTurn) DataUtils::SaveData(Key::GiftBagOpenIndex, nextOrderIndex = 0);
    WindowMgr::Instance().OpenWin(WinName::BattlePassGold);
    DataCollectMgr::Instance().CollectWin(DataCollectKey::AutoOpen, WinName::BattlePassGold);
    return true;
}

bool GiftBagCompontent::AutoOpenWin() {
    if (showGold || GameStartConfigs::Instance().IsShenHe()) return false;
    // A newly unlocked offer goes first, whatever the turn or the number of losses.
    if (newGiftId > 0 && CheckGiftBagOpenStatus(newGiftId) &&
        OpenAndReport(*UserPayConfMgr::Instance().GetModel(newGiftId), DataCollectKey::AutoOpen))
        return true;
    // Left at kPassTurn, the index would make OpenNextInOrder open nothing.
    if (nextOrderIndex == kPassTurn && !IsPaidTrackForSale()) nextOrderIndex = 0;
    if (LevelMgr::Instance().enterMainStatus == EnterMainStatus::AfterLevel) {
        // With intervalFailNum at 3, losses leave the order waiting until levelFailNum reaches 3.
        // The count restarts even if no offer can then be opened.
        if (LevelCompontents::Instance().isVictory || levelFailNum < intervalFailNum) return false;
        levelFailNum = 0;
    }
    return OpenNextInOrder();
}

bool GiftBagCompontent::OpenNextInOrder() {
    const std::vector<const UserPayConf*> curGroup = GetCurGroupGift();
    // At most one round through the order. It also ends when the index comes to kPassTurn, which
    // leaves the turn to AutoOpenGold.
    for (size_t tried = 0; tried < openOrder.size() && nextOrderIndex >= 0 && nextOrderIndex < std::ssize(openOrder);
         ++tried) {
        const int key = openOrder[nextOrderIndex];
        // Moves on before the checks, so an offer that cannot open is passed over and does not
        // hold up the order.
        AddNextOrderIndex();
        if (!CheckGiftBagOpenStatus(key)) continue;
        const UserPayConf& conf = *UserPayConfMgr::Instance().GetModel(key);
        if ((conf.HasGroup() && !HasKey(curGroup, key)) || !OpenAndReport(conf, DataCollectKey::AutoOpen)) continue;
        // Its brother follows it in the order, and would open the same window.
        if (key == kFirstOfPair) AddNextOrderIndex();
        DataUtils::SaveData(Key::GiftBagOpenIndex, nextOrderIndex);
        return true;
    }
    return false;
}

void GiftBagCompontent::AddNextOrderIndex() {
    // With four offers the index runs from 0 to 3, then to -1 while the paid track is for sale, or
    // else straight back to 0.
    if (++nextOrderIndex >= std::ssize(openOrder)) nextOrderIndex = IsPaidTrackForSale() ? kPassTurn : 0;
}

bool GiftBagCompontent::OpenWinByConf(const UserPayConf& conf) {
    if (!StoreConfMgr::Instance().HasModel(conf.storeid)) {
        Log::Error("table userpay, row {}: the table store has no row {}", conf.id, conf.storeid);
        return false;
    }
    WindowMgr& windows = WindowMgr::Instance();
    // The window of a pair is opened without the row; GiftBagWin needs it as its first argument.
    const bool ownWindow = conf.win == WinName::DoubleGift || conf.win == WinName::oldDoubleGift;
    return (ownWindow ? windows.OpenWin(conf.win) : windows.OpenWin(WinName::GiftBag, {&conf})) != nullptr;
}

bool GiftBagCompontent::OpenAndReport(const UserPayConf& conf, std::string_view status) {
    if (!OpenWinByConf(conf)) return false;
    // The store row exists here, since OpenWinByConf answers false without it.
    DataCollectMgr::Instance().CollectWin(status, StoreConfMgr::Instance().GetModel(conf.storeid)->des);
    return true;
}

}  // namespace bellhop
