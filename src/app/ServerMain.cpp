// bellhop-server: the game-data server alone. It takes its key from settings.json in its data folder.
#include <csignal>
#include <cstdio>

#include "app/Options.h"
#include "core/startup/Settings.h"
#include "engine/base/Parse.h"
#include "server/GameDataServer.h"

namespace {

using namespace bellhop;

// Splits at the last colon, so that an IPv6 address keeps its own: [::1]:8750 gives the host ::1
// and the port 8750. The options stay as they were when it throws.
void TakeAddress(const std::string& address, GameDataServer::Options& options) {
    const size_t colon = address.rfind(':');
    // A missing colon and a port that is not a number both become -1, so that one range check
    // refuses them.
    const int port = colon == std::string::npos ? -1 : TryParse<int>(address.substr(colon + 1)).value_or(-1);
    if (colon == 0 || port < 0 || port > 65535) throw std::runtime_error("--listen needs HOST:PORT, not " + address);
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
    options.port = port;
}

}  // namespace

int main(int argc, char** argv) {
    GameDataServer::Options options;
    std::string address = "127.0.0.1:8750";
    CLI::App app(
        "Bellhop's game-data server. It has no login: whoever reaches it can read any save by its player key.");
    AddCommonOptions(app, options.dataDir);
    app.add_option("--listen", address, "HOST:PORT; port 0 takes any free one")->capture_default_str();
    CLI::Option* certificate = app.add_option("--cert", options.certificateFile, "PEM certificate, for HTTPS");
    app.add_option("--key", options.privateKeyFile, "Its PEM private key")->needs(certificate);
    // Each needs the other, so one given alone is refused while parsing.
    certificate->needs("--key");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of the thread that starts it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return ReportFailure([&] {
        TakeAddress(address, options);
        options.secretKey = Settings::Load(options.dataDir).secretKey;
        const GameDataServer server(options);
        std::printf("Listening on %s\n", server.Url().c_str());
        // Into a pipe the line would stay in the buffer, and a program that waits for it, as
        // bench/Server.cpp does, would hang.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    });
}
