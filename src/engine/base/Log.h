#pragma once

#include <string_view>

#include "engine/base/Format.h"

// The log: lines of three levels on standard error. Safe to use from any thread.
namespace bellhop::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// How many error lines this process has written. Tests and the play driver watch it.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace bellhop::Log
