#pragma once

#include <string_view>

// The game's log. Ordinary lines and warnings appear only in a debug build; errors always do.
namespace bellhop::VLogger {

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace bellhop::VLogger
