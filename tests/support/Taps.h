#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

// Lets the window finish opening, taps its child through the real input path, and lets a close finish.
void TapInWindow(std::string_view window, std::string_view path);
// Every text that the window shows.
std::vector<std::string> TextsInWindow(std::string_view window);

}  // namespace bellhop
