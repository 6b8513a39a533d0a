#pragma once

#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/platform/Desktop.h"
#include "engine/platform/Engine.h"

// What every program's main has in common.
namespace bellhop {

inline void AddCommonOptions(CLI::App& app, std::string& dataDir) {
    dataDir = Desktop::DefaultDataDir();
    app.set_version_flag("--version", std::string(Engine::Version()));
    app.add_option("--data-dir", dataDir, "Where the settings and the saved data live")->capture_default_str();
}

// The program's exit code, or 1 with a message when it throws.
template <class Program>
int ReportFailure(const Program& program) {
    try {
        return program();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}  // namespace bellhop
