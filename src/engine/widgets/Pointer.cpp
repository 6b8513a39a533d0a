/*
 * Turns the frame's touches into presses, clicks and drags on components. A touch that begins
 * picks its receivers from the topmost hit and keeps them in a Contact until it ends, so later
 * events go to the same objects wherever the touch moves. Hits are gathered from the canvases down
 * in drawing order, and handlers are then looked for from the hit object upwards. The wheel needs
 * no contact and goes straight to what lies under the pointer.
 */
#include "engine/widgets/Pointer.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"

namespace bellhop::Pointer {
namespace {

// Measured from where the touch began: from (100, 100) to (106, 108) is exactly 10 and starts a
// drag.
constexpr float kDragThreshold = 10;

// The two receivers are found separately, so a button inside a scroll view can hold the press
// while the view waits for a drag.
struct Contact {
    int id;
    Vec2 start;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
};

std::vector<Contact>& Contacts() {
    static Immortal<std::vector<Contact>> contacts;
    return *contacts;
}

// Runs the action on each live component of this one object that implements Handler, and tells
// whether there was one. A null object has none.
template <class Handler, class Action>
bool ForHandlers(const Object* object, const Action& action) {
    bool any = false;
    // Goes by index and reads the size anew each time, as a handler may add components while it
    // runs.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsLive()) {
            any = true;
            action(*handler);
        }
    }
    return any;
}

// Climbs from the object itself until one has a live handler of at least one of the given types;
// the empty action makes the call a mere test. Null when the root is passed.
template <class... Handlers>
Object* Nearest(Object* object) {
    while (object && !(ForHandlers<Handlers>(object, [](auto&) {}) || ...)) object = object->Parent();
    return object;
}

// `place` takes the object's local space to the screen. A parent is added before its children and
// siblings in order, so the last hit is the topmost.
void CollectHits(Object& object, const Affine& place, Vec2 point, std::vector<Object*>& hits) {
    // A place flattened to no area has no inverse to bring the point back with.
    if (!object.IsActiveInTree() || place.Determinant() == 0) return;
    // Shuts out the whole subtree, not just this object.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsLive() && !group->blocksRaycasts)
        return;
    const bool inside = object.LocalRect().Contains(place.Inverse() * point);
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsLive() && !inside) return;
    bool solid = false;
    if (inside) ForHandlers<Graphic>(&object, [&solid](const Graphic& graphic) { solid |= graphic.raycast; });
    if (solid) hits.push_back(&object);
    // Children are searched even when the point misses the parent, since they may reach outside
    // it; only a mask stops that.
    for (const auto& child : object.Children()) CollectHits(*child, place * child->LocalToParent(), point, hits);
}

void SearchCanvases(Object& object, Vec2 point, std::vector<Object*>& hits) {
    // The search ends at the first live canvas on each branch; canvases nested in it are walked as
    // ordinary objects.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsLive()) {
        return CollectHits(object, Canvas::ToScreen(), point, hits);
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveInTree()) SearchCanvases(*child, point, hits);
    }
}

Object* TopHit(Vec2 point) {
    const std::vector<Object*> hits = Raycast(point);
    return hits.empty() ? nullptr : hits.front();
}

void Begin(const Touch& touch) {
    Object* hit = TopHit(touch.position);
    const Contact& contact =
        Contacts().emplace_back(Contact{touch.id, touch.position, FindReceiver(hit), Nearest<DragHandler>(hit)});
    if (contact.pressed) SendDown(*contact.pressed, {touch.position});
}

void Continue(Contact& contact, const Touch& touch) {
    const PointerEvent event{touch.position, touch.delta};
    if (!contact.dragging && contact.dragged && Distance(touch.position, contact.start) >= kDragThreshold) {
        contact.dragging = true;
        // A drag taken by another object ends the press early and forgets it, so the release
        // cannot click. When one object takes both, its press lasts until the touch ends.
        if (contact.pressed && contact.pressed != contact.dragged)
            SendUp(*std::exchange(contact.pressed, nullptr), event);
        ForHandlers<DragHandler>(contact.dragged, [&event](DragHandler& handler) { handler.OnBeginDrag(event); });
    }
    // Also runs in the frame that starts the drag, with that frame's delta only; earlier travel is
    // not made up.
    if (contact.dragging && touch.delta != Vec2{}) {
        ForHandlers<DragHandler>(contact.dragged, [&event](DragHandler& handler) { handler.OnDrag(event); });
    }
    if (touch.phase != TouchPhase::Ended) return;
    // Decided before the release is sent, because a handler may change what lies under the touch.
    const bool click = contact.pressed && !contact.dragging && FindReceiver(TopHit(touch.position)) == contact.pressed;
    if (contact.pressed) SendUp(*contact.pressed, event);
    if (click) SendClick(*contact.pressed, event);
    if (contact.dragging)
        ForHandlers<DragHandler>(contact.dragged, [&event](DragHandler& handler) { handler.OnEndDrag(event); });
}

}  // namespace

std::vector<Object*> Raycast(Vec2 screenPoint) {
    std::vector<Object*> hits;
    // Nothing is drawn there, and the masks and the shield end at the edge: a bar still sliding in from beyond it would
    // take a touch on the border of a window of another shape, even from under a dialog.
    if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return hits;
    SearchCanvases(Scene::Root(), screenPoint, hits);
    std::ranges::reverse(hits);
    return hits;
}

bool SendDown(Object& object, const PointerEvent& event) {
    return ForHandlers<PressHandler>(&object, [&event](PressHandler& handler) { handler.OnPointerDown(event); });
}

bool SendUp(Object& object, const PointerEvent& event) {
    return ForHandlers<PressHandler>(&object, [&event](PressHandler& handler) { handler.OnPointerUp(event); });
}

bool SendClick(Object& object, const PointerEvent& event) {
    return ForHandlers<ClickHandler>(&object, [&event](ClickHandler& handler) { handler.OnPointerClick(event); });
}

Object* FindReceiver(Object* hit) {
    return Nearest<PressHandler, ClickHandler>(hit);
}

void RunFrame() {
    for (const Touch& touch : Input::Touches()) {
        const auto contact = std::ranges::find(Contacts(), touch.id, &Contact::id);
        if (touch.phase == TouchPhase::Began) {
            // Recorded even when nothing was hit, with both receivers null.
            Begin(touch);
        } else if (contact != Contacts().end()) {
            Continue(*contact, touch);
            // Erased only after Continue, which still uses the contact for the release, the click
            // and the end of the drag.
            if (touch.phase == TouchPhase::Ended) Contacts().erase(contact);
        }
    }
    if (Input::Wheel() != 0) {
        ForHandlers<DragHandler>(Nearest<DragHandler>(TopHit(Input::PointerPosition())),
                                 [](DragHandler& handler) { handler.OnWheel(Input::Wheel()); });
    }
}

}  // namespace bellhop::Pointer
