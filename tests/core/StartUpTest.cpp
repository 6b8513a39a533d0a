/*
 * Follows the start from loading through consent and login to the first play, and checks that a
 * bad server, a missing network or a slow frame does no harm. Most tests start the game, let a few
 * frames pass, log in through SDKMgr and look at the saved values and the scene. StubServer takes
 * the place of the API or the clock where an exact answer matters. The clock tests and the page
 * splitter need no login.
 */
#include <gmock/gmock.h>

#include "core/startup/GamePlay.h"
#include "core/startup/GameStartConfigs.h"
#include "core/startup/ProTocolWin.h"
#include "core/timers/TimeUtils.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/net/HttpUtils.h"
#include "host/sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/StubServer.h"
#include "support/Taps.h"

namespace bellhop {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct StartUpTest : GameTest {
    // The agreement would otherwise stand between the start and the login; the consent test turns
    // it on again.
    StartUpTest() { Settings::Current().showAgreement = false; }

    void StartAndLogIn() {
        Start();
        RunFrames(5);
        SDKMgr::Instance().Login();
        RunSeconds(1);
    }
};

TEST_F(StartUpTest, AFreshDeviceWithTheSameIdGetsTheSave) {
    Start();
    RunFrames(5);
    // The save is stored under the device's id before the login, so the login has to find it by
    // that id.
    HttpUtils::Instance().SaveData(Prefs::DeviceId(), "PlayerSaveData",
                                   "DataSaveTimeKey;1772445000|diamonds;321|chapterprogress_11;11102", {});
    RunFrames(1);
    SDKMgr::Instance().Login();
    RunSeconds(1);
    EXPECT_TRUE(GamePlay::Instance().started);
    EXPECT_EQ(Prefs::GetInt("diamonds"), 321);
    EXPECT_FALSE(Prefs::HasKey("yinsixieyi"));
}

TEST_F(StartUpTest, TheConsentWaitsForTheAgeNoticeAndPlayForTheHost) {
    Settings::Current().showAgreement = true;
    Start();
    // The host is kept silent so that the age notice can be opened before its initialization is
    // reported.
    host->answersInit = host->readyForLogin = false;
    RunFrames(5);
    Tap(*Scene::FindByName("btnAgeTip"));
    HostSays("OnSdkInit", "true");
    // This tap closes the age notice; the consent shows only afterwards and needs the second tap.
    TapInWindow("SurePopWin", "content/btnSure");
    EXPECT_FALSE(Prefs::HasKey("yinsixieyi"));
    EXPECT_THAT(TextsInWindow("SurePopWin"), testing::Contains(testing::HasSubstr("隐私政策")));
    TapInWindow("SurePopWin", "content/btnSure");

    const Object* play = Scene::FindByName("btnPlayGame");
    ASSERT_NE(play, nullptr);
    Tap(*play);
    // The button stays while the host is not ready, though the tap did ask it once.
    EXPECT_TRUE(play->IsActiveSelf());
    EXPECT_THAT(TakeHostCalls("isReadyLogin"), SizeIs(1));
}

struct BadServerTest : StartUpTest, testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(BadServerTest, StopsTheStartAndLosesNothing) {
    const StubServer stub(GetParam().first, GetParam().second);
    // The API address becomes the stub's while the clock takes over the former one, so that the
    // clock's request does not add to the stub's count.
    Settings::Current().clockUrl = std::exchange(Settings::Current().apiUrl, stub.Url());
    Prefs::SetInt("diamonds", 55);
    StartAndLogIn();
    // Losing focus uploads the save in a game that has started.
    Engine::SetFocused(false);
    RunSeconds(4);
    EXPECT_EQ(Scene::FindByName("txtInit")->GetComponent<Text>()->GetText(), "网络好像开小差了，请检查重试");
    EXPECT_FALSE(GamePlay::Instance().started);
    EXPECT_EQ(Prefs::GetInt("diamonds"), 55);
    EXPECT_THAT(stub.Requests(), SizeIs(1)) << "nothing may be uploaded over the save";
}

// The 500 case carries a body that would be valid, so the status alone has to stop the start.
INSTANTIATE_TEST_SUITE_P(Answers, BadServerTest,
                         testing::Values(std::pair(StubServer::kSilent, ""), std::pair(500, R"({"code":"0"})"),
                                         std::pair(200, "<html>")),
                         [](const auto& test) { return std::to_string(test.param.first); });

TEST_F(StartUpTest, TheClockIsTheServersAndIgnoresTheDevices) {
    // The Date header counts even in a 404 answer.
    const StubServer clock(404, "", {{"Date", "Tue, 05 Mar 2024 23:59:50 GMT"}});
    Settings::Current().clockUrl = clock.Url();
    StartBare();
    const DateTime start = TimeUtils::GetCurrentTime();
    // Shifting the device by a day must change nothing. The nine seconds lead from 23:59:50 to
    // 23:59:59, and one more crosses midnight.
    Clock::Shift(86400);
    Clock::Advance(9);
    EXPECT_EQ(TimeUtils::GetCurTimeForString(), "20240305235959");
    // A text that is no full date gives the current time.
    EXPECT_EQ(TimeUtils::StringToDateTime("2025"), TimeUtils::GetCurrentTime());
    EXPECT_TRUE(TimeUtils::IsToday(start));
    Clock::Advance(1);
    EXPECT_FALSE(TimeUtils::IsToday(start));
}

TEST_F(StartUpTest, WithoutANetworkTheClockIsTheDevices) {
    // The temporary server is gone at the end of the statement, so nothing answers at its address.
    Settings::Current().clockUrl = StubServer().Url();
    StartBare();
    EXPECT_EQ(TimeUtils::GetCurTimeForString(), "20260302100000");
}

TEST_F(StartUpTest, TheBarFillsEvenThroughLongFrames) {
    Start();
    for (int frame = 0; frame < 40; ++frame) Engine::RunFrame(2);
    EXPECT_EQ(Scene::FindByName("imgGress")->GetComponent<Image>()->Fill(), 1);
}

TEST(AgreementPagesTest, CountUtf16UnitsAndNeverSplitACharacter) {
    const auto repeated = [](int count) {
        std::string text;
        for (; count > 0; --count) text += "铃";
        return text;
    };
    EXPECT_THAT(ProTocolWin::SplitIntoPages(""), ElementsAre(""));
    EXPECT_THAT(ProTocolWin::SplitIntoPages(repeated(310)), SizeIs(1));
    // The bell takes two UTF-16 units, so the text has 309 + 2 + 310 = 621. The cut at 310 would
    // fall inside the bell and moves to 311; the next stays at 620, which leaves pages of 311, 309
    // and 1 units.
    EXPECT_THAT(ProTocolWin::SplitIntoPages(repeated(309) + "🔔" + repeated(310)),
                ElementsAre(repeated(309) + "🔔", repeated(309), repeated(1)));
}

}  // namespace
}  // namespace bellhop
