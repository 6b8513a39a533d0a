#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

class Text;

// One choice out of a list. A click opens a copy of `list` on top of the canvas, with a copy of `item` (a PlainButton
// with a Text in it, somewhere inside `list`) for each option.
class Dropdown final : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);

    Signal<int> onValueChanged;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override { Close(); }
    void Show();
    void Close();

    Ref<Text> caption;
    Ref<Object> list;
    std::string item;  // a path from `list`
    std::vector<std::string> options;
    int value = 0;
    Ref<Object> opened;
};

}  // namespace bellhop
