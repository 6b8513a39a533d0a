#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bellhop {

// A local date and time without a zone, to the millisecond, from the year 1 to 9999. The default is the first moment
// of the year 1, and arithmetic stops at the two ends.
class DateTime {
public:
    DateTime() = default;

    // Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Exactly 14 digits, yyyyMMddHHmmss.
    static std::optional<DateTime> FromStamp(std::string_view stamp);
    // "Sun, 06 Nov 1994 08:49:37 GMT", turned into this device's local time.
    static std::optional<DateTime> FromHttpDate(std::string_view text);
    // Between this device's local time and milliseconds since 1970 in UTC.
    static DateTime FromUnixMilliseconds(int64_t unixMilliseconds);
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;                                 // Sunday is 0
    int64_t Milliseconds() const { return milliseconds; }  // since the year 1
    DateTime Date() const;                                 // midnight of the same day

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    DateTime AddMonths(int months) const;  // the day is cut to the length of the month
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
    }

    // Fills in yyyy, MM, dd, HH, mm and ss; the rest of the pattern stays.
    std::string ToString(std::string_view pattern = "yyyyMMddHHmmss") const;
    std::string ToHttpDate() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang 14 takes the 0 of a defaulted comparison for a pointer
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t sinceYearOne);
    int64_t milliseconds = 0;
};

}  // namespace bellhop
