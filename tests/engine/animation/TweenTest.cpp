/*
 * Checks the easing curves and the life of a tween: its delay, pause, kill, completion and the
 * loss of its target. Most tests start tweens, advance the clock in seconds or frames and compare
 * the result with a value worked out by hand. Counters and journals are captured by reference and
 * show how often, and in which order, callbacks ran.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/Object.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace bellhop {
namespace {

TEST(Ease, EveryCurveRunsFromRestToRestWithoutAJump) {
    for (const auto& [ease, name] : EnumNames(Ease())) {
        // Step is a jump by its nature and would fail the limit of 0.05 between neighbours.
        if (ease == Ease::Step) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << name << " at " << i;
    }
    // 0.5 cubed is 0.125, and the second half of in-out-quad gives 1 - 2 * 0.25 * 0.25 = 0.875.
    // OutBack must overshoot its goal before it settles.
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(Tween, StartsFromWhereItsTargetIsAfterTheDelayAndCompletesOnce) {
    Object* box = Object::Create("box");
    int completions = 0;
    const Tween tween = Tween::Move(box, {20, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunSeconds(0.25f);
    // Moved during the delay, so the tween must read its start of 10 when it begins and not when
    // it is made.
    box->SetPosition({10, 0});
    RunSeconds(0.75f);
    // Half way, out-quad has covered 0.75 of the distance: 10 + 0.75 * 10.
    EXPECT_THAT(box->Position(), IsAt(17.5, 0)) << "out-quad, half way";
    // The other half second is 30 frames, which pins the completion to the last of them.
    RunFrames(29);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, PausesIsKilledAndIsCompleted) {
    float value = 0;
    int completions = 0;
    const auto start = [&] {
        return Tween::Value(0, 10, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
            ++completions;
        });
    };
    Tween tween = start();
    RunSeconds(0.2f);
    tween.SetPaused(true);
    RunSeconds(2);
    tween.SetPaused(false);
    RunSeconds(0.2f);
    tween.Kill();
    // Completing a killed tween does nothing: the value stays at the 4 reached in 0.4 seconds of
    // running, and no completion is counted.
    tween.Complete();
    RunSeconds(1);
    EXPECT_NEAR(value, 4, 0.01f);
    EXPECT_EQ(completions, 0);

    // Complete jumps to the end value and reports at once; the two seconds that follow must not
    // report again.
    start().Complete();
    EXPECT_EQ(value, 10);
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsSilentlyWithItsTargetOrOwner) {
    Object* box = Object::Create("box");
    const Action unwanted = [] { ADD_FAILURE(); };
    // At the moment of destruction the first is running, the second still waits out its delay, and
    // the third has no target but names the box as the owner of its callback. That callback uses
    // the box, so it must not run afterwards.
    const Tween tweens[] = {
        Tween::Scale(box, {2, 2}, 1).OnComplete(unwanted),
        Tween::Move(box, {2, 2}, 0.1f).SetDelay(1).OnComplete(unwanted),
        Tween::Value(0, 1, 1, {box, [box](float v) { box->SetLocalRotation(v); }}).OnComplete(unwanted)};
    RunSeconds(0.5f);
    box->Destroy();
    RunSeconds(1);
    for (const Tween& tween : tweens) EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, ASequencePlaysItsPartsByTimeEvenWhenCutShort) {
    for (const bool cutShort : {false, true}) {
        Object* box = Object::Create("box");
        std::string journal;
        Tween sequence = Tween::Sequence();
        // The parts are added out of order. The moves fill 0 to 1 and 1 to 2, and Append puts the
        // scale after the latest end, from 2 to 2.5.
        sequence.Insert(1, Tween::Move(box, {10, 10}, 1).SetEase(Ease::Linear))
            .Insert(0, Tween::Move(box, {10, 0}, 1))
            .Append(Tween::Scale(box, {3, 3}, 0.5f))
            .Insert(2.5f, [&] { journal += "late "; })
            .Insert(0.5f, [&] { journal += "early "; })
            .OnComplete([&] { journal += "done"; });
        if (cutShort) {
            // No frame has run, so Complete must itself go through the parts by time; otherwise
            // the first move could have the last word on the position.
            sequence.Complete();
        } else {
            RunSeconds(1.5f);
            // The second move starts from (10, 0), where the first one ended, and is half done.
            EXPECT_THAT(box->Position(), IsAt(10, 5));
            EXPECT_THAT(box->LocalScale(), IsAt(1, 1));
            RunSeconds(1);
        }
        EXPECT_THAT(box->Position(), IsAt(10, 10));
        EXPECT_THAT(box->LocalScale(), IsAt(3, 3));
        EXPECT_EQ(journal, "early late done");
    }
}

TEST(Tween, APathKeepsAnEvenSpeedThroughItsPoints) {
    Object* straight = Object::Create("straight");
    Object* curved = Object::Create("curved");
    Tween::Path(straight, {{1, 0}, {1, 3}}, PathType::Linear, 1).SetEase(Ease::Linear);
    Tween::Path(curved, {{5, 5}, {10, 0}}, PathType::CatmullRom, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // The way from the origin is 1 + 3 = 4 long, so half of it ends 1 up the second leg. Equal
    // time for each leg would give (1, 0).
    EXPECT_THAT(straight->Position(), IsAt(1, 1));
    // The two halves of this curve mirror each other, so half its length is at the middle point.
    EXPECT_THAT(curved->Position(), IsAt(5, 5));
    RunSeconds(0.5f);
    EXPECT_THAT(curved->Position(), IsAt(10, 0));
}

}  // namespace
}  // namespace bellhop
