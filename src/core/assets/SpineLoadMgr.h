#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "engine/assets/Assets.h"

namespace bellhop {

struct Rig;
class Skeleton;

// Keeps rigs by address and binds them to skeletons: inside the call when the rig is cached, else on a later frame.
class SpineLoadMgr final : public Singleton<SpineLoadMgr> {
public:
    // With an empty path, a failed load or a skeleton that has gone, `loadBack` never runs.
    void LoadSpine(const std::string& path, Skeleton* skeleton, Action loadBack);
    // Keeps the rig, provided that it is the one at that address.
    void RecycleSkeletonDataAsset(const std::string& path, const Asset<Rig>& rig);

private:
    std::map<std::string, Asset<Rig>> skeletonDatas;
};

}  // namespace bellhop
