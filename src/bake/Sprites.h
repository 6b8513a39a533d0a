#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bellhop::bake {

struct BakedSprite {
    Element entry;  // its line of the index
    std::string atlas;
    std::string cachedPack;
};

// Bakes every .svg and .compose file into a pack of pixels, and answers the sprites by name.
std::map<std::string, BakedSprite> BakeSprites(const std::vector<Source>& sources, const Output& output);

// The text of AtlasDatas.json.
std::string AtlasMap(const std::map<std::string, BakedSprite>& sprites);

}  // namespace bellhop::bake
