/*
 * Checks what the asset managers promise to those who ask them for an instance, a text, a sprite
 * or a rig. An answer that needs a load arrives through a callback in a later frame, so the tests
 * ask, run frames, and then look at what the callbacks left behind. What is already parked or
 * cached is answered inside the call. Errors that a test provokes are collected and counted with
 * TakeErrors.
 */
#include "core/assets/AsyncLoadObj.h"
#include "core/assets/AtlasMgr.h"
#include "core/assets/ResMgr.h"
#include "core/assets/SpineLoadMgr.h"
#include "engine/animation/Skeleton.h"
#include "support/GameTest.h"

namespace bellhop {
namespace {

struct ResourcesTest : GameTest {
    ResourcesTest() { StartBare(); }

    ResMgr& resources = ResMgr::Instance();
};

TEST_F(ResourcesTest, ParkedInstancesComeBackInsideTheCall) {
    Ref<Object> got;
    const auto request = [&] {
        // Cleared before each request, so that a set value can only come from the latest one.
        got = nullptr;
        resources.InstantiateAsync("MoveTarget", [&got](Object* instance) { got = instance; });
    };
    request();
    EXPECT_FALSE(got);
    RunFrames(2);
    const Ref<Object> first = got;
    ASSERT_TRUE(first);

    resources.RecycleObj(first);
    // The second call must not park the object again, or two later requests would both be handed
    // the same instance.
    resources.RecycleObj(first);
    EXPECT_FALSE(first->IsActiveSelf());
    request();
    EXPECT_TRUE(got == first && first->IsActiveSelf());
    request();
    EXPECT_FALSE(got) << "recycled twice, but parked once";

    resources.RecycleObj(first);
    // Destroys what is parked, which the reference in first shows by turning null. The request
    // still under way answers into got and does not touch first.
    resources.ReleaseAllCache();
    RunFrames(2);
    EXPECT_FALSE(first);
}

TEST_F(ResourcesTest, RequestsForOneAddressShareOneLoadAndItsFailure) {
    std::vector<std::string> heard;
    const auto request = [&](const std::string& path, const char* who) {
        resources.LoadAssetAsync<TextAsset>(path, [&heard, who](Asset<TextAsset> text) {
            heard.push_back(Format("{}:{}", who, text ? text->name : "null"));
        });
    };
    // All three ask before a frame has run, so they join one load. Each still gets its own null,
    // in the order of asking.
    for (const char* who : {"a", "b", "c"}) request("Assets/JsonDatas/NoSuchList.json", who);
    request("Assets/JsonDatas/GuideDatas.json", "d");
    testing::internal::CaptureStderr();
    RunFrames(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: Assets/JsonDatas/NoSuchList.json:加载失败+there is no such asset\n")
        << "one load, one line";
    EXPECT_EQ(heard, (std::vector<std::string>{"a:null", "b:null", "c:null", "d:GuideDatas"}));
    EXPECT_EQ(TakeErrors(), 1);

    request("Assets/JsonDatas/NoSuchList.json", "e");
    RunFrames(2);
    EXPECT_EQ(heard.back(), "e:null") << "a later request loads anew";
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(ResourcesTest, SpritesComeFromTheirCachedAtlasOrNotAtAll) {
    int found = 0;
    int missing = 0;
    const auto count = [&](const Sprite* sprite) { ++(sprite ? found : missing); };
    for (const char* name : {"btn-green", "btn-blue", "no-such-sprite", ""})
        AtlasMgr::Instance().LoadSprite(name, count);
    RunFrames(2);
    AtlasMgr::Instance().LoadSprite("btn-red", count);
    // Green and blue arrive with the frames, red inside its call, as no frame follows it. The
    // unknown and the empty name both answer null, yet only one error is logged.
    EXPECT_EQ(found, 3);
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(ResourcesTest, TheLatestRigAskedForWins) {
    auto* skeleton = Object::Create("figure")->AddComponent<Skeleton>();
    std::string bound;
    const auto load = [&](const std::string& rig) {
        SpineLoadMgr::Instance().LoadSpine(rig, skeleton, [&bound, rig] { bound += rig + " "; });
    };
    load("waiter");
    RunFrames(2);
    load("receptionist");
    load("waiter");
    RunFrames(2);
    // The receptionist was replaced before its load ended, so its callback never runs: three
    // requests, two answers.
    EXPECT_EQ(bound, "waiter waiter ");
}

TEST_F(ResourcesTest, ChildrenOfAnEarlierEnableAreNotKept) {
    Object* holder = MakeFromXml(R"(<AsyncLoadObj name="holder" destoryOnHide="true">
                                      <load loadPath="MoveTarget" parentPath="holder"/>
                                      <load loadPath="MoveTarget" parentPath="holder"/>
                                    </AsyncLoadObj>)");
    // Adds up over all calls, so 2 means one call with both children there. A second call would
    // make it 4.
    int childrenWhenDone = 0;
    holder->GetComponent<AsyncLoadObj>()->SetLoadBack([&] { childrenWhenDone += holder->ChildCount(); });
    RunFrames(1);
    holder->SetActive(false);
    holder->SetActive(true);
    RunFrames(8);
    EXPECT_EQ(holder->ChildCount(), 2);
    EXPECT_EQ(childrenWhenDone, 2);
}

}  // namespace
}  // namespace bellhop
