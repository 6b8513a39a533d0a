#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Format.h"

namespace bellhop {

// A value whose handlers hear of every change, with the old value and the new.
template <class T>
class VProperty {
public:
    using Handler = Callback<T, T>;

    const T& Value() const { return value; }
    void SetValue(T next) {
        if (next != value) ValueChanged(std::exchange(value, next), next);
    }
    void ValueChanged(T oldValue, T newValue) { handlers(oldValue, newValue); }

    // With `callAtOnce` the handler also hears the present value. One that is already there is ignored.
    void AddChange(const Handler& handler, bool callAtOnce = false) {
        if (handlers.Contains(handler)) return;
        handlers.Add(handler);
        if (callAtOnce) handler(value, value);
    }
    void RemoveChange(const Handler& handler) { handlers.Remove(handler); }
    void Clear() { handlers.Clear(); }
    std::string ToString() const { return Format("{}", value); }

private:
    T value{};
    Signal<T, T> handlers;
};

}  // namespace bellhop
