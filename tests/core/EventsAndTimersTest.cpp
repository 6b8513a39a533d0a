/*
 * Checks the event bus, event arguments, the observable property, timers and time texts, above all
 * what happens when a callback changes the list it is called from. Many handlers append letters to
 * a trace, and comparing that string shows both who ran and in what order. The timer tests step
 * the clock themselves, and a dot closes each frame.
 */
#include <gtest/gtest.h>

#include "core/events/EvtManager.h"
#include "core/events/VProperty.h"
#include "core/timers/TimeUtils.h"
#include "core/timers/TimerMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace bellhop {
namespace {

struct EventsTest : testing::Test, Tracked {
    void A() { trace += 'a'; }
    void B() { trace += 'b'; }
    void C() { trace += 'c'; }
    std::string Dispatch() {
        bus.DispatchEvent("e");
        return std::exchange(trace, {});
    }

    EvtManager& bus = EvtManager::Instance();
    std::string trace;
};

// The second A is ignored. The third handler removes B before its turn and appends C, which still
// runs in the same walk: "ac". Adding A anew puts it last: "ca".
TEST_F(EventsTest, HandlersRunOnceEachAndMayChangeTheListUnderTheWalk) {
    bus.AddListener("e", {this, &EventsTest::A});
    bus.AddListener("e", {this, &EventsTest::A});
    bus.AddListener("e", [this] {
        bus.RemoveListener("e", {this, &EventsTest::B});
        bus.AddListener("e", {this, &EventsTest::C});
    });
    bus.AddListener("e", {this, &EventsTest::B});
    EXPECT_EQ(Dispatch(), "ac");
    bus.RemoveListener("e", {this, &EventsTest::A});
    bus.AddListener("e", {this, &EventsTest::A});
    EXPECT_EQ(Dispatch(), "ca");
}

// The outer walk writes a, the nested one b, and the outer one must still reach B for the second
// b, although the removal shortened the list before it.
TEST_F(EventsTest, ANestedDispatchAfterARemovalSkipsNobody) {
    bool nested = false;
    bus.AddListener("e", {this, &EventsTest::A});
    bus.AddListener("e", [&] {
        if (std::exchange(nested, true)) return;
        bus.RemoveListener("e", {this, &EventsTest::A});
        bus.DispatchEvent("e");
    });
    bus.AddListener("e", {this, &EventsTest::B});
    EXPECT_EQ(Dispatch(), "abb");
}

TEST(EventArgsTest, AValueOfAnotherTypeIsReportedAndAMissingOneIsNot) {
    const EventArgs values{true, 7, "text"};
    EXPECT_EQ(values.Get<int>(1), 7);
    EXPECT_EQ(values.Text(2), "text");
    // Index 3 is past the end and quietly gives the fallback. Index 0 holds a bool, so asking for
    // an int gives the fallback and logs an error.
    EXPECT_EQ(values.Get(3, -1), -1);
    EXPECT_EQ(Log::ErrorCount(), 0);
    EXPECT_EQ(values.Get(0, -1), -1);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(VPropertyTest, TellsOfRealChangesEvenWhenAHandlerLeaves) {
    VProperty<int> property;
    std::string trace;
    VProperty<int>::Handler leaver = [&] { property.RemoveChange(leaver); };
    const VProperty<int>::Handler watcher = [&](int from, int to) { trace += Format("{}>{} ", from, to); };
    property.AddChange(leaver);
    // The flag calls the handler at once, hence "0>0"; adding the same handler again does nothing.
    // Setting 4 twice is one change.
    property.AddChange(watcher, true);
    property.AddChange(watcher, true);
    property.SetValue(4);
    property.SetValue(4);
    EXPECT_EQ(trace, "0>0 0>4 ");
}

struct TimersTest : testing::Test {
    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }
    // What ran, with a dot after each frame of a tenth of a second.
    std::string Frames(int count) {
        for (; count > 0; --count) {
            Time::BeginFrame(0.1f);
            timers.Update();
            trace += '.';
        }
        return std::exchange(trace, {});
    }

    TimerMgr& timers = TimerMgr::Instance();
    std::string trace;
};

TEST_F(TimersTest, FireOnTimeAndAsOftenAsAsked) {
    const TimerData once = timers.AddTimer(0.25f, Note('o'));
    EXPECT_EQ(Frames(4), "..o..");
    EXPECT_FALSE(once);
    // The flag gives one run ahead of the two counted ones. Those fall in frames 2 and 4, as
    // counting restarts from 0 at 0.2 seconds; carrying 0.08 over would fire in frame 3.
    timers.AddLoopTimer(0.12f, Note('l'), true, 2);
    EXPECT_EQ(Frames(6), "l.l..l...") << "the overshoot is dropped";
    // With a count of 0 it runs once, without waiting the 5 seconds.
    timers.AddLoopTimer(5, Note('z'), false, 0);
    EXPECT_EQ(Frames(2), "z..");
    timers.AddLoopTimer(0.01f, Note('e'), false);
    EXPECT_EQ(Frames(3), "e.e.e.") << "a long frame is not caught up";
}

TEST_F(TimersTest, AFortnightStillCountsSingleFrames) {
    // At 1209600 a float moves in steps of 0.125, so taking off 1/60 from it would change nothing.
    // The 600 frames must still add up to 10 seconds.
    constexpr float kFortnight = 14 * 86400;
    const TimerData timer = TimerMgr::Instance().AddTimer(kFortnight, [] {});
    for (int frame = 0; frame < 600; ++frame) {
        Time::BeginFrame(1.0f / 60);
        TimerMgr::Instance().Update();
    }
    EXPECT_EQ(timer.Delay(), kFortnight - 10);
}

TEST_F(TimersTest, ThePauseStopsOnlyThePausableWork) {
    timers.AddUpdate(Note('1'));
    timers.AddUpdate(Note('2'));
    timers.AddLoopTimer(0, Note('r'), false, TimerMgr::kEndless, false);
    timers.AddTimer(0.15f, [this] { timers.Pause(); });
    timers.AddLoopTimer(0, Note('p'), false);
    // The pause falls in frame 2, at 0.2 seconds, and holds at once: p and both updates are
    // already missing there. Only r, added with false as its last argument, goes on.
    EXPECT_EQ(Frames(3), "pr21.r.r.");
    timers.Resume();
    EXPECT_EQ(Frames(1), "pr21.");
}

TEST_F(TimersTest, CallbacksMayEndThemselvesAndOthers) {
    TimerData self, victim;
    self = timers.AddLoopTimer(
        0, [&] { trace += 's', self.Complate(), victim.Reset(); }, false);
    victim = timers.AddTimer(0, Note('v'));
    timers.AddTimer(0, [this] { timers.AddTimer(0, Note('n')); });
    // The loop ends itself after one s and stops the victim before its turn. A timer added during
    // frame 1 first runs in frame 2.
    EXPECT_EQ(Frames(3), "s.n..");

    // Ending it early runs the callback on the spot. The call from within and the second one
    // outside add nothing.
    TimerData early = timers.AddTimer(9, [&] { trace += 'c', early.Complate(); });
    early.Complate();
    early.Complate();
    EXPECT_EQ(Frames(1), "c.");

    const Action older = Note('x');
    timers.AddUpdate(Note('1'));
    timers.AddUpdate(older);
    // Updates run latest first, so this one removes x before x has had a turn.
    timers.AddUpdate([&] { timers.RemoveUpdate(older); });
    EXPECT_EQ(Frames(2), "1.1.");
}

TEST(TimeUtilsTest, CountdownTexts) {
    const std::tuple<float, std::string, std::string> cases[] = {
        {-3, "00:00:00", "00:00"},      {59.9f, "00:00:59", "00:59"}, {3725.9f, "01:02:05", "62:05"},
        {86399, "23:59:59", "1439:59"}, {86400, "1天", "1440:00"},    {198000, "2天", "3300:00"}};
    // Fractions are cut and negatives show as zero. From 86400 on, only whole days are given:
    // 198000 / 86400 is 2.29, so 2. The MS form lets minutes pass 59: 3725 seconds are 62:05.
    for (const auto& [seconds, hms, ms] : cases) {
        EXPECT_EQ(TimeUtils::ConvertTime(seconds), hms);
        EXPECT_EQ(TimeUtils::ConvertTime(seconds, TimeUtils::MS), ms);
    }
    // Here a fraction counts as a full second: 1.2 becomes 2.
    EXPECT_EQ(TimeUtils::GetDifferenceOfSeconds(DateTime().AddSeconds(1.2), DateTime()), 2);
}

TEST(TimeUtilsTest, AnUnreadableDateHeaderIsLoggedWithItsText) {
    testing::internal::CaptureStderr();
    TimeUtils::FormattingGMT("Tue, 05 Foo 2024 20:00:00 GMT");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: 时间转换错误：\"Tue, 05 Foo 2024 20:00:00 GMT\" is not an HTTP date\n");
}

}  // namespace
}  // namespace bellhop
