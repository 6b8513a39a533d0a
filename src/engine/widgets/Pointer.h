#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace bellhop {

class Object;

struct PointerEvent {
    Vec2 position;  // screen pixels
    Vec2 delta;
};

// What a component implements to hear touches on its object or on anything below it. The release goes to the object
// that took the press, wherever it happens; it is also a click when it happens on that object and nothing was dragged.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

// Carries touches to the user interface.
namespace Pointer {

// Every object with a graphic that takes touches at that screen point, the top one first; none outside the picture.
std::vector<Object*> Raycast(Vec2 screenPoint);

// To the live handlers of exactly this object. False when it has none.
bool SendDown(Object& object, const PointerEvent& event);
bool SendUp(Object& object, const PointerEvent& event);
bool SendClick(Object& object, const PointerEvent& event);

// The nearest object at or above `hit` that would take a press or a click.
Object* FindReceiver(Object* hit);

void RunFrame();

}  // namespace Pointer
}  // namespace bellhop
