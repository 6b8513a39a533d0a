/*
 * Plays the host's part in reward ads: a test asks for an ad, feeds in the notices a channel would
 * send, and looks at the callback's answer and at the overlay that covers the game meanwhile. The
 * local channel answers without notices, while the "vivo" channel waits for them. Each answer
 * leaves a letter in a shared string, so a missing or a doubled answer shows.
 */
#include <gmock/gmock.h>

#include "core/startup/Settings.h"
#include "core/tables/StringConfMgr.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "support/GameTest.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct AdsTest : GameTest {
    // The callback notes its tag in capitals for a reward.
    void Ask(char tag) {
        AdMgr::Instance().ShowRewardAd([this, tag](bool ok) { results += ok ? std::toupper(tag) : tag; }, "获取体力");
        RunFrames(3);
    }
    static bool IsCovered() { return Scene::FindByName("AdLoadWin") != nullptr; }
    static std::string Toast() {
        RunFrames(3);
        const Object* label = Scene::FindByName("txtAlertDes");
        return label ? label->GetComponent<Text>()->GetText() : "";
    }

    std::string results;
};

TEST_F(AdsTest, TheLocalChannelRewardsAtOnceAndLeavesNoOverlay) {
    StartLoggedIn();
    Ask('a');
    EXPECT_THAT(TakeHostCalls("customEvent"), ElementsAre(HasSubstr("获取体力_成功"), HasSubstr("获取体力_点击")));
    EXPECT_FALSE(IsCovered());
    Ask('b');
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(results, "AB");
    EXPECT_TRUE(WindowMgr::Instance().CanClick());
}

TEST_F(AdsTest, WithAdsOffTheHostIsNotAsked) {
    // This is set before the start, so that the game already starts in the trial environment.
    Settings::Current().envVersion = "trial";
    StartLoggedIn("vivo");
    Ask('a');
    EXPECT_EQ(results, "A");
    EXPECT_THAT(TakeHostCalls("playRewardVideo"), SizeIs(0));
}

TEST_F(AdsTest, EachNoticeOfAChannel) {
    StartLoggedIn("vivo");
    // The cases run on in one game, so each must leave it ready for the next ask; the one that
    // keeps the overlay stands last. A second reward is not counted, a reward after a failure
    // changes nothing, and a close without a reward gives no answer at all.
    const std::tuple<std::vector<std::string>, std::string, bool> cases[] = {
        {{"OnAdShow"}, "", false},
        {{"OnAdShow", "OnAdReward", "OnAdReward", "OnAdClose"}, "A", false},
        {{"OnAdClose"}, "", false},
        {{"OnAdRewardFailed", "OnAdReward"}, "a", false},
        {{"OnAdError"}, "a", false},
        {{"OnAdLoaded", "OnVideoPlayStart", "OnAdClick", "OnVideoPlayFinish", ""}, "", true}};
    for (const auto& [notices, expected, covered] : cases) {
        Ask('a');
        ASSERT_TRUE(IsCovered());
        for (const std::string& notice : notices) HostSays("OnRewardAdBack", notice);
        EXPECT_EQ(std::exchange(results, {}), expected) << notices[0];
        EXPECT_EQ(IsCovered(), covered) << notices[0];
    }
    EXPECT_EQ(Toast(), Localized(10728));
}

TEST_F(AdsTest, ASilentHostHoldsThingsUpForFiveSecondsEvenInAPausedLevel) {
    StartLoggedIn("vivo");
    TimerMgr::Instance().Pause();
    Ask('a');
    // 4.5 seconds and the few frames of asking stay below the limit of five, and the 0.6 below
    // pass it. The ask in between gets a toast and does not reach the host.
    RunSeconds(4.5f);
    Ask('b');
    EXPECT_EQ(Toast(), Localized(10654));
    EXPECT_TRUE(IsCovered());
    RunSeconds(0.6f);
    EXPECT_FALSE(IsCovered());

    Ask('c');
    HostSays("OnRewardAdBack", "OnAdReward");
    // Neither the ask that timed out nor the one turned away is ever answered, so only the third
    // leaves a letter.
    EXPECT_EQ(results, "C");
    EXPECT_THAT(TakeHostCalls("playRewardVideo"), SizeIs(2));
}

}  // namespace
}  // namespace bellhop
