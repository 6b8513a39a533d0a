#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace bellhop {

// Names one life of one object: a slot in a global table and the generation that the slot had at its birth.
class Lifetime {
public:
    // The default stands for something that never dies.
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static const uint32_t* generations;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

// Base of everything that a Ref may point at or that may own a Callback. A copy is a new life.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime Life() const { return life; }

private:
    Lifetime life;
};

[[noreturn]] void FailOnDeadRef();

// A checked handle that owns nothing. It tests false, and converts to a null pointer, once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : pointer(object), life(object ? object->Life() : Lifetime()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) FailOnDeadRef();
        return object;
    }

private:
    T* pointer = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace bellhop
