// bellhop: the game.
#include "app/Game.h"
#include "app/Options.h"
#include "engine/audio/Audio.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"

int main(int argc, char** argv) {
    using namespace bellhop;
    CLI::App app("Bellhop (铃铛酒店), a hotel time-management game.");
    std::string dataDir;
    AddCommonOptions(app, dataDir);
    CLI11_PARSE(app, argc, argv);

    return ReportFailure([&] {
        // A false answer does not end the run: the window still opens and the start scene still
        // runs, so that the player can read what is wrong. The exit code alone carries the
        // failure, as 1.
        const bool opened = Game::Open(dataDir);
        Game::RegisterTypes();
        GameWindow window("铃铛酒店", {1280, 720}, GameWindow::Kind::Visible);
        OpenAudioDevice();
        Game::Start();
        window.Run(Renderer::DrawFrame);
        return opened ? 0 : 1;
    });
}
