/*
 * Checks when loads report back and what they hand over. Requests are made through Assets,
 * RunFrames lets them finish, and callbacks write into locals that the test then reads. These
 * locals are captured by reference, so the frames must run before the test returns.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/scene/Component.h"
#include "support/Frames.h"

namespace bellhop {
namespace {

TEST(Assets, LoadsCompleteOnALaterFrameInTheOrderOfTheRequests) {
    std::vector<std::string> journal;
    const auto note = [&](Asset<TextAsset> text) { journal.push_back(text ? text->name : "nothing"); };
    Assets::Load<TextAsset>("Assets/Config/sound.csv", [&](Asset<TextAsset> text) {
        note(text);
        // Asked for while results are being delivered, so it must wait for the frame after.
        Assets::Load<TextAsset>("item.csv", note);
    });
    Assets::Load<TextAsset>("Assets/JsonDatas/Missing.json", note);
    Assets::Instantiate("MissingWin", nullptr, false, [&](Object* made) { journal.push_back(made ? "made" : "none"); });
    Assets::Load<TextAsset>("Assets/JsonDatas/AtlasDatas.json", note);
    EXPECT_TRUE(journal.empty());

    RunFrames(1);
    EXPECT_THAT(journal, testing::ElementsAre("sound", "nothing", "none", "AtlasDatas"));
    // The missing text and the missing prefab log one error each, and both callbacks still run,
    // with null.
    EXPECT_EQ(Log::ErrorCount(), 2);
    RunFrames(1);
    EXPECT_EQ(journal.back(), "item");
}

TEST(Assets, ALoadFromAStartHookWaitsForTheNextFrameToo) {
    struct Loader final : Component {
        void OnStart() override {
            // The hook runs within the first frame, and the result must not arrive in that same
            // frame.
            Assets::Load<TextAsset>("item.csv", {this, [this] { loaded = true; }});
        }
        bool loaded = false;
    };
    const Loader* loader = Object::Create("loader")->AddComponent<Loader>();
    RunFrames(1);
    EXPECT_FALSE(loader->loaded);
    RunFrames(1);
    EXPECT_TRUE(loader->loaded);
}

TEST(Assets, TheConfigLabelGivesEveryTableBeforeItIsDone) {
    size_t tables = 0;
    // Copied at the moment of completion, so a table delivered later would leave it short of the
    // full count.
    size_t tablesWhenDone = 0;
    Assets::LoadLabel(
        "config", [&] { ++tables; }, [&] { tablesWhenDone = tables; });
    RunFrames(1);
    EXPECT_GT(tablesWhenDone, 1u);
    EXPECT_EQ(tablesWhenDone, Content::FilesEndingIn(".csv").size());
}

TEST(Assets, NothingIsMadeUnderAParentThatHasGone) {
    Object* parent = Object::Create("parent");
    // Tells three outcomes apart: empty if the callback did not run, null if nothing was made, and
    // otherwise the object.
    std::optional<Object*> made;
    Assets::Instantiate("Start", parent, false, [&](Object* object) { made = object; });
    parent->Destroy();
    RunFrames(1);
    EXPECT_THAT(made, testing::Optional(nullptr));
    // A parent that has gone is an ordinary outcome, unlike a missing prefab, which logs an error.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace bellhop
