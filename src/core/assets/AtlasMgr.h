#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/assets/Assets.h"

namespace bellhop {

// Sprites by address. One whose atlas is already loaded comes inside the call; any other on a later frame.
class AtlasMgr final : public Singleton<AtlasMgr> {
public:
    // From each sprite to the address of its atlas.
    using AtlasMap = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* kMapAddress = "Assets/JsonDatas/AtlasDatas.json";

    static AtlasMap ParseAtlasJson(const TextAsset& file);
    // Reads the map from sprites to atlases.
    void InitRes(Action callBack = nullptr);
    // Null for an empty or unknown name.
    void LoadSprite(const std::string& name, Callback<const Sprite*> callBack);
    // Only the empty name does anything: it forgets every atlas.
    void UnLoadAtlas(std::string_view name);

private:
    AtlasMap atlasConfig;
    std::map<std::string, Asset<Atlas>> cacheAtlas;
};

}  // namespace bellhop
