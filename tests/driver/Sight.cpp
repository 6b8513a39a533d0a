/*
 * Finds objects in the running scene by a written path, and tells where they lie on the screen,
 * where a tap reaches them and what they show. Find splits the path and hands each step to
 * FindStep, which chooses among what AllNamed gathers. TapPoint takes its spots from ScreenRect
 * and puts them to the pointer's raycast, so other objects in the way are noticed. Nothing is kept
 * between calls, so an answer holds for the scene as it stood at the call.
 */
#include "driver/Sight.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop::Sight {
namespace {

// Breadth first: the queue grows while the loop walks it, so nearer objects come before deeper
// ones. An inactive child is dropped with its whole subtree, and `top` itself is not a candidate.
std::vector<Object*> AllNamed(Object& top, std::string_view name) {
    std::vector<Object*> found;
    std::vector<Object*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (!child->IsActiveInTree()) continue;
            queue.push_back(child.get());
            if (child->Name() == name || (child->Name().ends_with(".prefab") && NameOf(*child) == name))
                found.push_back(child.get());
        }
    }
    return found;
}

bool Shows(const Object& object, std::string_view text) {
    return std::ranges::any_of(object.GetComponentsInChildren<Text>(),
                               [text](const Text* t) { return t->GetText().find(text) != text.npos; });
}

Object* FindStep(Object& top, std::string_view step) {
    // In "cell[2]" the bracket is at 4, so the name is the first four characters and the choice
    // the one character from 5. Without a bracket npos makes substr take the whole step.
    const size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
    std::vector<Object*> found = AllNamed(top, step.substr(0, bracket));
    if (bracket == step.npos) return found.empty() ? nullptr : found.front();
    // The rounded height makes the rows: cells at heights 2.1 and 1.9 share row 2 and are then
    // ordered by x. Ties keep their breadth-first order.
    std::ranges::stable_sort(found, {},
                             [](const Object* o) { return std::pair(-std::lround(o->Position().y), o->Position().x); });
    const std::string_view choice = step.substr(bracket + 1, step.size() - bracket - 2);
    // A choice that parses as a number is taken as a position, even where a text shows the same
    // digits.
    if (const std::optional<int> index = TryParse<int>(choice))
        return *index >= 0 && *index < std::ssize(found) ? found[*index] : nullptr;
    const auto showing = std::ranges::find_if(found, [choice](const Object* o) { return Shows(*o, choice); });
    return showing != found.end() ? *showing : nullptr;
}

}  // namespace

Object* Find(const std::string& path, Object* below) {
    Object* object = below ? below : &Scene::Root();
    for (std::string_view step : Split(path, '/')) object = object ? FindStep(*object, step) : nullptr;
    return object;
}

std::string NameOf(const Object& object) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    std::string name = object.Name().substr(object.Name().rfind('/') + 1);
    if (name.ends_with(".prefab")) name.resize(name.rfind('.'));
    return name;
}

Rect ScreenRect(const Object& object) {
    if (object.GetComponentInParents<Canvas>()) return Canvas::ToScreen().Bounds(object.WorldRect());
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    const Rect box = renderer && renderer->sprite ? renderer->sprite->box : Rect();
    const Affine camera = Camera::Main() ? Camera::Main()->ToScreen() : Affine();
    // The sprite's box is in pixels, but the object's transform works in world units, hence the
    // division.
    return (camera * object.LocalToWorld()).Bounds({box.min / kPixelsPerUnit, box.max / kPixelsPerUnit});
}

std::optional<Vec2> TapPoint(Object& object, std::string* blocker) {
    const Rect rect = ScreenRect(object);
    const bool inWorld = !object.GetComponentInParents<Canvas>();
    for (const Vec2 spot : {Vec2{0.5f, 0.5f},
                            {0.5f, 0.85f},
                            {0.5f, 0.15f},
                            {0.15f, 0.5f},
                            {0.85f, 0.5f},
                            {0.03f, 0.5f},
                            {0.03f, 0.03f}}) {
        const Vec2 point = rect.min + rect.Size() * spot;
        const std::vector<Object*> hits = Pointer::Raycast(point);
        // Outside a canvas an empty raycast means that the way is free; under a canvas it means
        // that the tap would hit nothing.
        if (hits.empty() && inWorld) return point;
        const Object* receiver = hits.empty() ? nullptr : Pointer::FindReceiver(hits.front());
        // The tap may land on the receiver that also serves the object, such as a button around a
        // label, or on one inside the object. Without the null test two missing receivers would
        // count as equal.
        if (receiver && (receiver == Pointer::FindReceiver(&object) || receiver->IsWithin(&object))) return point;
        // Keeps the first obstacle, so the caller must pass an empty string. It can be filled even
        // when a later spot succeeds.
        if (blocker && blocker->empty()) *blocker = hits.empty() ? "nothing" : hits.front()->Path();
    }
    return std::nullopt;
}

bool IsAtRest(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* animator = above->GetComponent<Animator>();
        const Object* cover = above->Find("closingCover");
        if ((animator && animator->IsInTransition()) || (cover && cover->IsActiveSelf())) return false;
    }
    return true;
}

std::string TextOf(const Object& object) {
    const auto* text = object.GetComponentInChildren<Text>();
    return text ? text->GetText() : "";
}

std::string SpriteOf(const Object& object) {
    const auto* image = object.GetComponent<Image>();
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    // An Image decides even when its sprite is null; the renderer is then not asked.
    const Sprite* sprite = image ? image->sprite : renderer ? renderer->sprite : nullptr;
    return sprite ? sprite->name : "";
}

std::vector<std::string> Windows() {
    std::vector<std::string> names;
    const WindowMgr& windows = WindowMgr::Instance();
    // The order of the panels, then of the children in each, gives the bottom-first result.
    for (const Object* panel : {windows.MainPanel(), windows.PopPanel(), windows.TipPanel()}) {
        for (const auto& child : panel->Children()) {
            if (child->IsActiveInTree() && windows.HasShow(child->Name())) names.push_back(child->Name());
        }
    }
    return names;
}

}  // namespace bellhop::Sight
