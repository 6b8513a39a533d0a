#pragma once

#include <map>

#include "core/Singleton.h"
#include "engine/assets/Assets.h"

namespace bellhop {

// Holds the text of every table from start-up until its table takes it.
class ConfigsMgr final : public Singleton<ConfigsMgr> {
public:
    void InitConfigs(Action done);
    bool IsLoaded() const { return loaded; }
    // Each text is handed out once.
    Asset<TextAsset> GetTextAsset(std::string_view name);

private:
    std::map<std::string, Asset<TextAsset>, std::less<>> configsCache;
    bool loaded = false;
};

}  // namespace bellhop
