#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace bellhop {

// Plays keyframe clips on its object and those below it, one at a time. A new clip replaces the running one, whose
// remaining events never come; deactivation stops it. `play` names a clip that starts at every enable.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> ClipNames() const;
    bool HasClip(std::string_view name) const;
    // Shows the clip's first frame at once. Without a name, the first clip. False, and harmless, for an unknown clip or
    // on an inactive object.
    bool Play(std::string_view name = {});
    // Leaves everything as that clip ends, with none of its events.
    void ShowEndOf(std::string_view name);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    // A clip that will end is running.
    bool IsInTransition() const;

    Signal<const std::string&> onEvent;

private:
    struct Clip;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Apply();

    std::vector<std::shared_ptr<const Clip>> clips;
    std::string play;
    const Clip* playing = nullptr;
    std::vector<Ref<Object>> targets;  // one for each track of the playing clip
    float time = 0;
    size_t nextEvent = 0;
    int plays = 0;
};

}  // namespace bellhop
