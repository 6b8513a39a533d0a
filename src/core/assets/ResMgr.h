#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Assets.h"

namespace bellhop {

// The game's one way to its assets. It merges requests for an address that is already loading, and keeps a pool of
// parked instances. A pooled instance comes back inside the call, as it was left; anything else on a later frame, or
// null when it fails.
class ResMgr final : public Singleton<ResMgr> {
public:
    // The atlas map, the guide list and the tables. "OnResInited" follows the last.
    void InitStartRes();

    template <class T>
    void LoadAssetAsync(const std::string& path, std::type_identity_t<Callback<Asset<T>>> callback) {
        static Immortal<std::map<std::string, std::vector<Callback<Asset<T>>>>> waiting;
        auto& callbacks = (*waiting)[path];
        callbacks.push_back(std::move(callback));
        if (callbacks.size() > 1) return;
        Assets::Load<T>(path, [path](Asset<T> asset) {
            const auto served = waiting->extract(path);
            for (const auto& each : served.mapped()) each(asset);
        });
    }
    void LoadAssetWithLabel(std::string_view label, Callback<Asset<TextAsset>> each, Action onAllBack);
    template <class T>
    void UnLoadAsset(Asset<T>& asset) {
        asset.reset();
    }

    // The instance is named after `path`. A pooled one that is given no parent stays under the pool's object.
    void InstantiateAsync(std::string_view path, Callback<Object*> callBack, Object* parent = nullptr,
                          bool instantiateInWorldSpace = false, bool active = true);
    // Both ignore null.
    void RecycleObj(Object* instance);
    void UnLoadInstance(Object* instance);
    void ReleaseAllCache();

    // A scene is a template at the top of the tree. `callback` hears only of success.
    void LoadSceneAsync(std::string_view path, Callback<Object*> callback, bool activateOnLoad = true);

private:
    std::map<std::string, std::vector<Ref<Object>>, std::less<>> objPool;
    Ref<Object> gameObjPool;
};

}  // namespace bellhop
