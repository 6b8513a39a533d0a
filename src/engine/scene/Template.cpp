/*
 * Builds object trees from parsed elements and copies existing ones; in both cases the hooks wait
 * for the closing Reconcile. Build makes the objects and components and notes them in a list, and
 * MakeDormant then has a Reader fill each component through its Describe, so a path can name an
 * object that comes later in the template. Clone also takes two passes: BuildCopy makes the tree
 * and a map from originals to copies, and a Copier carries the fields over, using the map to
 * redirect references.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace bellhop {
namespace {

constexpr std::string_view kObjectAttributes[] = {"name",   "at",      "scale",  "rotate", "size",      "pivot",
                                                  "anchor", "stretch", "active", "tag",    "startOrder"};

// Spots are fractions with y pointing up, so "top-left" is 0, 1. Other text must parse as a Vec2,
// and the result is empty when it does not.
std::optional<Vec2> ParseSpot(std::string_view text) {
    static constexpr std::pair<std::string_view, Vec2> kSpots[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    for (const auto& [word, spot] : kSpots) {
        if (word == text) return spot;
    }
    return TryParse<Vec2>(text);
}

void ReadPlace(const Element& element, Object& object) {
    if (const std::string* pivot = element.Find("pivot")) {
        const std::optional<Vec2> spot = ParseSpot(*pivot);
        if (!spot) element.FailValue("pivot");
        object.SetPivot(*spot);
    }
    if (const std::string* anchor = element.Find("anchor")) {
        if (const std::optional<Vec2> spot = ParseSpot(*anchor)) {
            object.SetAnchors(*spot, *spot);
        } else {
            const auto corners = element.Get("anchor", std::vector<float>());
            if (corners.size() != 4) element.FailValue("anchor");
            object.SetAnchors({corners[0], corners[1]}, {corners[2], corners[3]});
        }
    }
    object.SetAnchoredPosition(element.Get("at", Vec2()));
    object.SetSizeDelta(element.Get("size", Vec2()));
    object.SetLocalScale(element.Get("scale", Vec2{1, 1}));
    object.SetLocalRotation(element.Get("rotate", 0.0f));
    if (element.Find("stretch")) {
        auto margins = element.Get("stretch", std::vector<float>());
        if (margins.size() == 1) margins.resize(4, float(margins[0]));
        if (margins.size() != 4) element.FailValue("stretch");
        // Margins come as left, top, right, bottom. For 10, 20, 30, 40 low is (10, 40) and shrink
        // is (40, 60); with a centred pivot the position moves by (-10, 10). In a parent of 200 by
        // 100 that leaves 160 by 40, 10 from the left and 40 from the bottom.
        const Vec2 low{margins[0], margins[3]};
        const Vec2 shrink = low + Vec2{margins[2], margins[1]};
        // Replaces the anchor and size read above, while "at" stays as an added offset. The pivot
        // has to be set by now.
        object.SetAnchors({0, 0}, {1, 1});
        object.SetSizeDelta(-shrink);
        object.SetAnchoredPosition(object.AnchoredPosition() + low - shrink * object.Pivot());
    }
}

// Hands a component the attributes and records of its element, and objects to any that it does not ask for.
class Reader final : public Fields {
public:
    Reader(Object& ownObject, Object& templateRoot) : object(ownObject), root(templateRoot) {}

    void Read(const Element& element, Component* component, bool& enabled) {
        Enter(element);
        // Build and ReadPlace read these straight from the element, so they count as taken here,
        // or Leave would reject them.
        if (element.Find("name")) std::ranges::copy(kObjectAttributes, std::back_inserter(frames.back().taken));
        if (component) {
            (*this)("enabled", enabled);
            component->Describe(*this);
        }
        Leave();
    }

    const Element* Source() const override { return frames.back().element; }

    std::vector<const Element*> TakeChildren(std::string_view tag) override {
        std::vector<const Element*> records;
        for (const Element& child : Source()->children) {
            if (child.tag != tag) continue;
            records.push_back(&child);
            frames.back().taken.push_back(child.tag);
        }
        return records;
    }

private:
    struct Frame {
        const Element* element;
        std::vector<std::string_view> taken;
    };

    const std::string* Take(std::string_view name) override {
        for (const Element::Attribute& attribute : Source()->attributes) {
            if (attribute.name != name) continue;
            frames.back().taken.push_back(attribute.name);
            return &attribute.value;
        }
        return nullptr;
    }

    Object* ObjectAt(std::string_view path) override { return (path.starts_with('/') ? root : object).Find(path); }

    void Enter(const Element& record) override { frames.push_back({&record, {}}); }

    // Reading is strict: an attribute or child that nobody asked for is an error, so a misspelt
    // name does not go unnoticed.
    void Leave() override {
        const Frame& frame = frames.back();
        const auto taken = [&frame](std::string_view name) { return std::ranges::count(frame.taken, name) > 0; };
        for (const Element::Attribute& attribute : frame.element->attributes) {
            if (!taken(attribute.name)) frame.element->Fail(Format("it has no attribute \"{}\"", attribute.name));
        }
        for (const Element& child : frame.element->children) {
            // At the outermost level a named element also holds components and child objects,
            // which Build has dealt with, so only its records must be taken. In a nested record,
            // or an element without a name, each child must be.
            const bool ownedByObject = frames.size() == 1 && frame.element->Find("name") && !IsRecord(child);
            if (!ownedByObject && !taken(child.tag)) child.Fail(Format("it has no place in <{}>", frame.element->tag));
        }
        frames.pop_back();
    }

    Object& object;
    Object& root;
    std::vector<Frame> frames;
};

// Carries the fields of one component over to its copy.
class Copier final : public Fields {
public:
    explicit Copier(const std::map<const Tracked*, Tracked*>& originalsToCopies) : copies(originalsToCopies) {}

    void Copy(Component& original, Component& copy) {
        original.Describe(*this);
        // The copy's walk goes through the slots of the original's walk from the first again, so
        // Describe must ask for them in the same order on both.
        next = 0;
        writing = true;
        copy.Describe(*this);
    }

private:
    std::any* NextSlot() override {
        if (next == slots.size()) slots.emplace_back();
        return &slots[next++];
    }

    // On the writing pass, references into the cloned tree turn to the copies; null and references
    // to anything outside it stay as they are.
    Tracked* Counterpart(Tracked* original) override {
        const auto found = copies.find(original);
        return writing && found != copies.end() ? found->second : original;
    }

    const std::map<const Tracked*, Tracked*>& copies;
    std::vector<std::any> slots;
    size_t next = 0;
    bool writing = false;
};

}  // namespace

struct Template::Made {
    const Element* element;
    Object* object;
    Component* component;
};

Object* Template::Build(const Element& element, Object* parent, std::vector<Made>& made) {
    Object* object = parent->AddDormantChild(element.Require("name"));
    const auto addComponent = [&](const Element& source) {
        made.push_back({&source, object, nullptr});
        if (source.tag == "Object") return;
        std::unique_ptr<Component> component = ComponentTypes::Make(source.tag);
        if (!component) source.Fail("there is no such component or piece");
        made.back().component = object->AddDormantComponent(std::move(component));
    };
    addComponent(element);
    object->activeSelf = element.Get("active", true);
    object->tag = element.Get("tag", std::string());
    object->startOrder = element.Get("startOrder", 0);
    ReadPlace(element, *object);
    for (const Element& child : element.children) {
        // Records are left for the component's Describe. Of the rest, a child with a name becomes
        // a child object, and one without becomes a component of this object.
        if (IsRecord(child)) continue;
        if (child.Find("name")) {
            Build(child, object, made);
        } else {
            addComponent(child);
        }
    }
    return object;
}

Object* Template::MakeDormant(Object* parent) const {
    if (!parent) parent = &Scene::Root();
    const int index = parent->ChildCount();
    try {
        std::vector<Made> made;
        Object* top = Build(root, parent, made);
        for (const auto& [element, object, component] : made) {
            bool enabled = true;
            Reader(*object, *top).Read(*element, component, enabled);
            if (component) component->enabled = enabled;
        }
        return top;
    } catch (const ContentError&) {
        // The half-made tree stands after the first index children, so this frees it and leaves
        // the older ones alone.
        parent->children.resize(index);
        throw;
    }
}

Object* Template::Instantiate(Object* parent, bool keepWorldPlace) const {
    // With keepWorldPlace the template's position counts from the top of the scene: the object is
    // made there and keeps its place when it moves under parent. Reconcile comes last, so that
    // hooks meet an object that is fully read.
    Object* object = MakeDormant(keepWorldPlace ? nullptr : parent);
    if (keepWorldPlace) object->SetParent(parent, true);
    object->Reconcile();
    return object;
}

void Template::Check() const {
    // Bad content makes the build throw. Reconcile is not called, and the detached tree is freed
    // at the end of the statement.
    MakeDormant(nullptr)->Detach();
}

Object* Template::BuildCopy(const Object& original, Object* parent, std::map<const Tracked*, Tracked*>& copies) {
    Object* copy = parent->AddDormantChild(original.name);
    copies[&original] = copy;
    copy->tag = original.tag;
    copy->activeSelf = original.activeSelf;
    copy->startOrder = original.startOrder;
    copy->anchoredPosition = original.anchoredPosition;
    copy->scale = original.scale;
    copy->rotation = original.rotation;
    copy->SetAnchors(original.anchorMin, original.anchorMax);
    copy->pivot = original.pivot;
    copy->sizeDelta = original.sizeDelta;
    for (const auto& component : original.components) {
        if (std::unique_ptr<Component> like = ComponentTypes::MakeLike(*component)) {
            like->enabled = component->enabled;
            copies[component.get()] = copy->AddDormantComponent(std::move(like));
        } else {
            const Component& unknown = *component;
            Log::Error("{} cannot be cloned: {} is not registered", original.Path(),
                       ComponentTypes::NameOf(typeid(unknown)));
        }
    }
    // Cloning an object with two children into itself makes this count 3, since the copy is
    // already its last child; the search through copies leaves it out.
    for (int i = 0, count = original.ChildCount(); i < count; ++i) {
        const Object& child = *original.children[i];
        const auto isChild = [&child](const auto& entry) { return entry.second == &child; };
        // The copy may be growing inside the original.
        if (!child.destroyed && std::ranges::none_of(copies, isChild)) BuildCopy(child, copy, copies);
    }
    return copy;
}

Object* Template::Clone(const Object& original, Object* parent) {
    std::map<const Tracked*, Tracked*> copies;
    Object* copy = BuildCopy(original, parent ? parent : &Scene::Root(), copies);
    // The whole copy exists by now, so a reference can go to any part of it. If it lies inside the
    // original, its own components turn up here too, but they are not keys of the map and are
    // passed over.
    for (Component* component : original.GetComponentsInChildren<Component>(true)) {
        const auto found = copies.find(component);
        if (found != copies.end()) Copier(copies).Copy(*component, static_cast<Component&>(*found->second));
    }
    copy->Reconcile();
    return copy;
}

}  // namespace bellhop
