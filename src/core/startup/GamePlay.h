#pragma once

#include <string>

#include "core/Singleton.h"

namespace bellhop {

// The frame driver: ticks the few singletons that need a frame or a fixed step, and hands focus changes to the host
// services. Once the game has started it also tells the player when their progress stops reaching the disk, and when
// it does again. Its object carries the tag "GamePlay" and the sound sources.
class GamePlay final : public SingletonMono<GamePlay> {
public:
    void Describe(Fields& fields) override;
    // True, with a tip, while nothing can be saved: goods bought now would vanish at the next start.
    bool RefusePurchase() const;

    // Set once, when the features have loaded their saved state. Until then only timers and sound run.
    bool started = false;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void WatchSaving();

    std::string unsavedTitle;
    std::string unsavedText;  // the folder follows it
    std::string savedText;
    std::string noPayText;
    bool warned = false;
};

}  // namespace bellhop
