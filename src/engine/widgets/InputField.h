#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

class Text;

// A line to type in, with the system's input method. A click gives it the keyboard; Enter, Escape or a touch
// elsewhere ends the editing.
class InputField final : public Component, public ClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override { Focus(); }

    std::string GetText() const;
    void SetText(std::string_view value);
    void Focus();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

private:
    void OnCreate() override;
    void OnDisable() override { Blur(); }
    void Update() override;
    void Insert(std::string_view typed);
    void Blur();
    void Show();

    Ref<Text> label;
    Ref<Object> placeholder;
    int characterLimit = 0;  // 0 is none
    std::u32string characters;
    size_t caret = 0;
    bool focused = false;
};

}  // namespace bellhop
