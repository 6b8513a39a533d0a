/*
 * Checks both sides of the game's outside connections: messages to and from the host, and the
 * requests to the game's own server. Host answers are fed in as raw text and judged by the
 * LoginEnd events, the role id and the log. The server tests send real requests to a local
 * StubServer and decrypt what arrived, so they fix the exact format that the server has to read.
 */
#include <gmock/gmock.h>

#include "core/events/EvtName.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GameStartConfigs.h"
#include "core/util/AESEncryption.h"
#include "host/bridge/SDKInterface.h"
#include "host/net/HttpUtils.h"
#include "host/sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/StubServer.h"

namespace bellhop {
namespace {

using testing::HasSubstr;
using testing::Not;
using BridgeTest = GameTest;

TEST_F(BridgeTest, ALoginNeedsCodeZeroAndAUserAndNeverLogsItsToken) {
    StartBare("vivo");
    const auto ends = Record(EvtName::LoginEnd);
    // A missing code counts as zero, as the last case shows. That case must stay last, because its
    // role id would remain for the cases after it, which expect none. The fourth text lacks its
    // closing brace, so that a parse failure, too, is tried with a token in the text.
    const std::pair<std::string, bool> cases[] = {{R"({"code":1,"userId":"u1","token":"SECRET"})", false},
                                                  {R"({"code":"denied","userId":"u2"})", false},
                                                  {R"({"code":0,"userId":""})", false},
                                                  {R"({"token":"SECRET")", false},
                                                  {R"({"userId":"u3","token":"SECRET"})", true}};
    testing::internal::CaptureStderr();
    for (const auto& [text, ok] : cases) {
        HostSays("OnLoginBack", text);
        EXPECT_EQ(ends->back().Get<bool>(0), ok) << text;
        EXPECT_EQ(PlayerBaseData::Instance().RoleId(), ok ? "u3" : "");
    }
    // Finding u3 proves that logins are logged at all; without it, an empty log would pass.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::AllOf(HasSubstr("u3"), Not(HasSubstr("SECRET"))));
}

TEST_F(BridgeTest, TheStartOfALoginAndALogoutAreLoggedInDevelopmentBuildsOnly) {
    StartBare();
    GameStartConfigs& config = GameStartConfigs::Instance();
    // Either is enough for logging: the devtools platform, or an environment other than release.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {GamePlatform::andorid, GameEnvVersion::release, false},
        {GamePlatform::andorid, GameEnvVersion::trial, true},
        {GamePlatform::andorid, GameEnvVersion::develop, true},
        {GamePlatform::devtools, GameEnvVersion::release, true}};
    for (const auto& [platform, environment, logged] : cases) {
        config.platform = platform;
        config.envVersion = environment;
        testing::internal::CaptureStderr();
        SDKMgr::Instance().Login();
        HostSays("OnLogout", "");
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written.find("开始登录") != std::string::npos, logged) << platform << " " << environment;
        EXPECT_EQ(written.find("Callback->OnLogout") != std::string::npos, logged) << platform << " " << environment;
    }
}

TEST_F(BridgeTest, AFailingHostReadsAsNotReadyAndNotLocal) {
    struct BrokenHost final : Host {
        Json Call(std::string_view, const std::optional<std::string>&) override { throw std::runtime_error("gone"); }
    };
    StartBare();
    const auto ends = Record(EvtName::LoginEnd);
    // The host is replaced only after the start, which still needs one that works.
    Host::Install(std::make_unique<BrokenHost>());
    EXPECT_FALSE(SDKInterface::Instance().isReadyLogin());
    SDKMgr::Instance().Login();
    // A local login would end by itself, so no event means that the failed answer was not taken
    // for the local channel.
    EXPECT_TRUE(ends->empty());
    EXPECT_EQ(TakeErrors(), 3);
}

// Starts each test with a logged-in player whose id holds a quote and an ampersand, so that an
// escape left out of the JSON or of the form data changes the request.
struct ServerClientTest : GameTest {
    ServerClientTest() {
        StartBare("huawei");
        HostSays("OnSdkInit", "true");
        PlayerBaseData::Instance().OnLogined("a\"b&c");
    }
    static std::optional<bool> SaveTo(const StubServer& server) {
        GameStartConfigs::Instance().apiUrl = server.Url() + "/";
        // Stays empty if no answer comes within the frame, which sets a missing answer apart from
        // a refused save.
        std::optional<bool> saved;
        HttpUtils::Instance().SaveData("k", "v\\", [&saved](bool ok) { saved = ok; });
        RunFrames(1);
        return saved;
    }
};

TEST_F(ServerClientTest, SpeaksTheWireFormat) {
    const StubServer server;
    SaveTo(server);
    HttpUtils::Instance().GetData("a\"b&c", "PlayerSaveData", {});
    RunFrames(1);
    SDKMgr::Instance().MarkPayUse("t");
    RunFrames(1);

    const auto asked = server.Requests();
    ASSERT_EQ(asked.size(), 3u);
    const auto opened = [](const StubServer::Asked& request) {
        // Saves and pay marks travel as one form field in upper-case hex; the five characters cut
        // off below are "data=".
        EXPECT_THAT(request.body, testing::MatchesRegex("data=[0-9A-F]+"));
        return request.target + AESEncryption::AesDecryptor_Hex(request.body.substr(5), Settings::Current().secretKey);
    };
    // Saving and loading put the game id before the player's id, as in 1368_a"b&c. The pay mark
    // sends the two apart, with the bare player id. Loading is the one request here that goes out
    // as plain form data.
    EXPECT_EQ(opened(asked[0]),
              R"(/api/game/save_data{"open_id":"1368_a\"b&c","key":"k","value":"v\\","game_id":"1368"})");
    EXPECT_EQ(asked[1].target + " " + asked[1].body, "/api/game/get_data open_id=1368_a%22b%26c&key=PlayerSaveData");
    EXPECT_EQ(opened(asked[2]),
              R"(/api/pay/updateUseStatus{"game_id":"1368","open_id":"a\"b&c","token":"t","is_use":true})");
}

TEST_F(ServerClientTest, ASaveFailsWhenRefusedAndIsNeverSentInTheClear) {
    // Each server is a temporary that lives until the end of its statement, and so outlasts the
    // request. A 200 whose text is not JSON counts as saved, while a code other than 0 or a status
    // of 500 does not, even if the body says 0.
    EXPECT_EQ(SaveTo(StubServer(200, R"({"code":"0"})")), true);
    EXPECT_EQ(SaveTo(StubServer(200, "ok")), true);
    EXPECT_EQ(SaveTo(StubServer(200, R"({"code":"2"})")), false);
    EXPECT_EQ(SaveTo(StubServer(500, R"({"code":"0"})")), false);

    // No cipher can be made from this key, so the save has to fail before anything is sent. It
    // comes last, since no later save here could succeed.
    GameStartConfigs::Instance().secretKey = "too short";
    const StubServer server;
    EXPECT_EQ(SaveTo(server), false);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace bellhop
