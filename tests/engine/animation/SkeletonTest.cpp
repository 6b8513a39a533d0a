/*
 * Checks how a rig is derived from a base and how a skeleton plays its clips on tracks. Derive
 * lays a short text of the test's own over kFigure, and the fixture gives the result to a Skeleton
 * and records completed clips. The tests then run the clock and compare bone places with sums over
 * the base's numbers. Bone places are in pixels, while object positions are in world units.
 */
#include "engine/animation/Skeleton.h"
#include "engine/assets/Content.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace bellhop {
namespace {

// At rest the hip is at (0, 100) and the hand, its child, at (50, 100). Position keys are added to
// the bone's own place, so the top of "jump" puts the hip at 200. "hop" squeezes the same movement
// into half the time.
constexpr const char* kFigure = R"(
    <Rig abstract="true">
      <bone name="hip" at="0 100"/>
      <bone name="hand" parent="hip" at="50 0"/>
      <slot name="body" bone="hip" sprite="{parts}"/>
      <slot name="hat" bone="hip" sprite="{parts}.no-such-hat" optional="true"/>
      <clip name="idle" length="0.5"/>
      <clip name="jump" length="1"><track bone="hip" at="0:0,0 1:0,100"/></clip>
      <clip name="hop" like="jump" length="0.5"/>
      <clip name="turn" length="1"><track bone="hip" rotate="0:90"/></clip>
      <clip name="duck" length="1"><track bone="hip" at="0:0,-60"/></clip>
    </Rig>)";

// Relies on the content having at least one sprite, as front() of an empty list is undefined.
const Sprite* AnySprite() {
    return Content::AllSprites().front();
}

Asset<Rig> Derive(std::string_view attributes, std::string_view body = "") {
    const std::string xml = Format("<Rig base='figure' parts='{}' {}>\n{}</Rig>", AnySprite()->name, attributes, body);
    return std::make_shared<Rig>(Rig::FromSource(Element::Parse(xml, "own.rig"),
                                                 [](std::string_view name) { return Element::Parse(kFigure, name); }));
}

TEST(Rig, InheritsFromItsBaseAndChangesOnlyWhatItNames) {
    const Asset<Rig> rig = Derive("", R"(<bone name="hand" rotate="30"/> <slot name="scarf" after="body"/>
                                         <clip name="jump" length="3"/>)");
    const Rig::Bone& hand = rig->bones.at(rig->BoneIndex("hand"));
    // The rotation is new, but the place still comes from the base, since the derived bone leaves
    // it out.
    EXPECT_EQ(hand.rotate, 30);
    EXPECT_THAT(hand.at, IsAt(50, 0));
    ASSERT_EQ(rig->slots.size(), 3u);
    EXPECT_EQ(rig->slots[0].sprite, AnySprite());
    // "scarf" goes in right after "body" and pushes "hat" to the end. The hat's sprite is missing
    // but optional, so it is null and not an error.
    EXPECT_EQ(rig->slots[1].name, "scarf");
    EXPECT_EQ(rig->slots[2].sprite, nullptr);
    // A clip of the same name replaces the inherited one whole, tracks included.
    EXPECT_TRUE(rig->FindClip("jump")->boneTracks.empty());
}

TEST(Rig, AMistakeIsRefusedWithItsFileAndLine) {
    for (const char* body : {
             "<bone name='tail' parent='rump'/>",
             "<slot name='cape' sprite='no-such-sprite'/>",
             "<slot name='body' sprite='no-such-sprite'/>",
             "<slot name='cape' after='cloak'/>",
             "<skin name='s'><slot name='cape'/></skin>",
             "<clip name='c' length='1'><track bone='tail'/></clip>",
             "<clip name='c' length='1'><track slot='body' sprite='0:no-such-sprite'/></clip>",
             "<clip name='c' like='waltz'/>",
             "<clip name='c'/>",
         }) {
        EXPECT_THAT([&] { Derive("", body); }, testing::ThrowsMessage<ContentError>(testing::StartsWith("own.rig:2: ")))
            << body;
    }
}

class SkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        skeleton->SetRig(Derive(""));
        skeleton->onComplete.Add([this](int, const std::string& clip) { completed += clip + " "; });
    }
    Vec2 Bone(std::string_view name) const { return skeleton->BonePlace(name).value().origin; }

    // Members are initialised in the order of their declaration, so `figure` must stay above
    // `skeleton`.
    Object* figure = Object::Create("figure");
    Skeleton* skeleton = figure->AddComponent<Skeleton>();
    std::string completed;
};

TEST_F(SkeletonTest, CompletesEachLoopButAOneShotOnceAndThenHoldsItsPose) {
    skeleton->Play(0, "hop", true);
    RunSeconds(1.25f);
    // Loops of 0.5 end at 0.5 and 1. The remaining 0.25 is half of the third, so the hip is at 100
    // + 50.
    EXPECT_EQ(completed, "hop hop ");
    EXPECT_THAT(Bone("hip"), IsAt(0, 150));

    skeleton->Play(0, "jump", false);
    // An unknown clip gives 0 and leaves "jump" running. At double speed 0.25 seconds then cover
    // half of it.
    EXPECT_EQ(skeleton->Play(0, "waltz", true), 0);
    skeleton->timeScale = 2;
    RunSeconds(0.25f);
    EXPECT_THAT(Bone("hip"), IsAt(0, 150));
    RunSeconds(2);
    EXPECT_EQ(completed, "hop hop jump ");
    EXPECT_THAT(Bone("hip"), IsAt(0, 200));
}

TEST_F(SkeletonTest, AQueuedClipFollowsUnlessAnotherIsPlayed) {
    skeleton->Play(0, "hop", false);
    skeleton->Queue(0, "idle", true, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(skeleton->CurrentClip(0), "hop");
    RunSeconds(0.2f);
    EXPECT_EQ(skeleton->CurrentClip(0), "idle");
    // "idle" has no tracks, so the hip returns to its rest instead of keeping the height of the
    // hop.
    EXPECT_THAT(Bone("hip"), IsAt(0, 100));

    skeleton->Queue(0, "duck", true, 0);
    // Play also drops what was queued on the track, so "duck" does not follow the hop.
    skeleton->Play(0, "hop", false);
    RunSeconds(1);
    EXPECT_EQ(completed, "hop hop ");
    skeleton->Queue(0, "turn", true, 0);
    EXPECT_EQ(skeleton->CurrentClip(0), "turn") << "nothing is left to wait for";
}

TEST_F(SkeletonTest, AHigherTrackWinsAndBlendsInAndOut) {
    skeleton->SetRig(Derive("mix='0.2'"));
    skeleton->Play(0, "turn", true);
    // "turn" swings the hand's 50 upwards from the hip at 100. There is nothing to blend from, so
    // the pose is there at once.
    EXPECT_THAT(Bone("hand"), IsAt(0, 150));
    skeleton->Play(1, "duck", true);
    RunSeconds(0.1f);
    // Half of the 0.2 mix has passed, so half of the 60 counts: 150 - 30. "duck" has no rotation
    // key, which leaves the turn from track 0 in force.
    EXPECT_THAT(Bone("hand"), IsAt(0, 120));
    RunSeconds(0.2f);
    EXPECT_THAT(Bone("hand"), IsAt(0, 90));
    skeleton->SetEmpty(1);
    RunSeconds(0.1f);
    EXPECT_THAT(Bone("hand"), IsAt(0, 120));
    RunSeconds(0.2f);
    EXPECT_THAT(Bone("hand"), IsAt(0, 150));
}

TEST_F(SkeletonTest, AListenerMaySwapTheRig) {
    // The swap happens while completions are being reported. The listener added after it must
    // still get a valid clip name, and the new rig starts with no clips playing, so neither a
    // second "hop" nor "idle" is reported.
    skeleton->onComplete.Add([this] { skeleton->SetRig(Derive("")); });
    skeleton->onComplete.Add([this](int, const std::string& clip) { completed += clip; });
    skeleton->Play(0, "hop", true);
    skeleton->Play(1, "idle", true);
    RunSeconds(2);
    EXPECT_EQ(completed, "hop hop");
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneWhenTheFigureIsFlipped) {
    // The holder between them shows that the follower need not be a direct child of the figure.
    Object* tray = Object::Create("tray", Object::Create("holder", figure));
    tray->AddComponent<BoneFollower>()->bone = "hand";
    figure->SetPosition({10, 0});
    figure->SetLocalScale({-1, 1});
    skeleton->Play(0, "jump", false);
    RunSeconds(0.5f);
    // Half way through the jump the hand is at (50, 150) pixels, or (0.5, 1.5) units. The flip
    // turns x round, so it is 10 - 0.5.
    EXPECT_THAT(tray->Position(), IsAt(9.5, 1.5));
}

}  // namespace
}  // namespace bellhop
