/*
 * Instantiates a list of objects, requesting one per frame from the last record to the first, and
 * calls loadback once all requests are answered. With destoryOnHide this happens anew at each
 * enabling, and disabling unloads the objects; otherwise it runs from OnStart and they stay.
 */
#include "core/assets/AsyncLoadObj.h"

#include "core/assets/ResMgr.h"
#include "engine/scene/Fields.h"

namespace bellhop {

void AsyncLoadObj::AsyncObjData::Describe(Fields& fields) {
    fields("loadPath", loadPath);
    fields("pos", pos);
    fields("order", order);
    fields("parentPath", parentPath);
    fields("scale", scale);
}

void AsyncLoadObj::Describe(Fields& fields) {
    fields("destoryOnHide", destoryOnHide);
    fields.Records("load", asyncLoads);
}

void AsyncLoadObj::OnEnable() {
    if (destoryOnHide) loading = StartRoutine(Load());
}

void AsyncLoadObj::OnStart() {
    if (!destoryOnHide) loading = StartRoutine(Load());
}

void AsyncLoadObj::OnDisable() {
    if (!destoryOnHide) return;
    loading.Stop();
    for (Object* child : std::exchange(loadObjects, {})) ResMgr::Instance().UnLoadInstance(child);
    loadedCount = 0;
    // Requests may still be under way: one sent in round 0 and answered in round 1 is unloaded by
    // Place and not counted.
    ++round;
}

Routine AsyncLoadObj::Load() {
    for (size_t left = asyncLoads.size(); left > 0; --left) {
        co_await NextFrame{};
        const AsyncObjData* data = &asyncLoads[left - 1];
        Object* parent = data->parentPath == GetObject()->Name() ? GetObject() : Require(data->parentPath);
        ResMgr::Instance().InstantiateAsync(
            data->loadPath, {this, [this, data, now = round](Object* child) { Place(child, *data, now); }}, parent);
    }
}

void AsyncLoadObj::Place(Object* child, const AsyncObjData& data, int requestedIn) {
    if (requestedIn != round) return ResMgr::Instance().UnLoadInstance(child);
    if (child) {
        loadObjects.emplace_back(child);
        child->SetSiblingIndex(data.order);
        child->SetLocalScale(data.scale);
        child->SetLocalPosition(data.pos);
    }
    // A null child is counted too, so one failed load does not hold back loadback.
    if (++loadedCount == asyncLoads.size()) loadback();
}

}  // namespace bellhop
