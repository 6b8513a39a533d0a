// bellhop-fuzz: libFuzzer's way into each reader of outside input (docs/testing.md).
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/Game.h"
#include "core/assets/ResMgr.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/Settings.h"
#include "core/tables/TableParser.h"
#include "core/timers/TimeUtils.h"
#include "core/util/AESEncryption.h"
#include "engine/base/Parse.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "host/bridge/QEVSDKCallBack.h"
#include "liveevents/league/LeagueCompontent.h"
#include "offers/mail/MailData.h"
#include "server/GameDataApi.h"
#include "support/Frames.h"
#include "support/ScriptedHost.h"

namespace bellhop {
namespace {

// Chance would never get through the cipher, so the readers behind it also get the input encrypted.
std::string Encrypted(const std::string& input) {
    return AESEncryption::TryEncrypt(input, Settings::Current().secretKey).value();
}

void ReadReply(const std::string& input) {
    DataUtils::OnSyncEnd(true, input);
    MailServerData::Parse(input, kMailDataKey);
}

// The features load their keys once in a game. For each input to be a first start, what the last one left behind and
// loading would not replace goes first.
void ForgetLastStart() {
    LeagueCompontent& league = LeagueCompontent::Instance();
    league.ScoreRank.clear();
    league.MyRank = nullptr;
    league.OpenStatus = false;
    league.curConf = nullptr;
    league.curRankConf = nullptr;
}

const DateTime kStart = *DateTime::From(2026, 3, 2, 10);

// The game starts a day after the copy was made, as its stamp says, so that the daily features turn over and time has
// passed for what counts it. Without a stamp of this century it starts at kStart.
DateTime StartOf(std::string_view save) {
    constexpr int64_t kLastStamp = 4102444800;  // 2100-01-01
    const std::string stampEntry = Format("{};", DataUtils::kDataSaveTimeKey);
    const std::string_view first = save.substr(0, save.find('|'));
    const std::optional<int64_t> stamp =
        first.starts_with(stampEntry) ? TryParse<int64_t>(first.substr(stampEntry.size())) : std::nullopt;
    if (!stamp || *stamp < 0 || *stamp > kLastStamp) return kStart;
    return DateTime::FromUnixMilliseconds(*stamp * 1000).AddDays(1);
}

// The copy as the server's reply brings it; then every feature loads what was merged, and the copy is made again.
void ReadSave(const std::string& input) {
    Prefs::DeleteAll();
    ForgetLastStart();
    Clock::Simulate(StartOf(input));
    TimeUtils::Instance().InitTime();
    RunFrames(1);  // for the clock's answer
    const Json data = Json::MakeObject().Set("PlayerSaveData", input);
    DataUtils::OnSyncEnd(true, Json::MakeObject().Set("code", "0").Set("data", data).Dump());
    DataUtils::InitCompontentsData();
    DataUtils::GetUpLoadData(true);
}

void ReadMail(const std::string& input) {
    for (const std::string& payload : {input, Encrypted(input)}) {
        if (const auto statuses = MailStatusList::FromPayload(payload)) statuses->ToPayload();
        const auto mails = MailDataList::FromPayload(payload);
        if (mails && MailDataList::FromPayload(mails->ToPayload().value()).value().datas != mails->datas) std::abort();
    }
}

// A message's name, a blank, and its text.
void ReadHostMessage(const std::string& input) {
    const size_t blank = input.find(' ');
    QEVSDKCallBack::InitCallback().Receive(input.substr(0, blank), input.substr(blank + 1));
}

// Every cell as every kind of field.
void ReadTable(const std::string& input) {
    for (const std::vector<std::string>& row : TableParser::SplitCsv(input)) {
        for (const std::string& cell : row) {
            std::tuple<int, int64_t, float, bool, Vec2, std::optional<int>, std::vector<std::string>,
                       std::vector<std::vector<int>>, std::vector<Vec2>, OrderedMap<int, float>>
                fields;
            Cells cells("fuzz", std::vector(std::tuple_size_v<decltype(fields)>, cell));
            std::apply([&cells](auto&... each) { cells.Read(each...); }, fields);
        }
    }
}

// A record that the server has stored is read back as it was sent.
void ReadRequest(const std::string& input) {
    static GameDataApi api(":memory:", Settings::Current().secretKey);
    const Json sent = Json::Parse(input).value_or(Json());
    const std::string key = sent["key"].AsString(input);
    for (const std::string& data : {input, Encrypted(input)}) {
        const GameDataApi::Form form{{"data", data}, {"open_id", sent["open_id"].AsString(input)}, {"key", key}};
        const Json saved = api.SaveData(form);
        const Json read = api.GetData(form);
        for (const Json& reply : {saved, api.UpdateUseStatus(form), read}) {
            if (!Json::Parse(reply.Dump())) std::abort();
        }
        if (saved["code"] == Json("0") && read["data"][key] != sent["value"]) std::abort();
    }
}

// With the tables loaded and a player logged in, but without the start screen. Nothing listens on port 1.
void StartGame() {
    Clock::Simulate(kStart);
    Game::RegisterTypes();
    Settings::Current().secretKey = "0123456789abcdef";
    Settings::Current().apiUrl = "http://127.0.0.1:1";
    ScriptedHost::Install("7");
    Game::Start();
    Scene::FindByName("LoginActiveWin")->Destroy();
    TimeUtils::Instance().InitTime();
    ResMgr::Instance().InitStartRes();
    RunFrames(3);
    PlayerBaseData::Instance().OnLogined("p1");
    DataUtils::InitCompontentsData();
}

using Reader = void (*)(const std::string&);
Reader chosen = nullptr;

}  // namespace
}  // namespace bellhop

// libFuzzer leaves alone the arguments that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace bellhop;
    const std::map<std::string_view, Reader> readers{{"--save", ReadSave},   {"--reply", ReadReply},
                                                     {"--mail", ReadMail},   {"--host", ReadHostMessage},
                                                     {"--table", ReadTable}, {"--request", ReadRequest}};
    if (*argc < 2 || !readers.contains((*argv)[1])) {
        std::fputs("usage: bellhop-fuzz --save|--reply|--mail|--host|--table|--request [libFuzzer's options]\n",
                   stderr);
        std::exit(2);
    }
    chosen = readers.at((*argv)[1]);
    StartGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    bellhop::chosen(std::string(data, size));
    // What the input has set off gets its turn, and does not pile up.
    bellhop::RunFrames(1);
    static_cast<bellhop::ScriptedHost&>(bellhop::Host::Current()).TakeCalls();
    return 0;
}
