/*
 * Writes each line to standard error behind the label of its level, and counts the error lines
 * atomically.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>

namespace bellhop::Log {
namespace {
std::atomic<int> errorCount = 0;
}

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match the enum.
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (level == Level::Error) ++errorCount;
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
}

int ErrorCount() {
    return errorCount;
}

}  // namespace bellhop::Log
