/*
 * Sends messages to the engine log: ordinary ones, stamped with the clock's milliseconds, and
 * warnings only while the start configs report the editor, errors in every case.
 */
#include "core/util/VLogger.h"

#include "core/startup/GameStartConfigs.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"

namespace bellhop::VLogger {
namespace {

// Exists is asked first, so that nothing reaches for the configs before they are there.
bool IsVerbose() {
    return GameStartConfigs::Exists() && GameStartConfigs::Instance().IsEditor();
}

}  // namespace

void Log(std::string_view message) {
    if (IsVerbose()) bellhop::Log::Info("[<color=yellow>{0}</color>]:{1}", Clock::Now().Milliseconds(), message);
}

void LogWarning(std::string_view message) {
    if (IsVerbose()) bellhop::Log::Write(bellhop::Log::Level::Warning, message);
}

void LogError(std::string_view message) {
    bellhop::Log::Write(bellhop::Log::Level::Error, message);
}

}  // namespace bellhop::VLogger
