/*
 * Shows the chosen option in the caption and, on a click, builds a throwaway list on the canvas.
 * Each row's button closes that list and then sets the value, which refreshes the caption and
 * tells the listeners. The list lives only while open, so options changed meanwhile appear at the
 * next click.
 */
#include "engine/widgets/Dropdown.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace bellhop {

void Dropdown::Describe(Fields& fields) {
    fields("caption", caption);
    fields("list", list);
    fields("item", item);
    fields("options", options);
    fields("value", value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // A value past the new end falls back to the first option, without onValueChanged.
    if (value >= std::ssize(options)) value = 0;
    Show();
}

void Dropdown::SetValue(int index) {
    if (index == value || index < 0 || index >= std::ssize(options)) return;
    value = index;
    Show();
    onValueChanged(value);
}

void Dropdown::Show() {
    // With no options, value 0 fails the test and the caption is empty.
    caption->SetText(value < std::ssize(options) ? options[value] : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Close();
    opened = Object::Create("DropdownList", GetObject()->GetComponentInParents<Canvas>()->GetObject());
    // Spans the whole canvas, so a click that nothing inside the list takes climbs to this
    // object's button and closes it.
    opened->SetAnchors({0, 0}, {1, 1});
    opened->AddComponent<Empty4Raycast>();
    opened->AddComponent<PlainButton>()->onClick.Add({this, &Dropdown::Close});

    Object* copy = list->Clone(opened);
    copy->SetSize(list->Size());
    copy->SetPosition(list->Position());
    copy->SetActive(true);
    Object* pattern = copy->Require(item);
    for (int index = 0; index < std::ssize(options); ++index) {
        Object* row = pattern->Clone(pattern->Parent());
        row->SetName(Format("option{}", index));
        row->GetComponentInChildren<Text>()->SetText(options[index]);
        row->Require<PlainButton>(".")->onClick.Add({this, [this, index] { Close(), SetValue(index); }});
    }
    // The pattern is no option itself, so it is hidden once the rows are copied.
    pattern->SetActive(false);
}

void Dropdown::Close() {
    if (opened) opened->Destroy();
}

}  // namespace bellhop
