// The build runs this to bake the assets.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bake/Bake.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: bellhop-bake ASSETS OUTPUT CACHE\n$BELLHOP_BAKE_CACHE takes the place of CACHE.\n", stderr);
        return 2;
    }
    const char* sharedCache = std::getenv("BELLHOP_BAKE_CACHE");
    try {
        bellhop::bake::Bake(argv[1], argv[2], sharedCache ? sharedCache : argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

// Fontconfig, which finds the fonts for lettering in pictures, keeps its configuration until the process ends.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this name
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
