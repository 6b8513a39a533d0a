#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace bellhop {

// Something to call later, which knows its owner and does nothing once the owner is gone (or when it is empty).
//
//   {this, &Win::OnClick}          equal to any other callback of the same object and method
//   {this, [this, id] { ... }}     equal only to its own copies
//   [id] { ... }                   no owner: for code that captures nothing that can die
//
// The target may also leave out all the arguments. Copying allocates nothing, and a callback may be replaced or
// destroyed while it runs.
template <class... Args>
class Callback {
    template <class F, class... Lead>
    static constexpr bool kAccepts = std::is_invocable_v<F&, Lead..., Args...> || std::is_invocable_v<F&, Lead...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && kAccepts<F>) Callback(F function)
        : target(std::make_shared<Function<F>>(std::move(function))) {}

    template <class F>
    requires(!std::is_member_function_pointer_v<F> && kAccepts<F>) Callback(const Tracked* owner, F function)
        : target(std::make_shared<Function<F>>(std::move(function))), life(owner->Life()) {}

    template <class T, class Signature, class Class>
    requires kAccepts<Signature Class::*, T*> Callback(T* owner, Signature Class::*method)
        : target(std::make_shared<Method<Class, Signature>>(owner, method)), life(owner->Life()) {}

    explicit operator bool() const { return target && life.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const std::shared_ptr<Target> running = target;
        running->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return target == other.target || (target && other.target && life == other.life && target->Same(*other.target));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Same(const Target&) const { return false; }
    };

    template <class F>
    struct Function final : Target {
        explicit Function(F f) : function(std::move(f)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(std::forward<Args>(args)...);
            } else {
                function();
            }
        }
        F function;
    };

    template <class Class, class Signature>
    struct Method final : Target {
        Method(Class* o, Signature Class::*m) : object(o), method(m) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Signature Class::*, Class*, Args...>) {
                (object->*method)(std::forward<Args>(args)...);
            } else {
                (object->*method)();
            }
        }
        bool Same(const Target& other) const override {
            const auto* same = dynamic_cast<const Method*>(&other);
            return same && same->method == method;
        }
        Class* object;
        Signature Class::*method;
    };

    std::shared_ptr<Target> target;
    Lifetime life;
};

using Action = Callback<>;

// Listeners that are called in the order in which they were added. One that is removed during a call is not called
// afterwards, no other is skipped for it, and one added during a call is called in it.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) { listeners.push_back(std::move(listener)); }

    void Remove(const Callback<Args...>& listener) {
        for (auto& held : listeners) {
            if (held == listener) {
                held = nullptr;
                break;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& held : listeners) held = nullptr;
        Compact();
    }

    bool Contains(const Callback<Args...>& listener) const {
        for (const auto& held : listeners) {
            if (held == listener) return true;
        }
        return false;
    }

    void operator()(Args... args) {
        ++depth;
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i](args...);
        --depth;
        Compact();
    }

private:
    void Compact() {
        if (depth == 0) std::erase_if(listeners, [](const auto& held) { return !held; });
    }

    std::vector<Callback<Args...>> listeners;
    int depth = 0;
};

}  // namespace bellhop
