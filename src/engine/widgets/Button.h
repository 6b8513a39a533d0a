#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

// The plainest button: a click on its object, with no look of its own.
class PlainButton final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    Signal<> onClick;
};

// Of the toggles that name it, exactly one is on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;
    Ref<class Toggle> chosen;
};

// Flips on a click, and shows its `mark` while it is on.
class Toggle final : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override { SetOn(group || !isOn); }

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    Signal<bool> onValueChanged;

private:
    void OnCreate() override { Show(); }
    void Show();

    bool isOn = false;
    Ref<Object> mark;
    Ref<ToggleGroup> group;
};

}  // namespace bellhop
