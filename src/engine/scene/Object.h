#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace bellhop {

class Component;

// A node of the scene: a name, a place, a rectangle, components and children. The tree owns every object; everyone
// else holds a Ref. Objects of the world leave their rectangle empty, and then anchors and pivots change nothing.
class Object final : public Tracked {
public:
    ~Object() override;

    // An empty, active object. A null parent is the top of the scene, here and below.
    static Object* Create(std::string name, Object* parent = nullptr);
    // A copy of this subtree as it is now, with references inside it pointing into the copy. Its hooks run in the call.
    Object* Clone(Object* parent) const;
    // Disables the subtree now and frees it at the end of the frame, when its Refs turn false.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    // Unique for the life of the process.
    int Id() const { return id; }
    // The names from the top of the scene down, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool active);

    // The tree.
    Object* Parent() const;
    void SetParent(Object* newParent, bool keepWorldPlace = false);
    bool IsWithin(const Object* ancestor) const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object* Child(int index) const;  // null outside the range
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsLastSibling();

    // The object at a path of names ("content/btnYes", "..", "."), active or not, or its component T; null when absent.
    template <class T = Object>
    T* Find(std::string_view path) const {
        Object* found = FindObject(path);
        if constexpr (std::is_same_v<T, Object>) {
            return found;
        } else {
            return found ? found->GetComponent<T>() : nullptr;
        }
    }
    // As Find, for what a template must have: its absence throws a ContentError naming this object and the path.
    template <class T = Object>
    T* Require(std::string_view path) const {
        T* found = Find<T>(path);
        if (!found) FailMissing(path, typeid(T));
        return found;
    }

    // Components. T may be any base class or interface.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParents() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }
    // This object's and its descendants', in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Adopt(std::make_unique<T>()));
    }
    template <class T>
    T* GetOrAddComponent() {
        T* own = GetComponent<T>();
        return own ? own : AddComponent<T>();
    }

    // The place. A local position is that of the pivot, measured from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(); }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { scale = value; }
    void SetLocalScale(float value) { scale = {value, value}; }
    float LocalRotation() const { return rotation; }  // degrees anticlockwise, 0 up to 360
    void SetLocalRotation(float degrees);
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 world);
    Affine LocalToParent() const { return Affine::From(LocalPosition(), rotation, scale); }
    Affine LocalToWorld() const;

    // The rectangle. The anchors are fractions of the parent's; the size is what they span plus the size delta.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition = position; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { pivot = value; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    Vec2 Size() const { return AnchorSpan() + sizeDelta; }
    void SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

private:
    friend class Component;
    friend class RoutineRunner;
    friend class Scene;
    friend class Template;
    struct Key {};

public:
    Object(Key, std::string objectName);

private:
    // A child that no hook knows of until Reconcile has run.
    Object* AddDormantChild(std::string childName);
    Component* AddDormantComponent(std::unique_ptr<Component> component);
    Component* Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Reconcile();
    void PropagateActive();
    void RunHooks();

    Object* FindObject(std::string_view path) const;
    [[noreturn]] void FailMissing(std::string_view path, const std::type_info& type) const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (!child->destroyed && (includeInactive || child->activeSelf)) child->Collect(found, includeInactive);
        }
    }

    std::string name;
    std::string tag;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec2 anchoredPosition;
    Vec2 scale{1, 1};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    float rotation = 0;
    int id;
    int startOrder = 0;
    int deactivations = 0;
    bool activeSelf = true;
    bool activeInTree = false;
    bool destroyed = false;
};

}  // namespace bellhop
