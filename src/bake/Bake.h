#pragma once

#include <string>

namespace bellhop::bake {

// Turns the assets folder into what the game loads: index.xml, files/ and pixels/. A mistake in a source throws a
// ContentError.
void Bake(const std::string& assetsDir, const std::string& outputDir, const std::string& cacheDir);

}  // namespace bellhop::bake
