/*
 * Builds the simple analytics events and passes them to the SDK bridge. The Collect methods here
 * choose a table and a key, shape the value and end in CollectCustomize, which also holds back
 * start-up steps already sent. CustomizeMultiple is the second way out, for events of several
 * pairs. The only state is the markers in Prefs, which outlive the run.
 */
#include "host/analytics/DataCollectMgr.h"

#include "core/startup/GameStartConfigs.h"
#include "core/util/VLogger.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "host/analytics/GuiYinMgr.h"
#include "host/bridge/HostRecords.h"
#include "host/bridge/SDKInterface.h"

namespace bellhop {
namespace {

using namespace DataCollectKey;

// Replaces the first "{0}" only and returns a text without one unchanged: "{0}_点击" with "Shop"
// gives "Shop_点击".
std::string Filled(std::string_view status, std::string_view name) {
    constexpr std::string_view kPlace = "{0}";
    std::string text(status);
    if (const size_t place = text.find(kPlace); place != std::string::npos) text.replace(place, kPlace.size(), name);
    return text;
}

// A window that is not in the table keeps its own name. The result may be a view of the argument,
// so it must not outlive it.
std::string_view DisplayName(std::string_view window) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"RecovErenergyWin", "补充体力"}, {"StoreWin", "商城"},     {"SetWin", "设置"},     {"ChapterWin", "章节"},
        {"AchievementWin", "成就"},       {"WinStreakWin", "连胜"}, {"UpgradeWin", "升级"}, {"AdWin", "免费广告"}};
    for (const auto& [name, shown] : kNames) {
        if (name == window) return shown;
    }
    return window;
}

// Each bound belongs to its own bucket: 10 gives "10", 11 gives "30" and 121 gives "120+".
std::string WaitBucket(int seconds) {
    for (const int bound : {10, 30, 60, 120}) {
        if (seconds <= bound) return std::to_string(bound);
    }
    return "120+";
}

}  // namespace

void DataCollectMgr::CollectCustomize(std::string_view table, std::string_view key, std::string_view value) {
    if (key == QiDong) {
        // The marker joins table, key and value, so each step counts separately. It is written
        // before the event goes out.
        const std::string marker = Format("{}{}{}", table, key, value);
        if (Prefs::HasKey(marker)) return;
        Prefs::SetInt(marker, 1);
        // Inside the marker's check, so that a later login does not report a registration again.
        if (value == DengLu) {
            GuiYinMgr::CollectData(GuiYinAction::Active);
            GuiYinMgr::CollectData(GuiYinAction::Register);
        }
    }
    SDKInterface::Instance().DataCollect({AnalyticsType::CountEvent, table, key, value});
}

// Makes one flat list: the event type, the table, then key and value in turn. One part without a
// colon drops the whole event, not just that part.
void DataCollectMgr::CustomizeMultiple(std::string_view table, std::string_view data) {
    std::vector<Json> event{AnalyticsType::CountEvent, table};
    for (const std::string_view part : Split(data, ',')) {
        const std::vector<std::string_view> pair = Split(part, ':');
        if (pair.size() < 2) return;
        event.insert(event.end(), {pair[0], pair[1]});
    }
    SDKInterface::Instance().DataCollect(event);
}

void DataCollectMgr::CollectStep(std::string_view step) {
    CollectCustomize(ChangGuiGongNeng, QiDong, step);
}

void DataCollectMgr::CollectWin(std::string_view status, std::string_view winname) {
    CollectCustomize(ChangGuiGongNeng, WinShow, Filled(status, DisplayName(winname)));
}

void DataCollectMgr::CollectWatchAd(std::string_view path, std::string_view status) {
    CollectCustomize(ChangGuiGongNeng, WatchAd, Filled(status, path));
}

void DataCollectMgr::CollectGotUes(std::string_view path) {
    CollectCustomize(ChangGuiGongNeng, ZuanSiXiaoHao, path);
}

void DataCollectMgr::CollectBattlePass(std::string_view evt, std::string_view value) {
    if (evt != BattlePassWaitTime) return CollectCustomize(BattlePass, evt, value);
    // Only the wait time has to be a number; a value that does not parse is logged and nothing is
    // sent.
    const std::optional<int> seconds = TryParse<int>(value);
    if (!seconds) return VLogger::LogError(Format("The wait time \"{}\" is no number", value));
    CollectCustomize(BattlePass, evt, WaitBucket(*seconds));
}

void DataCollectMgr::CollectErrData(std::string_view evt, std::string_view value) {
    // The log is an addition for the editor; the event is sent there too.
    if (GameStartConfigs::Instance().IsEditor()) VLogger::LogError(value);
    CollectCustomize(ErrKey, evt, value);
}

}  // namespace bellhop
