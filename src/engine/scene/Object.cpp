/*
 * Holds the tree of named objects and carries changes of activity through it. Creating,
 * destroying, switching and moving an object lead to the same two passes: PropagateActive settles
 * the flags of the subtree, then RunHooks lets the components catch up. Each parent owns its
 * children, and world places are worked out on demand by climbing the parents. The topmost object
 * has no parent; Parent answers null for its direct children, so paths and world places leave it
 * out.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/base/Element.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace bellhop {

Object::Object(Key, std::string objectName) : name(std::move(objectName)) {
    static int lastId = 0;
    id = ++lastId;
}

Object::~Object() = default;

// Under an inactive parent the new object simply stays dormant.
Object* Object::Create(std::string name, Object* parent) {
    Object* object = (parent ? parent : &Scene::Root())->AddDormantChild(std::move(name));
    object->Reconcile();
    return object;
}

Object* Object::Clone(Object* newParent) const {
    return Template::Clone(*this, newParent);
}

void Object::Destroy() {
    if (destroyed) return;
    // The flag alone makes the whole subtree inactive, so the disabling hooks run inside this
    // call. A hook that destroys the object again returns at once.
    destroyed = true;
    Scene::OnDestroyed(*this);
    Reconcile();
}

std::string Object::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    Reconcile();
}

// All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
void Object::Reconcile() {
    // Below an inactive parent a switch of `activeSelf` changes nothing yet, and no hook runs.
    if (activeInTree == (activeSelf && !destroyed && parent->activeInTree)) return;
    PropagateActive();
    RunHooks();
}

void Object::PropagateActive() {
    const bool active = activeSelf && !destroyed && parent->activeInTree;
    // A child that is switched off itself ends the descent, as nothing below it can change.
    if (active == activeInTree) return;
    activeInTree = active;
    // An object that went off and on again looks the same by its flag, but not by this count.
    if (!active) ++deactivations;
    for (const auto& child : children) child->PropagateActive();
}

void Object::RunHooks() {
    // Goes by index, because a hook may add components and so move the vector's storage.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Reconcile();
    // When hooks rearrange the children the walk starts over; a child that is up to date costs nothing but the visit.
    // An inactive child is visited too: a hook may just have switched it off, before its own hooks had their turn.
    for (size_t i = 0; i < children.size();) {
        Object* child = children[i].get();
        child->RunHooks();
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
}

Object* Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPlace) {
    if (!newParent) newParent = &Scene::Root();
    if (newParent == parent) return;
    if (newParent->IsWithin(this)) return Log::Error("{} cannot be placed inside itself", Path());

    // Both are read before the move, while the old parent still counts.
    const Affine world = LocalToWorld();
    const Vec2 local = LocalPosition();
    // Detach looks in the old parent, so `parent` may change only afterwards. The object becomes
    // the last child of the new one.
    newParent->children.push_back(Detach());
    parent = newParent;
    if (keepWorldPlace) {
        const Affine toParent = parent->LocalToWorld().Inverse() * world;
        // A mirror is put on x, where the game keeps it.
        const float mirror = toParent.Determinant() < 0 ? -1.0f : 1.0f;
        SetLocalPosition(toParent.origin);
        // The lengths of the axes give the scale. Axes (-2, 0) and (0, 3) have a negative
        // determinant and become scale (-2, 3) with rotation 0. A skew cannot be expressed and is
        // lost.
        scale = {mirror * Length(toParent.x), Length(toParent.y)};
        SetLocalRotation(scale.x == 0 ? 0
                                      : std::atan2(mirror * toParent.x.y, mirror * toParent.x.x) / kRadiansPerDegree);
    } else if (anchorMin == anchorMax && anchorMin == Vec2{0.5f, 0.5f}) {
        // An object anchored to the centre keeps its local position; for other anchors none is set
        // here.
        SetLocalPosition(local);
    }
    // Even when its state stays the same: a hook may have taken it out of a walk that had yet to reach it.
    PropagateActive();
    RunHooks();
}

bool Object::IsWithin(const Object* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // The index counts among the remaining siblings: in A B C, moving A to 2 gives B C A.
    // SetAsLastSibling passes 3 there, which is clamped to 2.
    std::unique_ptr<Object> self = Detach();
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount());
}

// Passes ownership to the caller, who must put the object back into a tree; letting go of the
// pointer deletes it. `parent` keeps its old value.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

Object* Object::AddDormantChild(std::string childName) {
    Object* child = children.emplace_back(std::make_unique<Object>(Key(), std::move(childName))).get();
    child->parent = this;
    return child;
}

// Runs no hooks, so a tree can be put together first. Adopt adds the Reconcile that wakes the
// component.
Component* Object::AddDormantComponent(std::unique_ptr<Component> component) {
    component->object = this;
    return components.emplace_back(std::move(component)).get();
}

Component* Object::Adopt(std::unique_ptr<Component> component) {
    Component* added = AddDormantComponent(std::move(component));
    added->Reconcile();
    return added;
}

Object* Object::FindObject(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = nullptr;
    if (step.empty() || step == ".") {
        next = const_cast<Object*>(this);
    } else if (step == "..") {
        // Unlike Parent, this step can reach the topmost object. From there a further ".." finds
        // null.
        next = parent;
    } else {
        // Destroyed children are passed over, so a successor with the same name is found at once.
        // Inactive ones are found as well.
        const auto named = [step](const auto& child) { return child->name == step && !child->destroyed; };
        if (const auto found = std::ranges::find_if(children, named); found != children.end()) next = found->get();
    }
    return next && slash != std::string_view::npos ? next->FindObject(path.substr(slash + 1)) : next;
}

void Object::FailMissing(std::string_view path, const std::type_info& type) const {
    // Tells a path that leads nowhere from an object that lacks the component.
    if (!FindObject(path)) throw ContentError(Format("{} has no child \"{}\"", Path(), path));
    throw ContentError(Format("\"{}\" of {} has no {}", path, Path(), ComponentTypes::NameOf(type)));
}

void Object::SetLocalRotation(float degrees) {
    // The result lies from 0 up to but not including 360: -90 becomes 270. A tiny negative angle
    // plus 360 can round to 360 itself, which the last check turns into 0.
    rotation = std::fmod(degrees, 360.0f);
    if (rotation < 0) rotation += 360;
    if (rotation >= 360) rotation = 0;
}

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(parent->LocalToWorld().Inverse() * world);
}

Affine Object::LocalToWorld() const {
    return Parent() ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Rect Object::LocalRect() const {
    const Vec2 size = Size();
    // A size of 100 x 40 with the pivot (0.5, 0) reaches from (-50, 0) to (50, 40).
    return {-pivot * size, size - pivot * size};
}

Vec2 Object::AnchorPoint() const {
    if (!parent) return {};
    // Measured from the parent's pivot. Both anchors at (1, 1) in a parent of 200 x 100 with a
    // centred pivot give (100, 50). A zero fraction spares asking for the parent's size.
    const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
    return fraction == Vec2{} ? fraction : fraction * parent->Size();
}

Vec2 Object::AnchorSpan() const {
    // Anchors that coincide span nothing; from 0 to 1 they span the parent's whole size.
    return anchorMin == anchorMax || !parent ? Vec2{} : (anchorMax - anchorMin) * parent->Size();
}

}  // namespace bellhop
