#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

class Image;
class PlainButton;

// The game's button: sounds and squashes when pressed, springs back, and clicks on a release that has not drifted and
// is not within `interval` of the last click. A graphic on it or below it must take touches.
class VButton : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void AddListener(Action action) { clickBack.Add(std::move(action)); }
    void RemoveListener(const Action& action) { clickBack.Remove(action); }
    void RemoveAllListener() { clickBack.Clear(); }
    // A click without a pointer.
    void OnClick();
    Image* GetImage() const;

private:
    struct Phase {
        Vec2 scale;
        float seconds = 0;
        float left = -1;
    };

    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;
    void Reset();

    Vec2 downScale{0.07f, 0.07f};
    Vec2 upScale{0.03f, 0.03f};
    float aniTime = 0.5f;
    int soundId = 0;
    float interval = 0;
    float cooldown = 0;
    Phase press;
    Phase overshoot;
    Phase settle;
    Vec2 downPos;
    int showsAtPress = 0;
    Signal<> clickBack;
};

// Disables the PlainButton on its object for `interval` seconds after each click.
class IntervalButton final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Wait(0); }
    void Update() override;
    void Wait(float seconds);

    float interval = 1;
    float left = 0;
    Ref<PlainButton> btn;
};

// A box around an object of the world, for the scene's own touch handling.
class VClickBox final : public Component {
public:
    void Describe(Fields& fields) override;
    // Strictly inside.
    bool CheckClick(Vec2 clickWorldPos) const;

private:
    Vec2 center;
    Vec2 boxSize{1, 1};
};

}  // namespace bellhop
