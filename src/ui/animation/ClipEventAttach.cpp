/*
 * Listens to the Animator on its own object and runs the callback registered under an event's
 * name; other events are ignored.
 */
#include "ui/animation/ClipEventAttach.h"

#include "engine/animation/Animator.h"

namespace bellhop {

void ClipEventAttach::OnCreate() {
    if (auto* animator = GetComponent<Animator>()) animator->onEvent.Add({this, &ClipEventAttach::AttachEvent});
}

void ClipEventAttach::AttachEvent(const std::string& name) {
    if (const auto found = callBackMap.find(name); found != callBackMap.end()) found->second();
}

}  // namespace bellhop
