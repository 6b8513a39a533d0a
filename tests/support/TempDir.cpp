/*
 * Makes a uniquely owned folder and removes it with its contents, ignoring failures.
 */
#include "support/TempDir.h"

#include <filesystem>

#include "engine/base/Files.h"

namespace bellhop {

TempDir::TempDir() : path(Files::MakeTempFolder("bellhop-")) {}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace bellhop
