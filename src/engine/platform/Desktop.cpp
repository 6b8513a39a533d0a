/*
 * Reaches the desktop through SDL's clipboard, the XDG folders and xdg-open. A copy of the
 * clipboard inside the process serves while SDL's video is not running.
 */
#include "engine/platform/Desktop.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <SDL.h>
#include <spawn.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace bellhop::Desktop {
namespace {

std::string ownClipboard;

}  // namespace

void SetClipboard(std::string_view text) {
    ownClipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(ownClipboard.c_str());
}

std::string Clipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard;
    // SDL hands over a copy that the caller must free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void OpenFile(const std::string& path) {
    std::string program = "xdg-open";
    std::string file = std::filesystem::absolute(path);  // and so never an option
    char* const arguments[] = {program.data(), file.data(), nullptr};
    // Only a failure to start is seen here; how the program ends is not looked at.
    if (posix_spawnp(nullptr, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        Log::Warning("{} cannot be opened without {}", file, program);
}

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return std::string(dataHome) + "/bellhop";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/bellhop";
}

std::string ContentDir() {
    // /usr/bin/bellhop gives /usr/share/games/bellhop: the first parent drops the program, the
    // second its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "games" / "bellhop";
}

}  // namespace bellhop::Desktop
