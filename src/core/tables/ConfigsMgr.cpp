/*
 * Loads the assets labelled "config" into a map by name and then gives each text away, so that the
 * map lets go of it.
 */
#include "core/tables/ConfigsMgr.h"

#include "core/assets/ResMgr.h"

namespace bellhop {

void ConfigsMgr::InitConfigs(Action done) {
    ResMgr::Instance().LoadAssetWithLabel("config",
                                          {this, [this](Asset<TextAsset> text) { configsCache[text->name] = text; }},
                                          {this, [this, done] { loaded = true, done(); }});
}

Asset<TextAsset> ConfigsMgr::GetTextAsset(std::string_view name) {
    const auto found = configsCache.find(name);
    // Taking the entry out makes a second request for the same name answer null, just like an
    // unknown name.
    return found != configsCache.end() ? configsCache.extract(found).mapped() : nullptr;
}

}  // namespace bellhop
