#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace bellhop {

class SpineAniHandle;

// An entity's way to its skeleton. It may have none, or none yet, and then nothing happens and nothing calls back.
class AniControl {
public:
    void Init(SpineAniHandle* handle);
    explicit operator bool() const;

    // An empty name leaves the clip that is playing alone.
    void PlayAni(std::string_view aniName, bool loop, Action onEnd, int layer);
    void AddAni(std::string_view aniName, bool loop, Action onEnd, int layer, float mixdur);
    void PauseAni();
    void ResumeAni();
    void StopAllAni();
    void SetAniNull(int layer);
    void SetSkin(std::string_view skin);
    void ReLoadSpine(const std::string& path, Action loadBack);
    // Offers the skeleton's data to the cache, which takes it only under the address that it came from.
    void RecycleSpine(const std::string& path);

private:
    Ref<SpineAniHandle> aniHandle;
};

}  // namespace bellhop
