#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/events/EventArgs.h"
#include "engine/platform/DateTime.h"

namespace bellhop {

// The game clock: the time that the network gave at start-up plus the real time since, so that setting the device's
// clock during a run does not move it. Saved dates are its 14-digit texts.
class TimeUtils final : public Singleton<TimeUtils> {
public:
    static constexpr std::string_view HMS = "00:00:00";
    static constexpr std::string_view MS = "00:00";

    void InitTime();

    static DateTime GetCurrentTime();
    static std::string GetCurTimeForString() { return DateTimeToString(GetCurrentTime()); }
    static int64_t GetCurTimeStamp() { return GetCurrentTime().ToUnixMilliseconds() / 1000; }
    static DateTime GetDay(int day) { return GetCurrentTime().Date().AddDays(day); }
    static bool IsToday(DateTime dateTime) { return dateTime.Date() == GetCurrentTime().Date(); }
    // False for an empty or malformed text.
    static bool IsToday(std::string_view saved) { return IsToday(DateTime::FromStamp(saved).value_or(DateTime())); }
    // a - b, rounded up to whole seconds.
    static float GetDifferenceOfSeconds(DateTime a, DateTime b);

    // An HTTP Date header; the device's clock when it cannot be read.
    static DateTime FormattingGMT(std::string_view gmt);
    static std::string DateTimeToString(DateTime dateTime) { return dateTime.ToString(); }
    // An empty or malformed text reads as now.
    static DateTime StringToDateTime(std::string_view text) {
        return DateTime::FromStamp(text).value_or(GetCurrentTime());
    }

    // From 24 hours on, only the whole days.
    static std::string ConvertTimeToHHMMSS(float seconds);
    static std::string ConvertTimeToMMSS(float seconds);
    static std::string ConvertTime(float seconds, std::string_view dpm = HMS);

private:
    void OnTimeInited(const EventArgs& values);

    DateTime initTime;
    double startOffestTime = 0;
};

}  // namespace bellhop
