// The analytics events that read the state of the game.
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Json.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/analytics/GuiYinMgr.h"
#include "host/bridge/HostRecords.h"
#include "host/bridge/SDKInterface.h"
#include "level/driver/FightLogic.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/store/StoreConf.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/items/ItemConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"

namespace bellhop {
namespace {

using namespace DataCollectKey;

// Reads the level at the moment of the call, so an event has to be collected before curLevel moves
// on.
std::string LevelId() {
    return std::to_string(LevelCompontents::Instance().curLevel);
}

// Every level's pairs begin with its id, twice.
template <class... Values>
void SendLevelPairs(std::string_view kind, std::string_view pairs, const Values&... values) {
    // The kind completes the table's name, and the two ids fill {0} and {1}, so the caller's
    // values start at {2}. CustomizeMultiple then splits the filled text, so no value may contain
    // a comma or a colon. The patterns arrive as arguments, not constants, hence fmt::runtime.
    DataCollectMgr::Instance().CustomizeMultiple(Format(fmt::runtime(LevelData), kind),
                                                 Format(fmt::runtime(pairs), LevelId(), LevelId(), values...));
}

// A reason that is not listed gives an empty text.
std::string_view ReviveReason(FailCondition reason) {
    switch (reason) {
        case FailCondition::Throw: return DiuQiWuPinFuHuo;
        case FailCondition::LoseOrder: return CuoGuoDingDanFuHuo;
        case FailCondition::LoseGuest: return WeiRuZhuFuHuo;
        case FailCondition::GuestOver: return RenZouWanFuHuo;
        case FailCondition::TimeOut: return ShiJianFuHuo;
        default: return {};
    }
}

// Returns the first entry that is a target of the current level, so the order of the table decides
// when there are several: a level with Gold and Like gives "金币". It does not look at how far the
// target was met.
std::string_view MissedTarget() {
    constexpr std::pair<TargetTpye, std::string_view> kTargets[] = {{TargetTpye::Key, RuZhuShu},
                                                                    {TargetTpye::MatchKey, PiPeiFangJian},
                                                                    {TargetTpye::Gold, JinBi},
                                                                    {TargetTpye::Smile, XiaoLian},
                                                                    {TargetTpye::Like, DianZan}};
    for (const auto& [target, name] : kTargets) {
        if (LevelCompontents::Instance().IsCurTarget(target)) return name;
    }
    return {};
}

// Unlike ReviveReason, this reports running out of guests or time as the level's target, since
// neither has a loss text of its own.
std::string_view FailReason(FailCondition reason) {
    switch (reason) {
        case FailCondition::Throw: return DiuQiWuPin;
        case FailCondition::LoseOrder: return CuoGuoDingDan;
        case FailCondition::LoseGuest: return WeiRuZhu;
        case FailCondition::GuestOver:
        case FailCondition::TimeOut: return MissedTarget();
        default: return {};
    }
}

// Logs a missing row and returns null, so callers only have to stop.
const StoreConf* StoreRow(int id) {
    const StoreConf* row = StoreConfMgr::Instance().GetModel(id);
    if (!row) Log::Error("an analytics event names store row {}, which does not exist", id);
    return row;
}

void CollectFirstPurchase(const StoreConf& row) {
    // Without a readable first login only the time event is left out; the pairs below are still
    // sent.
    if (const auto firstLogin = DateTime::FromStamp(DataUtils::GetStringData(PlayerPrefsKey::FirstLoginTime))) {
        const double hours = TimeUtils::GetCurrentTime().SecondsSince(*firstLogin) / 3600;
        // Rounds up to the next 12 hours, with 12 as the least: 5 hours give 12, 13 give 24 and 48
        // give 48. Anything later gives 60 or more and is not sent. The lower bound also covers a
        // purchase at the very moment of the login or a clock set back.
        const int bucket = std::max(1, static_cast<int>(std::ceil(hours / 12))) * 12;
        if (bucket <= 48)
            DataCollectMgr::Instance().CollectCustomize(ChangGuiGongNeng, ChongZhiShiJian, std::to_string(bucket));
    }
    SendLevelPairs("FirstPay", FirstPay, row.des);
}

}  // namespace

void DataCollectMgr::CollectLevelData(int status, int) {
    using namespace AnalyticsType;
    // The status indexes the array below, so that array must keep the order of the kLevel
    // constants, 0 to 3.
    if (status < kLevelStarted || status > kLevelGivenUp) return;
    // Does nothing for a level that has just started, as its own check begins at kLevelWon.
    CollectLevelFuHuoCiShu(status);
    SDKInterface::Instance().DataCollect(
        {std::array{LevelStart, LevelFinish, LevelFail, LevelGiveUp}[status], LevelId()});
}

void DataCollectMgr::CollectLevelFuHuoCiShu(int status) {
    if (status < kLevelWon || status > kLevelGivenUp) return;
    // Shifted by one because a start has no ending: won is 1 and takes entry 0, given up is 3 and
    // takes entry 2.
    const char* endKind = std::array{"成功", "失败", "直接退出"}[status - kLevelWon];
    SendLevelPairs("JieShuLeiXing", JieShuLeiXing, endKind, LevelCompontents::Instance().FailNum);
}

void DataCollectMgr::CollectLevelFuhuo(ReliveType reliveType) {
    // Anything but an ad counts as diamonds here; for money the text is replaced below.
    std::string way = reliveType == ReliveType::Ad ? "广告" : "钻石";
    if (reliveType == ReliveType::Money) {
        // The list holds two store rows: the first is reported until the key exists, the second
        // from then on. The answer depends on whether the key has been written by the time of this
        // call.
        const bool cheapOneUsed = DataUtils::HasKey(PlayerPrefsKey::OneYuanRlive);
        const StoreConf* row = StoreRow(GlobalConfMgr::Instance().GetMoneyReliveCost()[cheapOneUsed ? 1 : 0]);
        if (!row) return;
        // A price of 6 gives "6元复活".
        way = Format("{}元复活", row->price);
    }
    // The reason is read from the level, so FailReason must still hold the failure that led to the
    // revive.
    SendLevelPairs("FuHuoFangShi", FuHuoFangShi, way, ReviveReason(LevelCompontents::Instance().FailReason));
}

void DataCollectMgr::CollectLevelShiBai(FailCondition fail) {
    SendLevelPairs("ShiBaiYuanYin", ShiBaiYuanYin, FailReason(fail));
}

void DataCollectMgr::CollectLevelItem(int id, int count, int status) {
    const ItemConf* item = ItemConfMgr::Instance().GetModel(id);
    if (!item) return Log::Error("an analytics event names item {}, which does not exist", id);
    // The win streak counts items used, not items added, and only until the streak is completed.
    // The event below is sent in both cases.
    if (status == kItemUsed && !WinStreakComponent::Instance().ComplatedAll())
        CustomizeMultiple(WinStreaking, Format(WinStreakItemUse, item->name));
    SDKInterface::Instance().DataCollect(
        {AnalyticsType::ComputeEvent, "ItemUse", count, "Name", item->name, "Status", status, "LevelId", LevelId()});
}

void DataCollectMgr::CollectSheBeiLv(int id, int lv) {
    const HotelInstallationConf* row = HotelConfigHepler::Instance().GetHotelInstallationConf(id);
    // A missing row is passed over without a log entry, unlike a missing item or store row.
    if (!row) return;
    // The chapter stands directly before the name: chapter 3 and "Lift" give "3Lift".
    const std::string name = Format("{}{}", LevelCompontents::Instance().curChapter, row->Name());
    CustomizeMultiple(SheBeiDengJi, Format(SheBeiDengJiData, LevelId(), LevelId(), name, lv));
}

void DataCollectMgr::CollectPayData(int id, int status) {
    // Only a completed payment is looked up, so a mere click ends here without an error in the
    // log.
    const StoreConf* row = status == kPaid ? StoreRow(id) : nullptr;
    if (!row) return;
    GuiYinMgr::CollectData(GuiYinAction::Purchase, row->price);
    SDKInterface::Instance().DataCollect(
        {AnalyticsType::ComputeEvent, "ChongZhi", row->price, "Name", row->des, "Level", LevelId()});
    if (!WinStreakComponent::Instance().ComplatedAll()) CustomizeMultiple(WinStreaking, Format(WinStreakPay, row->des));
    // No marker is kept for the first purchase: a spent total of zero is the only sign, so this
    // must run while the total still leaves out the present price.
    if (GlobCompontents::Instance().GetTotalConsumRMB() == 0) CollectFirstPurchase(*row);
}

}  // namespace bellhop
