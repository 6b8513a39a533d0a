/*
 * Keeps a toggle's state, its mark and its group's single choice in step, telling listeners after
 * each change.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Fields.h"

namespace bellhop {

void Toggle::Describe(Fields& fields) {
    fields("isOn", isOn);
    fields("mark", mark);
    fields("group", group);
}

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    Show();
    onValueChanged(on);
}

void Toggle::Show() {
    if (mark) mark->SetActive(isOn);
    if (!isOn || !group) return;
    // Stored first; the previous toggle, now off, returns early from its own Show.
    if (Toggle* previous = std::exchange(group->chosen, this); previous && previous != this) previous->SetOn(false);
}

}  // namespace bellhop
