/*
 * Runs a real server on a temporary folder and talks to it over HTTP. Saves are sent as encrypted
 * JSON in a form field, and each answer carries a code, which is mostly what the tests compare.
 * Reading a value back afterwards shows whether a request changed the stored data. The server can
 * be replaced within a test, which is how a restart and a change to HTTPS are played.
 */
#include <gmock/gmock.h>

#include "core/util/AESEncryption.h"
#include "engine/base/Format.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Database.h"
#include "engine/platform/Json.h"
#include "server/GameDataServer.h"
#include "support/StubServer.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

using testing::HasSubstr;

// Sixteen characters make an AES-128 key. Server and tests must use the same one.
constexpr const char* kKey = "0123456789abcdef";

std::string Sealed(const std::string& json, std::string_view key = kKey) {
    return *AESEncryption::TryEncrypt(json, key);
}

std::string Record(const std::string& openId, const std::string& key, const Json& value) {
    return Json::MakeObject().Set("open_id", openId).Set("key", key).Set("value", value).Set("game_id", "1").Dump();
}

struct GameDataServerTest : testing::Test {
    Http::Response Post(const std::string& path, const Http::Pairs& form) {
        return Exchange(Http::Request::PostForm(server->Url() + path, form));
    }
    // An answer that is not JSON, or has no code, gives "none", which matches no expected code.
    static std::string CodeOf(const Http::Response& response) {
        return Json::Parse(response.body).value_or(Json())["code"].AsString("none");
    }
    Http::Response Save(const std::string& data) { return Post("/api/game/save_data", {{"data", data}}); }
    // A key that was never saved must come back as an empty text. "absent" would mean that the
    // server left it out of the answer.
    std::string Read(const std::string& openId, const std::string& key) {
        const Http::Response response = Post("/api/game/get_data", {{"open_id", openId}, {"key", key}});
        EXPECT_EQ(CodeOf(response), "0");
        return Json::Parse(response.body).value_or(Json())["data"][key].AsString("absent");
    }

    // Declared before the server, so it is destroyed after it and the folder outlasts its user.
    TempDir folder;
    std::optional<GameDataServer> server{GameDataServer::Options{folder.Path(), kKey}};
};

TEST_F(GameDataServerTest, KeepsEachPlayersTextsAcrossARestart) {
    // Quotes and SQL would break a query put together from text, and &=+% a form that is not
    // escaped.
    const std::string player = "1_o'); DROP TABLE records; -- &=+%";
    const std::string value = "铃\"\\\n" + std::string(100'000, 'x');
    EXPECT_EQ(Read(player, "save"), "");
    EXPECT_EQ(CodeOf(Save(Sealed(Record(player, "save", "old")))), "0");
    EXPECT_EQ(CodeOf(Save(Sealed(Record(player, "save", value)))), "0");

    // emplace destroys the old server before it builds the new one, so the two never hold the
    // folder together.
    server.emplace(GameDataServer::Options{folder.Path(), kKey});
    EXPECT_EQ(Read(player, "save"), value);
    EXPECT_EQ(Read(player, "mail"), "");
    EXPECT_EQ(Read("1_other", "save"), "");
}

TEST_F(GameDataServerTest, UnderstandsARecordEncryptedByOpenSsl) {
    // printf '{"open_id":"1_a","key":"k","value":"v","game_id":"1"}' | openssl enc -aes-128-ecb -K HEXKEY | xxd -p
    EXPECT_EQ(CodeOf(Save("624648daafd19a6126a77fbd7e92384df99e39b958f97756d9efde20803e9fe4"
                          "841df040d728e264fa9461f4a93e40e91af5615dae0a4350b4eaad1ab10ab2f2")),
              "0");
    EXPECT_EQ(Read("1_a", "k"), "v");
}

TEST_F(GameDataServerTest, RefusesBadRequestsAndChangesNothing) {
    Save(Sealed(Record("1_a", "k", "kept")));
    // Code 1 stands for a missing field, 2 for data that cannot be decrypted or parsed, 3 for a
    // record whose fields are missing, empty or of the wrong type, and 4 for one that is too
    // large.
    const std::pair<std::string, std::string> cases[] = {
        {"", "1"},
        {"not hex", "2"},
        {Record("1_a", "k", "plain"), "2"},
        {Sealed(Record("1_a", "k", "wrong key"), "fedcba9876543210"), "2"},
        {Sealed("{\"open_id\":"), "2"},
        {Sealed(R"({"open_id":"1_a","key":"k","game_id":"1"})"), "3"},
        {Sealed(Record("1_a", "k", 5)), "3"},
        {Sealed(Record("", "k", "nobody's")), "3"},
        {Sealed(Record("1_a", "k", std::string(600'000, 'x'))), "4"}};
    // The text is cut because one case is over a megabyte long and would flood a failure message.
    for (const auto& [data, code] : cases) EXPECT_EQ(CodeOf(Save(data)), code) << data.substr(0, 80);
    EXPECT_EQ(CodeOf(Post("/api/game/get_data", {{"open_id", "1_a"}})), "1");
    EXPECT_EQ(Read("1_a", "k"), "kept");
}

TEST_F(GameDataServerTest, AStorageFailureIsNeverAnEmptySave) {
    // A second connection removes the table under the running server. An empty text is the normal
    // answer for a player without a save, so a failure has to look different: status 500.
    Database(folder / "server.db").Run("DROP TABLE records");
    EXPECT_EQ(Post("/api/game/get_data", {{"open_id", "1_a"}, {"key", "k"}}).status, 500);
    EXPECT_EQ(Save(Sealed(Record("1_a", "k", "v"))).status, 500);
}

TEST_F(GameDataServerTest, SavesThatComeTogetherAllLand) {
    constexpr int kPlayers = 60;
    int accepted = 0;
    for (int i = 0; i < kPlayers; ++i) {
        // Each request is sent without waiting for the one before, so the saves can overlap. Every
        // player has a value of its own, so a lost or swapped write shows when it is read back.
        const std::string data = Sealed(Record(Format("1_{}", i), "k", std::to_string(i)));
        Http::Send(Http::Request::PostForm(server->Url() + "/api/game/save_data", {{"data", data}}),
                   [&accepted](const Http::Response& response) { accepted += CodeOf(response) == "0"; });
    }
    Http::Await();
    Http::Pump();
    EXPECT_EQ(accepted, kPlayers);
    for (int i = 0; i < kPlayers; ++i) EXPECT_EQ(Read(Format("1_{}", i), "k"), std::to_string(i));
}

TEST_F(GameDataServerTest, MarksOrdersAndTellsTheTime) {
    const auto mark = [this](const std::string& used) {
        const std::string record = R"({"game_id":"1","open_id":"a","token":"t","is_use":)" + used + "}";
        return CodeOf(Post("/api/pay/updateUseStatus", {{"data", Sealed(record)}}));
    };
    EXPECT_EQ(mark("true"), "0");
    // The mark must be a JSON boolean; a text is refused like any other wrong type.
    EXPECT_EQ(mark("\"yes\""), "3");

    // The Date header follows the simulated clock: 784,111,777 seconds after the epoch is the
    // moment expected below.
    Clock::Simulate(DateTime::FromUnixMilliseconds(784'111'777'000));
    EXPECT_EQ(Exchange(Http::Request::Get(server->Url())).Header("Date"), "Sun, 06 Nov 1994 08:49:37 GMT");
}

TEST_F(GameDataServerTest, WillNotShareItsPortNorStartWithoutItsCertificate) {
    // Looks for the last colon, because the scheme has one too.
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    EXPECT_THROW(GameDataServer({.dataDir = folder.Path(), .port = port}), std::runtime_error);
    // Without its certificate files the server must fail to start and not fall back to plain HTTP.
    EXPECT_THROW(GameDataServer({.dataDir = folder.Path(), .certificateFile = "no.pem", .privateKeyFile = "no.key"}),
                 std::runtime_error);
}

TEST_F(GameDataServerTest, TheClientRefusesASelfSignedCertificate) {
    // The certificate names the address it is used for, so that the refusal comes from its being
    // self-signed and not from a wrong name.
    const std::string make = Format(
        "cd '{}' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 2>/dev/null",
        folder.Path());
    ASSERT_EQ(std::system(make.c_str()), 0);
    server.emplace(GameDataServer::Options{
        .dataDir = folder.Path(), .certificateFile = folder / "cert.pem", .privateKeyFile = folder / "key.pem"});
    EXPECT_THAT(Exchange(Http::Request::Get(server->Url())).error, HasSubstr("certificate"));
}

}  // namespace
}  // namespace bellhop
