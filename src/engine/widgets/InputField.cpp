/*
 * Edits one line of text as decoded characters, so that the caret counts characters and not bytes.
 * While focused, each Update applies typed text, then keys, then touches, and shows the result
 * before telling listeners. The caret stays between 0 and the number of characters, which every
 * insert and erase relies on.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Time.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace bellhop {

void InputField::Describe(Fields& fields) {
    fields("label", label);
    fields("placeholder", placeholder);
    fields("characterLimit", characterLimit);
    fields.Keep(characters);
}

void InputField::OnCreate() {
    // Typed tags must appear as typed, not be read as markup.
    label->markup = false;
    Show();
}

std::string InputField::GetText() const {
    return Utf8::Encode(characters);
}

void InputField::SetText(std::string_view value) {
    std::u32string wanted = Utf8::Decode(value);
    if (wanted == characters) return;
    characters = std::move(wanted);
    caret = characters.size();
    Show();
    onValueChanged(GetText());
}

void InputField::Focus() {
    focused = true;
    caret = characters.size();
    Input::BeginTextInput(Canvas::ToScreen().Bounds(GetObject()->WorldRect()));
}

void InputField::Blur() {
    // Cleared before anything else, so a second call, such as from OnDisable during onEndEdit,
    // does nothing.
    if (!std::exchange(focused, false)) return;
    Input::EndTextInput();
    // Drawn again without the caret, now that the focus is gone.
    Show();
    onEndEdit(GetText());
}

void InputField::Insert(std::string_view typed) {
    for (const char32_t character : Utf8::Decode(typed)) {
        const bool full = characterLimit > 0 && std::ssize(characters) >= characterLimit;
        // Dropping everything below a space also removes line breaks from pasted text.
        if (character >= ' ' && !full) characters.insert(caret++, 1, character);
    }
}

void InputField::Update() {
    if (!focused) return;
    const std::u32string before = characters;
    bool done = false;
    Insert(Input::TypedText());
    for (const Key key : Input::KeysPressed()) {
        switch (key) {
            case Key::Backspace:
                if (caret > 0) characters.erase(--caret, 1);
                break;
            // At the end of the text the caret equals the size, where erase is valid and removes
            // nothing.
            case Key::Delete: characters.erase(caret, 1); break;
            case Key::Left: caret -= caret > 0; break;
            case Key::Right: caret += caret < characters.size(); break;
            case Key::Home: caret = 0; break;
            case Key::End: caret = characters.size(); break;
            case Key::Paste: Insert(Desktop::Clipboard()); break;
            case Key::Enter:
            case Key::Escape: done = true; break;
        }
    }
    for (const Touch& touch : Input::Touches()) {
        done |= touch.phase == TouchPhase::Began &&
                !GetObject()->WorldRect().Contains(Canvas::ScreenToWorld(touch.position));
    }
    Show();
    // Compared over the whole frame: a character typed and erased within it raises no signal. A
    // change is reported before the end of editing.
    if (characters != before) onValueChanged(GetText());
    if (done) Blur();
}

void InputField::Show() {
    std::u32string shown = characters;
    // The bar shows for the first 0.6 of each second: at 7.3 s it is there, at 7.8 s a no-break
    // space replaces it. The shown text is thus never empty while focused, which keeps the
    // placeholder hidden.
    if (focused)
        shown.insert(caret,
                     Utf8::Decode(Input::Composition()) + (std::fmod(Time::Elapsed(), 1) < 0.6 ? U"|" : U"\u00A0"));
    label->SetText(Utf8::Encode(shown));
    if (placeholder) placeholder->SetActive(shown.empty());
}

}  // namespace bellhop
