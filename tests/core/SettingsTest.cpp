/*
 * Checks that loading settings.json completes a valid file with a lasting secret key and refuses a
 * faulty one with an error that names the culprit. Each case works in a temporary folder of its
 * own.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/startup/Settings.h"
#include "engine/base/Files.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

TEST(SettingsTest, TheFirstRunAddsAPrivateKeyAndKeepsTheRest) {
    const TempDir folder;
    Files::Write(folder / "settings.json", R"({"gameId": 7})");
    const Settings first = Settings::Load(folder.Path());
    const Settings second = Settings::Load(folder.Path());
    EXPECT_EQ(first.secretKey.size(), 16u);
    EXPECT_EQ(second.secretKey, first.secretKey);
    // A second folder must get another key, which rules out a constant one.
    EXPECT_NE(Settings::Load(TempDir().Path()).secretKey, first.secretKey);
    EXPECT_EQ(second.gameId, 7);
    // The file now holds a secret, so only its owner may read or write it.
    EXPECT_EQ(std::filesystem::status(folder / "settings.json").permissions(), std::filesystem::perms(0600));
}

TEST(SettingsTest, AMistakeIsNamedAndTheFileLeftAlone) {
    // 4294967297 is 2^32 + 1 and would wrap to 1 in a 32-bit integer, so it must be refused and
    // not cut down.
    const std::pair<std::string, std::string> cases[] = {{R"({"gameID": 7})", "gameID"},
                                                         {R"({"gameId": "7"})", "gameId"},
                                                         {R"({"gameId": 4294967297})", "gameId"},
                                                         {R"({"envVersion": "beta"})", "envVersion"},
                                                         {R"({"apiUrl": "file:///etc"})", "apiUrl"},
                                                         {R"({"secretKey": "short"})", "secretKey"},
                                                         {"{", "settings.json"}};
    for (const auto& [text, name] : cases) {
        const TempDir folder;
        Files::Write(folder / "settings.json", text);
        EXPECT_THAT([&] { Settings::Load(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
        // The key is not added either when loading fails.
        EXPECT_EQ(Files::Read(folder / "settings.json"), text);
    }
}

}  // namespace
}  // namespace bellhop
