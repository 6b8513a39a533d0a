#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

class Skeleton;

// The game's way to a Skeleton: the one that `skeleton` names, or else the one on the same object. A callback comes
// once, when its clip first completes; never when the clip is cut off; and at once when there is no such clip.
class SpineAniHandle final : public Component {
public:
    void Describe(Fields& fields) override;
    Skeleton* GetSkeleton();

    // In the user interface this also clears every other track.
    void PlayAniByName(std::string_view name, bool loop = false, Action action = nullptr, int layer = 0);
    void AddAniByName(std::string_view name, bool loop = false, Action action = nullptr, int layer = 0,
                      float mixdur = 0);
    void AddCallBack(std::string_view name, Action action);

    void PauseAni();
    void ResumeAni();
    void ResetAni();
    std::string GetCurAniName();
    void SetNull(int layer);
    void StopAll();
    void SetGray(bool gray);
    void SetSkin(std::string_view skinName);

    void ReloadSpine(const std::string& spinePath, Action loadBack);
    void RecycleSpine(const std::string& path);

private:
    void ReportIfMissing(std::string_view name);
    void Await(int entry, std::string_view name, Action action);
    void AniComplate(int entry, const std::string& name);

    Ref<Skeleton> skeleton;
    bool listening = false;
    std::vector<int> awaitedEntries;
    std::map<std::string, Action, std::less<>> aniCallBackMap;
};

}  // namespace bellhop
