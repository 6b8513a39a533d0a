/*
 * Finds sprites by name through a map from sprite to atlas address, which InitRes reads from JSON.
 * LoadSprite looks the name up there, fetches the atlas through ResMgr if it is not cached yet and
 * takes the sprite from it. A name that the map lacks is loaded as a sprite of its own, and until
 * the map has arrived names go that way.
 */
#include "core/assets/AtlasMgr.h"

#include "core/assets/ResMgr.h"
#include "engine/platform/Json.h"

namespace bellhop {

void AtlasMgr::InitRes(Action callBack) {
    atlasConfig.clear();
    cacheAtlas.clear();
    // callBack runs after a failed load too, with the map left empty.
    ResMgr::Instance().LoadAssetAsync<TextAsset>(kMapAddress, {this, [this, callBack](Asset<TextAsset> file) {
                                                                   if (file) atlasConfig = ParseAtlasJson(*file);
                                                                   callBack();
                                                               }});
}

AtlasMgr::AtlasMap AtlasMgr::ParseAtlasJson(const TextAsset& file) {
    AtlasMap atlases;
    const Json map = Json::Parse(file.text).value_or(Json());
    // An atlas "a" whose "sp" lists "x" and "y" gives x to a and y to a. emplace keeps the first
    // atlas for a sprite that is listed twice.
    for (const Json& atlas : map["datas"].Items()) {
        for (const Json& sprite : atlas["sp"].Items()) atlases.emplace(sprite.AsString(), atlas["name"].AsString());
    }
    return atlases;
}

void AtlasMgr::LoadSprite(const std::string& name, Callback<const Sprite*> callBack) {
    if (name.empty()) return callBack(nullptr);
    const auto listed = atlasConfig.find(name);
    if (listed == atlasConfig.end()) {
        return ResMgr::Instance().LoadAssetAsync<Sprite>(name,
                                                         [callBack](Asset<Sprite> sprite) { callBack(sprite.get()); });
    }
    const std::string& address = listed->second;
    if (const auto cached = cacheAtlas.find(address); cached != cacheAtlas.end())
        return callBack(cached->second->GetSprite(name));
    ResMgr::Instance().LoadAssetAsync<Atlas>(address, {this, [this, name, address, callBack](Asset<Atlas> atlas) {
                                                           // Requests made while one atlas loads each get here;
                                                           // the first emplace stores it and later ones change
                                                           // nothing.
                                                           if (atlas) cacheAtlas.emplace(address, atlas);
                                                           callBack(atlas ? atlas->GetSprite(name) : nullptr);
                                                       }});
}

void AtlasMgr::UnLoadAtlas(std::string_view name) {
    if (name.empty()) cacheAtlas.clear();
}

}  // namespace bellhop
