#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"

namespace bellhop::bake {

struct BakedSound {
    std::string fileName;  // "popup.wav", "lobby.mp3"
    std::string source;
    std::string cachedFile;
    float seconds = 0;
};

// Plays every tune of the .abc files into an effect or, when it is marked as a loop, a piece of music.
std::vector<BakedSound> BakeSounds(const std::vector<Source>& sources, const Output& output);

}  // namespace bellhop::bake
