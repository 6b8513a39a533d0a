#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace bellhop {

TempDir::TempDir() : path(std::filesystem::temp_directory_path() / "bellhop-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace bellhop
