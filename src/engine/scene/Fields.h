#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/base/Element.h"
#include "engine/base/Parse.h"
#include "engine/scene/Component.h"

namespace bellhop {

// What Component::Describe talks to. The same few lines read a component from its template and copy it into a clone:
//
//   void Describe(Fields& fields) override {
//       fields("speed", speed);           // anything with a ParseValue; keeps its value when the attribute is absent
//       fields("target", target);         // Ref<Object>, Ref<SomeComponent>, or a vector of them, given by path
//       fields.Records("node", nodes);    // a vector (or deque) of structs with a Describe, from <node> elements
//   }
//
// An attribute or record that no line asks for is an error in the template.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!Source()) return Keep(value);
        const std::string* text = Take(name);
        if (text && !ParseValue(*text, value)) Source()->FailValue(name);
    }

    template <class T>
    void operator()(std::string_view name, Ref<T>& reference) {
        if (!Source()) return Carry(reference);
        const std::string* path = Take(name);
        if (path && !path->empty()) reference = Resolve<T>(name, *path);
    }

    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& references) {
        if (!Source()) {
            KeepSize(references);
            for (Ref<T>& reference : references) Carry(reference);
        } else if (const std::string* paths = Take(name)) {
            for (std::string_view path : SplitWords(*paths)) references.push_back(Resolve<T>(name, path));
        }
    }

    template <class List>
    void Records(std::string_view tag, List& records) {
        if (!Source()) {
            KeepSize(records);
            for (auto& record : records) record.Describe(*this);
            return;
        }
        for (const Element* element : TakeChildren(tag)) {
            Enter(*element);
            records.emplace_back().Describe(*this);
            Leave();
        }
    }

    // For a component that reads records by hand: its elements of that tag (none while cloning), with
    // `<clip use="Name"/>` already replaced by the kit's clip. Keep carries what was made of them into a clone.
    virtual std::vector<const Element*> TakeChildren(std::string_view /*tag*/) { return {}; }
    template <class T>
    void Keep(T& value) {
        if (std::any* slot = NextSlot()) {
            if (slot->has_value()) {
                value = std::any_cast<T>(*slot);
            } else {
                *slot = value;
            }
        }
    }

    // The element being read, or null while cloning.
    virtual const Element* Source() const { return nullptr; }

protected:
    virtual const std::string* Take(std::string_view /*name*/) { return nullptr; }
    virtual Object* ObjectAt(std::string_view /*path*/) { return nullptr; }
    virtual void Enter(const Element& /*record*/) {}
    virtual void Leave() {}
    // Cloning describes the original, which fills empty slots, and then the copy, which finds them full.
    virtual std::any* NextSlot() { return nullptr; }
    // While the copy is described: the copy of something inside the cloned subtree. Anything else stays itself.
    virtual Tracked* Counterpart(Tracked* original) { return original; }

private:
    template <class T>
    T* Resolve(std::string_view name, std::string_view path) {
        Object* object = ObjectAt(path);
        T* found = object ? object->Find<T>(".") : nullptr;
        if (!found) Source()->FailValue(name);
        return found;
    }

    template <class T>
    void Carry(Ref<T>& reference) {
        Tracked* target = reference.Get();
        Keep(target);
        reference = static_cast<T*>(Counterpart(target));
    }

    template <class List>
    void KeepSize(List& list) {
        size_t size = list.size();
        Keep(size);
        list.resize(size);
    }
};

}  // namespace bellhop
