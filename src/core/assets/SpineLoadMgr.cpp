/*
 * Gives skeletons their rigs, from the cache or through ResMgr, with one bind step for both ways.
 */
#include "core/assets/SpineLoadMgr.h"

#include "core/assets/ResMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Content.h"

namespace bellhop {

void SpineLoadMgr::LoadSpine(const std::string& path, Skeleton* skeleton, Action loadBack) {
    if (path.empty() || !skeleton) return;
    // Of two requests for one skeleton the later wins, whichever arrives first.
    const auto bind = [this, path, target = Ref(skeleton), request = ++skeleton->rigRequest, loadBack](Asset<Rig> rig) {
        if (!rig) return;
        // Stored before the checks below, so a rig whose request was overtaken still serves later
        // calls.
        skeletonDatas.emplace(path, rig);
        // After requests 1 and 2 the counter is 2: the arrival for 1 stops here, without loadBack.
        if (!target || target->rigRequest != request) return;
        target->SetRig(std::move(rig));
        loadBack();
    };
    if (const auto cached = skeletonDatas.find(path); cached != skeletonDatas.end()) return bind(cached->second);
    ResMgr::Instance().LoadAssetAsync<Rig>(path, {this, bind});
}

void SpineLoadMgr::RecycleSkeletonDataAsset(const std::string& path, const Asset<Rig>& rig) {
    if (rig && rig->fileName == Content::FileName(path, ".rig")) skeletonDatas.emplace(path, rig);
}

}  // namespace bellhop
