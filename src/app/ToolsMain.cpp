// bellhop-tools: the developer aids, a subcommand each.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "tools/Types.h"
#include "tools/aids/ActivationCodeUtils.h"
#include "tools/aids/TestRes.h"

namespace {

using namespace bellhop;

// Calls neither Game::Open nor Game::Configure, so --data-dir plays no part here.
int SimulateRanking() {
    Game::RegisterTypes();
    RegisterToolsTypes();
    GameWindow window("铃铛酒店 排行榜模拟", {1280, 720}, GameWindow::Kind::Visible);
    Game::Start(kRankingScene);
    window.Run(Renderer::DrawFrame);
    return 0;
}

int TimeAssets(const std::string& csvPath) {
    // Checked first, so that a missing map ends in an error before InitRes starts.
    const Asset<TextAsset> map = TextAsset::Read(AtlasMgr::kMapAddress);
    if (!map) throw std::runtime_error("there is no atlas map in " + Desktop::ContentDir());
    // Engine::Quit is handed over as the callback that ends the loop below, and frames run until
    // then.
    TestRes::InitRes(Engine::Quit);
    while (!Engine::IsQuitting()) Engine::RunFrame(1.0f / Time::kFrameRate);
    std::printf("The atlas map lists %zu sprites.\n", TestRes::ConvertJson(*map).size());
    if (csvPath.empty()) return 0;

    const std::optional<std::string> csv = Files::Read(csvPath);
    if (!csv) throw std::runtime_error("cannot read " + csvPath);
    for (const AtlasConf& row : TestRes::ConvertCSV({.text = *csv}))
        std::printf("%s\t%s\n", row.name.c_str(), row.dep.c_str());
    return 0;
}

// ExportToExcel answers with advice when it fails and with an empty text when it worked; the
// advice becomes the error message, with exit code 1.
int MakeCodes(const std::string& dataDir) {
    const std::string advice = ActivationCodeUtils::ExportToExcel(dataDir);
    if (!advice.empty()) throw std::runtime_error(advice);
    std::puts(ActivationCodeUtils::FilePath(dataDir).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Bellhop's developer aids.");
    std::string dataDir, csvPath;
    AddCommonOptions(app, dataDir);
    // Exactly one subcommand is required. Subcommands take over the fallthrough setting when they
    // are added, so it is set first; with it, --data-dir also works after a subcommand's name.
    app.require_subcommand(1)->fallthrough();
    const CLI::App* ranking = app.add_subcommand("ranking", "Simulate a ranking board with random rivals, in a window");
    CLI::App* assets = app.add_subcommand("assets", "Time the loading of the atlas map and the tables");
    assets->add_option("--csv", csvPath, "Also read this atlas table, and print its rows");
    app.add_subcommand("codes", "Write 10,000 random codes to a spreadsheet beside the data folder, and open it");
    CLI11_PARSE(app, argc, argv);

    return ReportFailure([&] {
        // A subcommand counts as true once it was given. One is required, so the last case can be
        // no other than codes.
        return *ranking ? SimulateRanking() : *assets ? TimeAssets(csvPath) : MakeCodes(dataDir);
    });
}
