#include "ui/animation/SpineAniHandle.h"

#include <set>

#include "core/assets/SpineLoadMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "ui/UIExp.h"

namespace bellhop {

void SpineAniHandle::Describe(Fields& fields) {
    fields("skeleton", skeleton);
}

Skeleton* SpineAniHandle::GetSkeleton() {
    if (!skeleton) skeleton = GetComponent<Skeleton>();
    if (skeleton && !std::exchange(listening, true)) skeleton->onComplete.Add({this, &SpineAniHandle::AniComplate});
    return skeleton;
}

void SpineAniHandle::PlayAniByName(std::string_view name, bool loop, Action action, int layer) {
    if (!GetSkeleton() || !skeleton->GetRig()) return action();
    ReportIfMissing(name);
    // Only what plays now is cut off: a clip queued behind it on a track that plays on still calls back. A clip that
    // the rig lacks cuts off as much, and then calls back at once.
    for (int track = 0; track < skeleton->TrackCount(); ++track)
        std::erase(awaitedEntries, skeleton->CurrentEntry(track));
    if (GetObject()->GetComponentInParents<Canvas>()) {
        skeleton->startClip.clear();
        skeleton->ClearTracks();
        awaitedEntries.clear();
    }
    Await(skeleton->Play(layer, name, loop), name, std::move(action));
}

void SpineAniHandle::AddAniByName(std::string_view name, bool loop, Action action, int layer, float mixdur) {
    if (GetSkeleton()) ReportIfMissing(name);
    Await(GetSkeleton() ? skeleton->Queue(layer, name, loop, mixdur) : 0, name, std::move(action));
}

// Asking a figure for a clip that it lacks is a fault of the content: the figure would only stand there. It is told
// once for each rig and clip, since a figure is asked again and again.
void SpineAniHandle::ReportIfMissing(std::string_view name) {
    const Asset<Rig>& rig = skeleton->GetRig();
    if (!rig || name.empty() || rig->FindClip(name)) return;
    static std::set<std::pair<std::string, std::string>, std::less<>> told;
    if (told.emplace(rig->fileName, name).second) Log::Error("{} has no clip \"{}\"", rig->fileName, name);
}

void SpineAniHandle::Await(int entry, std::string_view name, Action action) {
    if (entry == 0) return action();
    awaitedEntries.push_back(entry);
    AddCallBack(name, std::move(action));
}

void SpineAniHandle::AddCallBack(std::string_view name, Action action) {
    aniCallBackMap.insert_or_assign(std::string(name), std::move(action));
}

void SpineAniHandle::AniComplate(int entry, const std::string& name) {
    if (std::erase(awaitedEntries, entry) == 0) return;
    // Taken out first, since the callback may play the same clip with another.
    if (const auto taken = aniCallBackMap.extract(name)) taken.mapped()();
}

void SpineAniHandle::PauseAni() {
    if (GetSkeleton()) skeleton->timeScale = 0;
}

void SpineAniHandle::ResumeAni() {
    if (GetSkeleton()) skeleton->timeScale = 1;
}

void SpineAniHandle::ResetAni() {
    if (GetSkeleton()) skeleton->SetRig(skeleton->GetRig());
}

std::string SpineAniHandle::GetCurAniName() {
    return GetSkeleton() ? std::string(skeleton->CurrentClip(0)) : "";
}

void SpineAniHandle::SetNull(int layer) {
    if (GetSkeleton()) skeleton->SetEmpty(layer);
}

void SpineAniHandle::StopAll() {
    aniCallBackMap.clear();
    for (int track = 0; GetSkeleton() && track < skeleton->TrackCount(); ++track) skeleton->SetEmpty(track);
}

void SpineAniHandle::SetGray(bool gray) {
    if (GetSkeleton()) UIExp::setSpineGray(skeleton, gray);
}

void SpineAniHandle::SetSkin(std::string_view skinName) {
    if (GetSkeleton()) skeleton->SetSkin(skinName);
}

void SpineAniHandle::ReloadSpine(const std::string& spinePath, Action loadBack) {
    SpineLoadMgr::Instance().LoadSpine(spinePath, GetSkeleton(), std::move(loadBack));
}

void SpineAniHandle::RecycleSpine(const std::string& path) {
    if (GetSkeleton() && !path.empty()) SpineLoadMgr::Instance().RecycleSkeletonDataAsset(path, skeleton->GetRig());
}

}  // namespace bellhop
