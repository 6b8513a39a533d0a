#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

class Object;

// Through the real input path; then half a second passes.
void Tap(const Object& target);
// Lets the window finish opening first.
void TapInWindow(std::string_view window, std::string_view path);
// Opens it with no data and lets it finish opening; the root of its template.
Object& OpenWindow(std::string_view window);
// Every text that the window shows.
std::vector<std::string> TextsInWindow(std::string_view window);

}  // namespace bellhop
