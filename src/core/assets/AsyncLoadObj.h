#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

// Spreads the making of a heavy template's children over frames: one of its <load> entries a frame, last first. With
// `destoryOnHide` they are made at each enable and released at each disable.
class AsyncLoadObj final : public Component {
public:
    void Describe(Fields& fields) override;
    // Runs when all children are in place.
    void SetLoadBack(Action back) { loadback = std::move(back); }

private:
    struct AsyncObjData {
        void Describe(Fields& fields);

        std::string loadPath;
        Vec2 pos;
        int order = 0;
        std::string parentPath;
        Vec2 scale{1, 1};
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine Load();
    void Place(Object* child, const AsyncObjData& data, int requestedIn);

    bool destoryOnHide = false;
    std::vector<AsyncObjData> asyncLoads;
    std::vector<Ref<Object>> loadObjects;
    Action loadback;
    Routine loading;
    size_t loadedCount = 0;
    int round = 0;  // tells arrivals of an earlier enable from those of this one
};

}  // namespace bellhop
