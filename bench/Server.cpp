// Sixteen clients save 8 KB records as fast as bellhop-server takes them, until it is killed in full flow. Exits with 1
// below 1,000 saves a second, or when a save that was confirmed is not in the database afterwards.
#include <cstdio>
#include <future>

#include <httplib.h>

#include "core/startup/Settings.h"
#include "core/util/AESEncryption.h"
#include "engine/base/Format.h"
#include "engine/platform/Json.h"
#include "server/RecordStore.h"
#include "support/TempDir.h"

namespace bellhop {
namespace {

constexpr int kClients = 16;
constexpr int kSeconds = 5;
constexpr int kGoalPerSecond = 1000;

// Every save has a key of its own, so that no later one can hide its loss.
std::string KeyOf(int save) {
    return Format("save{}", save);
}

std::string ValueOf(int save) {
    return Format("{:x<8192}", save);
}

// Answers how many saves were confirmed.
int SaveUntilRefused(const std::string& url, const std::string& secretKey, const std::string& player) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    for (int save = 0;; ++save) {
        const Json record = Json::MakeObject()
                                .Set("open_id", player)
                                .Set("key", KeyOf(save))
                                .Set("value", ValueOf(save))
                                .Set("game_id", "1");
        const auto reply =
            client.Post("/api/game/save_data", "data=" + *AESEncryption::TryEncrypt(record.Dump(), secretKey),
                        "application/x-www-form-urlencoded");
        if (!reply || Json::Parse(reply->body).value_or(Json())["code"].AsString() != "0") return save;
    }
}

bool Measure() {
    const TempDir folder;
    const std::string secretKey = Settings::Load(folder.Path()).secretKey;
    const std::string command =
        Format("echo $$; exec '{}' --data-dir '{}' --listen 127.0.0.1:0", SERVER_PROGRAM, folder.Path());
    FILE* output = popen(command.c_str(), "r");
    int server = 0;
    char url[100];
    if (!output || std::fscanf(output, "%d Listening on %99s", &server, url) != 2) return false;

    std::vector<std::future<int>> clients;
    clients.reserve(kClients);
    for (int i = 0; i < kClients; ++i)
        clients.push_back(
            std::async(std::launch::async, SaveUntilRefused, std::string(url), secretKey, Format("1_{}", i)));
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    kill(server, SIGKILL);
    pclose(output);

    RecordStore store(folder / "server.db");
    int confirmed = 0;
    int lost = 0;
    for (int i = 0; i < kClients; ++i) {
        for (int save = clients[i].get(); save-- > 0; ++confirmed)
            lost += store.Read(Format("1_{}", i), KeyOf(save)) != ValueOf(save);
    }
    std::printf("%d committed saves a second; %d of %d lost after the kill\n", confirmed / kSeconds, lost, confirmed);
    return confirmed / kSeconds >= kGoalPerSecond && lost == 0;
}

}  // namespace
}  // namespace bellhop

int main() {
    signal(SIGPIPE, SIG_IGN);
    return bellhop::Measure() ? 0 : 1;
}
