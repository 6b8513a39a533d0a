/*
 * Hands out instances of templates, reusing parked ones before it asks Assets for a new one.
 * RecycleObj parks an instance under its name and InstantiateAsync looks it up by path, so the two
 * meet only while the name is still that path. InitStartRes starts three loads, and its event
 * hangs on the callback of the tables.
 */
#include "core/assets/ResMgr.h"

#include "core/assets/AtlasMgr.h"
#include "core/events/EvtManager.h"
#include "core/tables/ConfigsMgr.h"
#include "core/util/VUtils.h"
#include "engine/scene/Scene.h"
#include "tutorial/GuideCompontent.h"

namespace bellhop {

void ResMgr::InitStartRes() {
    AtlasMgr::Instance().InitRes();
    GuideCompontent::Instance().InitGuideConfig();
    ConfigsMgr::Instance().InitConfigs([] { EvtManager::Instance().DispatchEvent(EvtName::OnResInited); });
}

void ResMgr::LoadAssetWithLabel(std::string_view label, Callback<Asset<TextAsset>> each, Action onAllBack) {
    Assets::LoadLabel(label, std::move(each), std::move(onAllBack));
}

void ResMgr::InstantiateAsync(std::string_view path, Callback<Object*> callBack, Object* parent,
                              bool instantiateInWorldSpace, bool active) {
    // Takes from the back until a live instance turns up, dropping dead ones on the way. The pop
    // comes before callBack, so a nested request cannot get the same instance.
    for (const auto parked = objPool.find(path); parked != objPool.end() && !parked->second.empty();) {
        Object* instance = parked->second.back();
        parked->second.pop_back();
        if (!instance || instance->IsDestroyed()) continue;
        if (parent) instance->SetParent(parent, instantiateInWorldSpace);
        instance->SetActive(active);
        return callBack(instance);
    }
    Assets::Instantiate(
        std::string(path), parent, instantiateInWorldSpace,
        [name = std::string(path), callBack, active, awaited = static_cast<bool>(callBack)](Object* instance) {
            // A callback that was set at the request but tests empty now can no longer take the
            // instance. A request made without one keeps its instance.
            if (instance && awaited && !callBack) return instance->Destroy();
            if (instance) {
                instance->SetName(name);
                instance->SetActive(active);
            }
            callBack(instance);
        });
}

void ResMgr::RecycleObj(Object* instance) {
    if (!instance || instance->IsDestroyed()) return;
    if (!gameObjPool) gameObjPool = Scene::FindWithTag("GameObjPool");
    instance->SetActive(false);
    instance->SetParent(gameObjPool);
    std::vector<Ref<Object>>& parked = objPool[instance->Name()];
    // A second recycle must not add a second entry, or two later requests would share one
    // instance.
    if (!Contains(parked, instance)) parked.emplace_back(instance);
}

void ResMgr::UnLoadInstance(Object* instance) {
    if (instance) instance->Destroy();
}

void ResMgr::ReleaseAllCache() {
    // The pool is emptied first, so a recycle set off by a Destroy cannot change the map being
    // walked.
    for (const auto& entry : std::exchange(objPool, {})) {
        for (Object* instance : entry.second) UnLoadInstance(instance);
    }
}

void ResMgr::LoadSceneAsync(std::string_view path, Callback<Object*> callback, bool activateOnLoad) {
    const auto onSuccess = [callback](Object* scene) {
        if (scene) callback(scene);
    };
    InstantiateAsync(path, onSuccess, nullptr, false, activateOnLoad);
}

}  // namespace bellhop
