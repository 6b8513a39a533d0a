/*
 * Holds the state of the level being played and deals out its guests and food orders. StartFight
 * must run first: it picks the level's row, curConf, and resets the counters that the Change
 * methods and AddGolds then move. GetGuest and GetFoodGroup walk the row's lists with their own
 * indexes and start over at the end. The icon methods turn the target or a fail condition into
 * sprite names.
 */
#include <algorithm>

#include "core/tables/GlobalConfMgr.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/driver/FightLogic.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/outfits/DressedCompontents.h"

namespace bellhop {
namespace {

// The ending that a target's two sprites share. Gold has its own.
std::string_view IconName(TargetTpye target) {
    switch (target) {
        case TargetTpye::Key: return "key";
        case TargetTpye::MatchKey: return "matchkey";
        case TargetTpye::Like: return "like";
        case TargetTpye::Smile: return "smile";
        default: return {};
    }
}

}  // namespace

void LevelCompontents::ReadReliveRules() {
    // Rows are split at '|' and their groups at ';'. The three groups supply three, five and two
    // numbers in that order, and a group that is absent supplies zeros.
    for (const std::string& row : StringUtils::ConvertStrToStringList(GlobalConfMgr::Instance().GetReLiveAdd(), '|')) {
        const auto groups = StringUtils::ConvertStrToDBKey_ListInt(row, ';');
        const auto at = [&groups](size_t group, int index) {
            return group < groups.size() ? EntryOf(groups[group], index, "table global, row 1001") : 0;
        };
        reliveCf.push_back(
            {at(0, 0), at(0, 1), at(0, 2), at(1, 0), at(1, 1), at(1, 2), at(1, 3), at(1, 4), at(2, 0), at(2, 1)});
    }
}

void LevelCompontents::StartFight() {
    SetCurLevel(curLevel);
    // Leaving here comes before any reset, so a level without a row keeps the counters of the
    // previous one.
    if (!curConf) return Log::Error("level {} has no row, and cannot start", curLevel);

    const float bonus = DressedCompontents::Instance().GetDressedAttribute(FightAttribute::AddGameTime);
    // The cast drops the fraction of the bonus: a limit of 60 with a bonus of 5.9 gives 65
    // seconds.
    totalFighTime = curConf->limitTime + static_cast<int>(bonus);
    fightTime.SetValue(totalFighTime);

    const auto& guests = curConf->GuestOrderDatas();
    // totalGuest counts every row, because GetGuest uses it up one by one. guestNum leaves out the
    // places named in NotIncludedTotalGuest. With 10 rows, 2 of them Arena, totalGuest is 10 and
    // guestNum is 8.
    totalGuest = static_cast<int>(guests.size());
    guestNum.SetValue(static_cast<int>(std::ranges::count_if(
        guests, [](const GuestOrderConf* guest) { return !NotIncludedTotalGuest(guest->FirstPlace()); })));

    targetNum.SetValue(0);
    curGuestIndex = curFoodGroupIndex = 0;
    FailNum = golds = likeCount = smileCount = matchkeyCount = 0;
    isVictory = false;
    ApplyBoosterRates();
    DataCollectMgr::Instance().CollectLevelData(DataCollectMgr::kLevelStarted);

    // Only curSpurlevel and its saved copy step back here, while curLevel stays on the level being
    // played. Starting level 7, which is no checkpoint, saves 6. A win then saves 8, since
    // OnSpurVictory counts from curLevel.
    if (IsSpurLevel) {
        spurLevelBack = false;
        // The step back of a loss is saved now, so that quitting does not dodge it.
        if (!IsSpurCheckpoint(curSpurlevel)) SaveSpurLevel(curSpurlevel - 1);
    }
}

bool LevelCompontents::HasSomeItem(LevelItemType type) const {
    return Contains(useItems, type);
}

void LevelCompontents::ApplyBoosterRates() {
    // A rate of 1 changes nothing and is set whenever the booster is absent, so a rate from an
    // earlier level does not carry over.
    MakeSpeedRate = HasSomeItem(LevelItemType::MakeSpeed) ? GlobalConfMgr::Instance().GetMakeSpeedRate() : 1;
    GoldRate = HasSomeItem(LevelItemType::DoubleGold) ? 2 : 1;
}

void LevelCompontents::ChangeFightTime(int seconds) {
    // Only added time raises the total; a penalty shortens just what is left. With 40 of 60
    // seconds left, a change of -5 gives 35 of 60, and a further +10 gives 45 of 70.
    if (seconds > 0) totalFighTime += seconds;
    fightTime.SetValue(fightTime.Value() + seconds);
}

void LevelCompontents::ChangeGuestNum(int num) {
    if (num > 0) totalGuest = num;
    guestNum.SetValue(guestNum.Value() + num);
}

void LevelCompontents::ChangeTargetNum(TargetTpye type, int num) {
    if (IsCurTarget(type)) targetNum.SetValue(targetNum.Value() + num);
}

// The count and the task move on whatever the level asks for. ChangeTargetNum at the end does the
// filtering, so the target advances only if this type is the current one.
void LevelCompontents::ChangeTargetComplateNum(TargetTpye type) {
    if (type == TargetTpye::MatchKey) {
        ++matchkeyCount;
        TaskComponent::Instance().TaskComplate(TaskType::Task13, 1, 1);
    } else if (type == TargetTpye::Like) {
        ++likeCount;
        TaskComponent::Instance().TaskComplate(TaskType::Task3, 1, 1);
    } else if (type == TargetTpye::Smile) {
        ++smileCount;
        TaskComponent::Instance().TaskComplate(TaskType::Task11, 1, 1);
    }
    ChangeTargetNum(type, 1);
}

void LevelCompontents::AddGolds(int num) {
    // golds grows in each level, while the target follows only where gold is what the level asks
    // for.
    golds += num;
    ChangeTargetNum(TargetTpye::Gold, num);
}

// Returns null once totalGuest is used up, or when there is no row or no guest in it. The index
// keeps growing and is wrapped on reading, so with 4 rows index 5 gives row 1. totalGuest may
// therefore exceed the number of rows.
const GuestOrderConf* LevelCompontents::GetGuest() {
    if (totalGuest <= 0 || !curConf || curConf->GuestOrderDatas().empty()) return nullptr;
    const auto& guests = curConf->GuestOrderDatas();
    // The skip has to come before the read below, since it works by moving curGuestIndex.
    if (FightLogic::Instance().ReliveGuest()) SkipToArrivingGuest();
    --totalGuest;
    return guests[curGuestIndex++ % guests.size()];
}

// After a revive the guests come by the door or by car, and order something if any of them does.
void LevelCompontents::SkipToArrivingGuest() {
    const auto& guests = curConf->GuestOrderDatas();
    // The first pass wants a guest who arrives and orders, the second accepts one who merely
    // arrives. Each pass looks at every row once, starting from the next one due. With 4 rows and
    // index 3 it tries rows 3, 0, 1, 2; a match on row 1 is step 2, so the index becomes 5 and
    // GetGuest reads 5 % 4 = 1. If nobody arrives, the index stays as it is.
    for (const bool mustOrder : {true, false}) {
        for (size_t step = 0; step < guests.size(); ++step) {
            const GuestOrderConf& guest = *guests[(curGuestIndex + step) % guests.size()];
            const bool arrives = guest.FirstPlace() == OrderType::CheckIn || guest.FirstPlace() == OrderType::Valet;
            if (!arrives || (mustOrder && guest.totalOrder <= 0)) continue;
            curGuestIndex += step;
            return;
        }
    }
}

const std::vector<int>* LevelCompontents::GetFoodGroup() {
    if (!curConf || curConf->FoodOrders().empty()) return nullptr;
    const auto& waves = curConf->FoodOrders();
    // Waves repeat from the first when the list runs out, so a level that has any waves does not
    // run dry.
    return &waves[curFoodGroupIndex++ % waves.size()].foods;
}

bool LevelCompontents::TargetIsUnLock(TargetTpye type) const {
    return curLevel >= GlobalConfMgr::Instance().GetTargetUnlockLevel(type);
}

// All bits of cond must be set in the mask. For conditions 6, a cond of 4 passes because 6 & 4 is
// 4, and a cond of 1 fails because 6 & 1 is 0.
bool LevelCompontents::HasSomeCondition(FailCondition cond, int conditions) {
    const int bits = static_cast<int>(cond);
    return (conditions & bits) == bits;
}

bool LevelCompontents::NotIncludedTotalGuest(OrderType firstPlace) {
    return firstPlace == OrderType::Arena || firstPlace == OrderType::DoublePepLeft ||
           firstPlace == OrderType::DoublePepRight;
}

std::vector<int> LevelCompontents::GetLevelVictoryRewards() const {
    const HotelsConf* hotel = CurHotel();
    // The result has six entries even without a hotel, when they all stay 0, so callers can index
    // it without checking its size.
    std::vector<int> rewards(6);
    for (int i = 0; hotel && i < std::ssize(rewards); ++i)
        rewards[i] = EntryOf(hotel->reward, i, "table chapter, reward");
    return rewards;
}

TargetTpye LevelCompontents::CurTarget() {
    // The target can be asked for before StartFight has run, so the row is fetched on demand. If
    // there is still none, the answer is None.
    if (!curConf) SetCurLevel(curLevel);
    return curConf ? curConf->target : TargetTpye::None;
}

std::string LevelCompontents::GetTargetIcon(TargetTpye type) {
    // None stands for the current target. If that is None as well, IconName finds no ending and
    // the name comes back empty.
    if (type == TargetTpye::None) type = CurTarget();
    if (type == TargetTpye::Gold) return ItemComponent::Instance().GoldIcon();
    return IconName(type).empty() ? "" : Format("icon-target-{}", IconName(type));
}

std::string LevelCompontents::GetFailTargetIcon() {
    const TargetTpye type = CurTarget();
    if (type == TargetTpye::Gold) return ItemComponent::Instance().GoldIcon() + "-fail";
    return IconName(type).empty() ? "" : Format("target-fail-{}", IconName(type));
}

std::string LevelCompontents::GetConditionIcon(FailCondition cond, bool passed) {
    switch (cond) {
        case FailCondition::Throw: return passed ? "icon-condition-throw" : "condition-fail-throw";
        case FailCondition::LoseOrder: return passed ? "icon-condition-loseorder" : "condition-fail-order";
        case FailCondition::LoseGuest: return passed ? "icon-condition-loseguest" : "condition-fail-guest";
        // Running out of time or guests has no sprite of its own; the picture is that of the
        // target, in its normal or its failed form.
        case FailCondition::TimeOut:
        case FailCondition::GuestOver: return passed ? GetTargetIcon() : GetFailTargetIcon();
        default: return "";
    }
}

}  // namespace bellhop
