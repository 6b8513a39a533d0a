/*
 * Keeps a local date and time as one count of milliseconds since the start of the year 1, and
 * converts it to and from calendar fields, text and Unix time. The private constructor cuts each
 * count to the supported range, so the getters can divide without meeting negative values. The
 * device's zone enters only through ZoneOffset, for Unix and HTTP time; calendar arithmetic does
 * not look at it. The parsers leave the checking of ranges to From.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Format.h"
#include "engine/base/Parse.h"

namespace bellhop {
namespace {

namespace calendar = std::chrono;

constexpr int64_t kMillisecondsPerDay = 86'400'000;
// 1969 years of 365 days, and 477 leap days.
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kUnixEpoch = kDaysBefore1970 * kMillisecondsPerDay;
// The last millisecond of 31 December 9999.
constexpr int64_t kLastMoment = 3'652'059 * kMillisecondsPerDay - 1;
constexpr std::string_view kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

calendar::year_month_day CalendarDay(int64_t milliseconds) {
    return calendar::sys_days(calendar::days(milliseconds / kMillisecondsPerDay - kDaysBefore1970));
}

int64_t Midnight(calendar::year_month_day day) {
    return (calendar::sys_days(day).time_since_epoch().count() + kDaysBefore1970) * kMillisecondsPerDay;
}

// In milliseconds, to be added to UTC. The argument must be a UTC moment, because summer time
// changes the answer. A failed lookup counts as no offset.
int64_t ZoneOffset(int64_t unixMilliseconds) {
    const time_t seconds = unixMilliseconds / 1000;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * 1000 : 0;
}

// -1 unless the text is all digits.
int Digits(std::string_view text) {
    // The -1 lies outside the ranges in From, so one bad field rejects the whole date.
    return text.starts_with('-') ? -1 : TryParse<int>(text).value_or(-1);
}

}  // namespace

DateTime::DateTime(int64_t sinceYearOne) : milliseconds(std::clamp<int64_t>(sinceYearOne, 0, kLastMoment)) {}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const calendar::year_month_day date = calendar::year(year) / month / day;
    // The ranges above let 31 April through; this does not.
    if (!date.ok()) return std::nullopt;
    return DateTime(Midnight(date) + ((hour * 60 + minute) * 60 + second) * int64_t{1000});
}

std::optional<DateTime> DateTime::FromStamp(std::string_view stamp) {
    if (stamp.size() != 14) return std::nullopt;
    const auto pair = [stamp](size_t at) { return Digits(stamp.substr(at, 2)); };
    return From(Digits(stamp.substr(0, 4)), pair(4), pair(6), pair(8), pair(10), pair(12));
}

std::optional<DateTime> DateTime::FromHttpDate(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.size() != 6 || words[5] != "GMT") return std::nullopt;
    const auto time = Split(words[4], ':');
    if (time.size() != 3) return std::nullopt;
    // A name that is not found gives 12 + 1 = 13, which From refuses; "Nov" gives 10 + 1 = 11.
    const int month = static_cast<int>(std::ranges::find(kMonthNames, words[2]) - kMonthNames) + 1;
    const auto utc = From(Digits(words[3]), month, Digits(words[1]), Digits(time[0]), Digits(time[1]), Digits(time[2]));
    if (!utc) return std::nullopt;
    return FromUnixMilliseconds(utc->milliseconds - kUnixEpoch);
}

DateTime DateTime::FromUnixMilliseconds(int64_t unixMilliseconds) {
    // Cut before the sum below, which could otherwise overflow; the constructor cuts again after
    // the offset.
    unixMilliseconds = std::clamp(unixMilliseconds, -kUnixEpoch, kLastMoment);
    return DateTime(unixMilliseconds + kUnixEpoch + ZoneOffset(unixMilliseconds));
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t local = milliseconds - kUnixEpoch;
    // The inner offset is a guess, since it treats local time as UTC. Say the zone goes from +1 to
    // +2 hours at 01:00 UTC: for 01:30 local the guess takes +2 and lands on 23:30, where the
    // offset is +1, and the result is 00:30 UTC.
    return local - ZoneOffset(local - ZoneOffset(local));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(milliseconds).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(milliseconds / 3'600'000 % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(milliseconds / 60'000 % 60);
}

int DateTime::Second() const {
    return static_cast<int>(milliseconds / 1000 % 60);
}

int DateTime::DayOfWeek() const {
    // The year 1 began on a Monday.
    return static_cast<int>((milliseconds / kMillisecondsPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(milliseconds - milliseconds % kMillisecondsPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto kWholeRange = static_cast<double>(kLastMoment);
    // The cut comes first because llround has no defined result for a value beyond its type.
    return DateTime(milliseconds + std::llround(std::clamp(seconds * 1000, -kWholeRange, kWholeRange)));
}

DateTime DateTime::AddMonths(int months) const {
    // 10,000 years either way reach past both ends of the range, yet keep the year within what
    // chrono can hold.
    calendar::year_month_day day = CalendarDay(milliseconds) + calendar::months(std::clamp(months, -120'000, 120'000));
    // 31 January plus one month is 31 February, which becomes the 28th or 29th.
    if (!day.ok()) day = day.year() / day.month() / calendar::last;
    return DateTime(Midnight(day) + milliseconds % kMillisecondsPerDay);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text;
    while (!pattern.empty()) {
        // Case matters, as MM is the month and mm the minute. A match is padded to its own length,
        // so March gives "03"; otherwise one character is copied.
        const auto* field =
            std::ranges::find_if(fields, [pattern](const auto& f) { return pattern.starts_with(f.first); });
        const bool plain = field == std::end(fields);
        text += plain ? std::string(1, pattern[0]) : Format("{:0{}}", field->second, field->first.size());
        pattern.remove_prefix(plain ? 1 : field->first.size());
    }
    return text;
}

std::string DateTime::ToHttpDate() const {
    // Built without the zone's offset, so its fields read as UTC.
    const DateTime utc(ToUnixMilliseconds() + kUnixEpoch);
    return Format("{}, {:02} {} {} GMT", kDayNames[utc.DayOfWeek()], utc.Day(), kMonthNames[utc.Month() - 1],
                  utc.ToString("yyyy HH:mm:ss"));
}

}  // namespace bellhop
