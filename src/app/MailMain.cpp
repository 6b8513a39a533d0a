// bellhop-mail: the mail back office. It leaves the saved keys alone, so it may run beside the game.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "tools/Types.h"

int main(int argc, char** argv) {
    using namespace bellhop;
    CLI::App app("Bellhop's mail back office, for operators: it can grant any purchase. See docs/operating.md.");
    std::string dataDir;
    AddCommonOptions(app, dataDir);
    CLI11_PARSE(app, argc, argv);

    return ReportFailure([&] {
        Game::Configure(dataDir);
        Game::RegisterTypes();
        RegisterToolsTypes();
        GameWindow window("铃铛酒店 邮件后台", {1280, 720}, GameWindow::Kind::Visible);
        Game::Start(kMailScene);
        window.Run(Renderer::DrawFrame);
        return 0;
    });
}
