/*
 * Reads settings.json into a Settings through a table from names to members, and refuses the whole
 * file at the first value that does not fit. Load starts from the defaults in the struct,
 * overwrites what the file names, fills in the mail games that depend on other settings, and then
 * checks the fixed choices and addresses. Only after that may it write the file, when the secret
 * key is absent.
 */
#include "core/startup/Settings.h"

#include <filesystem>
#include <map>
#include <variant>

#include "core/startup/GameStartConfigs.h"
#include "core/util/VUtils.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Json.h"

namespace bellhop {
namespace {

// Each answers what the value should have been, or nothing when it was taken.
const char* Assign(const Json& value, bool& member) {
    member = value.AsBool();
    return value.IsBool() ? nullptr : "true or false";
}

const char* Assign(const Json& value, int& member) {
    member = value.AsInt();
    // The comparison catches a number too large for int: 2147483648 cannot equal the int that
    // AsInt gave, so it is refused.
    return value.IsInt() && member == value.AsInt64() ? nullptr : "a whole number";
}

const char* Assign(const Json& value, std::string& member) {
    member = value.AsString();
    return value.IsString() ? nullptr : "a text";
}

const char* Assign(const Json& value, std::vector<MailGame>& member) {
    constexpr const char* kWanted = "a list of texts NAME-GAMEID-CHANNELID";
    for (const Json& entry : value.Items()) {
        // The parts are views into this text, so it must outlive them.
        const std::string text = entry.AsString();
        const std::vector<std::string_view> parts = Split(text, '-');
        MailGame& game = member.emplace_back();
        // "Inn-1001-7" passes, but a name with a hyphen of its own gives four parts and is
        // refused.
        if (parts.size() != 3 || !ParseValue(parts[1], game.gameId) || !ParseValue(parts[2], game.channelId))
            return kWanted;
        game.name = parts[0];
    }
    return value.IsArray() && !member.empty() ? nullptr : kWanted;
}

bool IsUrlOrEmpty(const std::string& text) {
    return text.empty() || text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace

Settings& Settings::Current() {
    // GameStartConfigs copies this object when it is constructed, so the settings must be in place
    // before its first use.
    static Immortal<Settings> current;
    return *current;
}

Settings Settings::Load(const std::string& dataDir) {
    const std::string path = dataDir + "/settings.json";
    std::error_code ignored;
    const bool present = std::filesystem::exists(path, ignored);
    // A missing file counts as an empty object and gives the defaults. One that is there but
    // cannot be read becomes empty text, which is not JSON, so it is refused rather than written
    // over.
    std::optional<Json> file = Json::Parse(present ? Files::Read(path).value_or("") : "{}");
    if (!file || !file->IsObject()) throw std::runtime_error(path + " cannot be read as one JSON object");
    const auto expect = [&path](bool good, std::string_view name, std::string_view wanted) {
        if (!good) throw std::runtime_error(Format("{}: \"{}\" must be {}", path, name, wanted));
    };

    Settings s;
    const std::map<std::string_view, std::variant<bool*, int*, std::string*, std::vector<MailGame>*>> members{
        {"platform", &s.platform},
        {"envVersion", &s.envVersion},
        {"wxapp_expt_test", &s.wxapp_expt_test},
        {"gameId", &s.gameId},
        {"appId", &s.appId},
        {"appSecret", &s.appSecret},
        {"channelId", &s.channelId},
        {"showAgreement", &s.showAgreement},
        {"rewardAdId", &s.rewardAdId},
        {"androidPaySwitch", &s.androidPaySwitch},
        {"iosPaySwitch", &s.iosPaySwitch},
        {"payIosMethod", &s.payIosMethod},
        {"payAppId", &s.payAppId},
        {"payIosAppletsId", &s.payIosAppletsId},
        {"ttToken", &s.ttToken},
        {"ttUrl", &s.ttUrl},
        {"apiUrl", &s.apiUrl},
        {"clockUrl", &s.clockUrl},
        {"secretKey", &s.secretKey},
        {"mailAccount", &s.mailAccount},
        {"mailGames", &s.mailGames},
        {"communityContact", &s.communityContact}};
    for (const std::string& name : file->Keys()) {
        const auto member = members.find(name);
        if (member == members.end()) throw std::runtime_error(Format("{}: there is no setting \"{}\"", path, name));
        // The pointer type held for the name picks the Assign overload, so a new setting of a
        // known type needs just its member and its row in the table.
        const char* wanted = std::visit([&](auto* target) { return Assign((*file)[name], *target); }, member->second);
        // A null here means success; it is replaced because a string_view must not be made from
        // null.
        expect(!wanted, name, wanted ? wanted : "");
    }

    // This follows the loop, since both entries take ids that the file may have changed. The
    // second name ends in the text that IsTest looks for.
    if (s.mailGames.empty())
        s.mailGames = {{"铃铛酒店", s.gameId, s.channelId}, {"铃铛酒店测试", s.gameId, s.channelId}};

    using namespace GamePlatform;
    using namespace GameEnvVersion;
    expect(Contains(std::array{andorid, ios, windows, editor, devtools}, s.platform), "platform",
           "android, ios, windows, editor or devtools");
    expect(Contains(std::array{develop, trial, release}, s.envVersion), "envVersion", "develop, trial or release");
    expect(IsUrlOrEmpty(s.apiUrl), "apiUrl", "an http:// or https:// address");
    expect(IsUrlOrEmpty(s.clockUrl), "clockUrl", "an http:// or https:// address");
    if (!file->Has("secretKey")) {
        s.secretKey = Crypto::RandomText(Crypto::kAesKeyLength);
        // The whole object is written, so the file keeps its other members and the next run can
        // read the same key.
        Files::Write(path, file->Set("secretKey", s.secretKey).Dump(2) + "\n", Files::Access::Private);
    }
    // The size counts bytes, so 16 characters beyond ASCII would be too long.
    expect(s.secretKey.size() == Crypto::kAesKeyLength, "secretKey", "16 ASCII characters");
    return s;
}

}  // namespace bellhop
