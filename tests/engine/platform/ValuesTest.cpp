/*
 * Checks the small value types and the global input and screen state of the platform layer. Dates
 * are compared through 14-digit stamps, JSON by a round trip through text, and random numbers by
 * drawing twice from one seed. The input test queues events first and then steps through frames,
 * while the screen test sets a window size and reads back the picture's rectangle.
 */
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Json.h"
#include "engine/platform/Random.h"
#include "engine/platform/Screen.h"

namespace bellhop {
namespace {

DateTime At(std::string_view stamp) {
    return DateTime::FromStamp(stamp).value();
}

TEST(DateTimeTest, FollowsTheCalendarFromTheYearOne) {
    EXPECT_EQ(DateTime().ToString(), "00010101000000");
    // The first day is a floor: going below it stays there.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(At("20240228235959").AddSeconds(1).ToString(), "20240229000000");
    // Thirteen months after January 31, 2024 is February 2025, which has no 31st, so the day drops
    // to 28.
    EXPECT_EQ(At("20240131120000").AddMonths(13).ToString(), "20250228120000");
    EXPECT_EQ(At("20260301101010").DayOfWeek(), 0);
    // The fifth stamp has the right length of 14 but holds dashes; the others fail on length, a
    // day outside a leap year, hour 24 and year 0.
    for (const char* bad : {"", "2025", "20250229000000", "20250101240000", "2025-1-1000000", "00000101000000"}) {
        EXPECT_FALSE(DateTime::FromStamp(bad)) << bad;
    }
}

TEST(DateTimeTest, HttpDatesAreTurnedToAndFromTheLocalZone) {
    // POSIX counts offsets westward, so CST-8 is eight hours ahead of GMT, and 20:00 on the 5th
    // becomes 04:00 on the 6th.
    setenv("TZ", "CST-8", 1);
    tzset();
    const char* header = "Tue, 05 Mar 2024 20:00:00 GMT";
    EXPECT_EQ(DateTime::FromHttpDate(header), At("20240306040000"));
    EXPECT_EQ(At("20240306040000").ToHttpDate(), header);
    EXPECT_EQ(At("19700101080001").ToUnixMilliseconds(), 1000);
    EXPECT_FALSE(DateTime::FromHttpDate("Tue, 05 Foo 2024 20:00:00 GMT"));
}

TEST(JsonTest, KeepsOrderAndExactNumbersAndRefusesBadText) {
    const std::string text = R"({"z":9007199254740993,"a":["\"引\"",1.5,true,null]})";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    // This is 2^53 + 1, which a double cannot hold, so the number must not pass through one. It
    // does not fit an int either, and AsInt gives its fallback.
    EXPECT_EQ(json["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(json["z"].AsInt(-1), -1);
    EXPECT_TRUE(json["absent"]["deeper"].IsNull());
    EXPECT_FALSE(Json::Parse("{\"a\":"));
    // Nesting this deep must be refused and not exhaust the stack.
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(RandomTest, RepeatsForASeedAndLeavesOutTheUpperBound) {
    const auto draw = [] {
        Random::Seed(7);
        std::vector<int> numbers(100);
        for (int& number : numbers) number = Random::Range(-1, 2);
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(numbers, draw());
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(InputTest, TwoClicksWithinAFrameAreBothSeen) {
    for (int click = 0; click < 2; ++click) {
        Input::Press(0, {1, 1});
        Input::Release(0, {1, 1});
    }
    // All four events are queued before the first frame, and each frame takes one phase. Merging
    // them would lose a click.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Input::BeginFrame();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Input::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(ScreenTest, ThePictureIsLetterboxed) {
    Screen::SetWindowSize({1600, 1200});
    // The picture is 16:9: a width of 1600 needs a height of 900, and the 300 left over is split
    // into bars of 150.
    EXPECT_EQ(Screen::Viewport(), (Rect{{0, 150}, {1600, 1050}}));
    Screen::SetWindowSize({2000, 900});
    EXPECT_EQ(Screen::Viewport(), (Rect{{200, 0}, {1800, 900}}));
}

}  // namespace
}  // namespace bellhop
