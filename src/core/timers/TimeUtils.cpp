/*
 * Keeps game time as the moment the network reported plus the real time elapsed since that report
 * arrived. InitTime starts the request, and the event handler stores the two values that
 * GetCurrentTime combines. Until then, the current time counts from a default DateTime. The
 * remaining functions parse HTTP dates and turn seconds into display text.
 */
#include "core/timers/TimeUtils.h"

#include "core/events/EvtManager.h"
#include "core/startup/GameStartConfigs.h"
#include "core/util/VLogger.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "host/net/HttpUtils.h"

namespace bellhop {
namespace {

constexpr std::string_view kReadable = "yyyy/MM/dd HH:mm:ss";

int64_t WholeSeconds(float seconds) {
    // Cuts off the fraction, so 59.9 gives 59. Negative values and NaN fail the comparison and
    // give 0.
    return seconds > 0 ? static_cast<int64_t>(seconds) : 0;
}

}  // namespace

void TimeUtils::InitTime() {
    // Subscribing comes before the request, so that even an immediate answer is heard.
    EvtManager::Instance().AddListener(EvtName::OnTimeInited, {this, &TimeUtils::OnTimeInited});
    HttpUtils::Instance().GetTime();
}

void TimeUtils::OnTimeInited(const EventArgs& values) {
    initTime = values.Get<DateTime>(0);
    VLogger::Log("OnTimeInited：" + initTime.ToString(kReadable));
    startOffestTime = Clock::RealTime();
    // The first answer fixes the clock; later events no longer reach this object.
    EvtManager::Instance().RemoveListener(EvtName::OnTimeInited, {this, &TimeUtils::OnTimeInited});
}

DateTime TimeUtils::GetCurrentTime() {
    return Instance().initTime.AddSeconds(Clock::RealTime() - Instance().startOffestTime);
}

float TimeUtils::GetDifferenceOfSeconds(DateTime a, DateTime b) {
    return static_cast<float>(std::ceil(a.SecondsSince(b)));
}

DateTime TimeUtils::FormattingGMT(std::string_view gmt) {
    const std::optional<DateTime> time = DateTime::FromHttpDate(gmt);
    if (!time) {
        Log::Error("时间转换错误：\"{}\" is not an HTTP date", gmt);
    } else if (GameStartConfigs::Exists() && GameStartConfigs::Instance().IsEditor()) {
        Log::Info("时间获取成功：{}", time->ToString(kReadable));
    }
    return time.value_or(Clock::Now());
}

std::string TimeUtils::ConvertTimeToHHMMSS(float seconds) {
    const int64_t whole = WholeSeconds(seconds);
    // 90000 seconds show as 1 day. Below a day, 3661 seconds give 01:01:01.
    if (whole >= 86400) return Format("{}天", whole / 86400);
    return Format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string TimeUtils::ConvertTimeToMMSS(float seconds) {
    // Minutes do not wrap at the hour: 3725 seconds give 62:05.
    return Format("{:02}:{:02}", WholeSeconds(seconds) / 60, WholeSeconds(seconds) % 60);
}

std::string TimeUtils::ConvertTime(float seconds, std::string_view dpm) {
    // The format is chosen by comparing text, and anything other than MS gets hours.
    return dpm == MS ? ConvertTimeToMMSS(seconds) : ConvertTimeToHHMMSS(seconds);
}

}  // namespace bellhop
