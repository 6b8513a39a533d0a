#pragma once

#include <string_view>

#include "engine/base/Callback.h"

namespace bellhop {

class Object;
class SpineAniHandle;

// Short-lived things to look at, which come from the asset pool and go back to it.
namespace Effects {

// `onShown` hears only of success: inside the call when the pool has one, else on a later frame.
void Spawn(std::string_view path, Object* parent, Callback<Object*> onShown);
// Plays a clip on the effect's skeleton. Without one, or without that clip, `onEnd` runs at once.
void Play(Object* effect, std::string_view clip, bool loop, Action onEnd = {});
void Queue(Object* effect, std::string_view clip, bool loop, Action onEnd = {});
// Ends every clip, with no callback.
void Stop(Object* effect);
// An action that gives the effect back to the pool and then runs `then`.
Action Recycling(Object* effect, Action then = {});

}  // namespace Effects

// Holds at most one effect, however often it is asked for, and drops one that arrives when it is no longer wanted.
class EffectSlot final : public Tracked {
public:
    // `onShown` runs when the effect is there, which is at once if the slot already holds it.
    void Show(std::string_view path, Object* parent, Callback<Object*> onShown = {});
    void Hide();
    // Leaves the effect to the caller.
    Object* Release();
    Object* Get() const;
    // Asked for, and still loading.
    bool IsComing() const { return loading && wanted; }

private:
    void OnLoaded(Object* loaded);

    Ref<Object> effect;
    Callback<Object*> onArrival;
    bool wanted = false;
    bool loading = false;
};

}  // namespace bellhop
