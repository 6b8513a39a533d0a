#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Callback.h"

namespace bellhop {

// The values that go with an event or to a window, by position: `{true, storeId}`. They may be of any type that can be
// copied. Every kind of text is held as a std::string and every enum as an int.
class EventArgs {
public:
    struct Value {
        template <class T>
        Value(T value) {
            if constexpr (std::is_convertible_v<T, std::string_view>) {
                held = std::string(value);
            } else if constexpr (std::is_enum_v<T>) {
                held = static_cast<int>(value);
            } else {
                held = std::move(value);
            }
        }
        std::any held;
    };

    EventArgs() = default;
    EventArgs(std::initializer_list<Value> list) : values(list) {}
    explicit EventArgs(std::vector<Value> list) : values(std::move(list)) {}

    int Size() const { return static_cast<int>(values.size()); }

    // Past the end the answer is the fallback. So it is for a value of another type, which is logged as an error.
    template <class T>
    T Get(int index, T fallback = {}) const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Get(index, static_cast<int>(fallback)));
        } else {
            if (index >= Size()) return fallback;
            const T* value = std::any_cast<T>(&values[index].held);
            if (!value) ReportWrongType(index, typeid(T));
            return value ? *value : fallback;
        }
    }
    std::string Text(int index) const { return Get<std::string>(index); }

private:
    void ReportWrongType(int index, const std::type_info& wanted) const;

    std::vector<Value> values;
};

// A method that needs no values may leave the parameter out.
using EventHandler = Callback<const EventArgs&>;

}  // namespace bellhop
