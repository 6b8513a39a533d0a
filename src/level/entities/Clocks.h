#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace bellhop {

class Object;
class SpriteRenderer;

// A ring that empties as its time runs down, over an object with the children "bg" and "progress". It stands still
// while the level is paused.
class ClockRing : public Tracked {
public:
    bool IsShown() const { return showed; }
    float GetOverTime() const { return curTime; }
    void Hide();
    void Pause() { pause = true; }
    void Resume() { pause = false; }

protected:
    void Bind(Object* ring);
    void SetLook(const char* back, const char* fill);
    void Start(float time);
    virtual void UpdateProgress();
    virtual void OnRunOut() = 0;

    Ref<Object> gameObject;
    float curTime = 0;

private:
    Ref<SpriteRenderer> spBg;
    Ref<SpriteRenderer> spProgress;
    float totalTime = 0;
    bool showed = false;
    bool pause = false;
};

// How long a facility still has to work.
class MakeProgress final : public ClockRing {
public:
    // Without an object it keeps time all the same.
    void Init(Object* ring, Action onMade = {});
    // Ignored while it is shown.
    void Show(float time);
    void ChangeSpeed(float rate);

private:
    void OnRunOut() override { onEnd(); }

    Action onEnd;
};

// How long a food on a plate or in a hand stays fresh.
class FoodTime final : public ClockRing {
public:
    // With a `carrier`, the ring reads the same way whichever way that faces.
    void Init(Object* ring, Object* carrier = nullptr);
    // While it is shown, only the action is replaced.
    void Show(float time, Action onSpoilt);
    // Out of sight with the hand that holds it, but still running.
    void Enable(bool visible);
    void Destory();

private:
    void UpdateProgress() override;
    void OnRunOut() override;

    Ref<Object> parent;
    Action endBack;
};

}  // namespace bellhop
