/*
 * Plays clips of a small animated window and compares its parts and its events with values worked
 * out from the keys. The fixture builds the window from XML and gathers event names in one string,
 * while the tests start clips and move the clock on with RunSeconds. The last test feeds faulty
 * tracks to the loader instead.
 */
#include "engine/Types.h"
#include "engine/animation/Animator.h"
#include "engine/base/Element.h"
#include "engine/widgets/Image.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace bellhop {
namespace {

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        // "opened" stands before "creak" although it is due later, so the tests also show that
        // events fire by time and not by their order in the clip.
        root = MakeFromXml(R"(
            <Animator name="win">
              <clip name="open" length="1">
                <track path="box" at="0:0,0 1:100,0" scale="0:0 1:1:inQuad" alpha="0.25:0 0.75:1"/>
                <track path="star" active="0:false 0.75:true"/>
                <event time="1" name="opened"/>
                <event time="0.25" name="creak"/>
              </clip>
              <clip name="close" length="0.5"><event time="0.5" name="closed"/></clip>
              <clip name="tick" length="0.5" loop="true"><event time="0.25" name="tock"/></clip>
              <Image name="box"/>
              <Object name="star"/>
            </Animator>)");
        animator = root->GetComponent<Animator>();
        // The space after each name keeps repeats and order readable in a single comparison.
        animator->onEvent.Add([this](const std::string& name) { events += name + " "; });
    }

    Object* root = nullptr;
    Animator* animator = nullptr;
    std::string events;
};

TEST_F(AnimatorTest, ShowsTheFirstFrameAtOnceAndHoldsTheLast) {
    Object* box = root->Find("box");
    animator->Play("open");
    // No frame has run yet, so Play itself must have applied the keys at time 0.
    EXPECT_THAT(box->LocalScale(), IsAt(0, 0));
    RunSeconds(0.5f);
    // Half way, the position is linear at 50, the in-quad scale is 0.5 * 0.5 = 0.25, and alpha is
    // (0.5 - 0.25) / (0.75 - 0.25) = 0.5. The star waits for its key at 0.75, as a flag is not
    // blended.
    EXPECT_THAT(box->LocalPosition(), IsAt(50, 0));
    EXPECT_THAT(box->LocalScale(), IsAt(0.25, 0.25));
    EXPECT_NEAR(box->GetComponent<Image>()->color.a, 0.5f, 0.01f);
    EXPECT_FALSE(root->Find("star")->IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(events, "creak opened ");
    EXPECT_THAT(box->LocalPosition(), IsAt(100, 0));
    EXPECT_TRUE(root->Find("star")->IsActiveSelf());
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, OnlyAKnownClipOrDeactivationCutsAClipOff) {
    animator->Play("open");
    // The refused clip leaves "open" running, which is why "creak" still comes at 0.25. "close"
    // then cuts it off before "opened" is due at 1.
    EXPECT_FALSE(animator->Play("dance"));
    RunSeconds(0.5f);
    animator->Play("close");
    RunSeconds(2);
    EXPECT_EQ(events, "creak closed ");

    // Reactivation does not resume the clip: not even a second "creak" is heard.
    animator->Play("open");
    root->SetActive(false);
    root->SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(events, "creak closed ");
}

TEST_F(AnimatorTest, AnEndEventMayStartALoopThatOutlivesItsTargets) {
    animator->onEvent.Add([this](const std::string& name) {
        if (name == "opened") animator->Play("tick");
    });
    animator->Play("open");
    root->Find("box")->Destroy();
    // "opened" starts the loop at 1, so "tock" falls at 1.25, 1.75 and 2.25; the next would be at
    // 2.75.
    RunSeconds(2.5f);
    EXPECT_EQ(events, "creak opened tock tock tock ");
}

TEST_F(AnimatorTest, AFaultyClipIsRefusedWithItsLine) {
    for (const std::string track : {"path='nobody' alpha='0:1'", "at='1:0,0 0:1,1'", "scale='0:1 1:2:wobbly'",
                                    "sprite='0:no-such-sprite'", "size='0:1'"}) {
        EXPECT_THAT(
            [&] {
                MakeFromXml("<Animator name='a'><clip name='c' length='1'>\n<track " + track + "/></clip></Animator>");
            },
            testing::ThrowsMessage<ContentError>(testing::StartsWith("test.prefab:2: ")))
            << track;
    }
}

}  // namespace
}  // namespace bellhop
