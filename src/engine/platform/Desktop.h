#pragma once

#include <string>
#include <string_view>

// What the game asks of the desktop around it.
namespace bellhop::Desktop {

// Without a window the clipboard is this process's own.
void SetClipboard(std::string_view text);
std::string Clipboard();

// In the application that the user has for its kind, without waiting for it. A failure is logged.
void OpenFile(const std::string& path);

// $XDG_DATA_HOME/bellhop.
std::string DefaultDataDir();
// The baked content: share/games/bellhop beside the folder of the running program.
std::string ContentDir();

}  // namespace bellhop::Desktop
