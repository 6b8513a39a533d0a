#pragma once

#include "core/Singleton.h"

namespace bellhop {

// The frame driver: ticks the few singletons that need a frame or a fixed step, and hands focus changes to the host
// services. Its object carries the tag "GamePlay" and the sound sources.
class GamePlay final : public SingletonMono<GamePlay> {
public:
    // Set once, when the features have loaded their saved state. Until then only timers and sound run.
    bool started = false;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace bellhop
