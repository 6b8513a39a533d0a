/*
 * Holds the timed values of one animated property and gives the value at any moment. Read appends
 * keys from an attribute in time order, and At searches them and blends the two around the time.
 * At needs at least one key, so callers test the object as a bool first.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Element.h"

namespace bellhop {

// The keyframes of one property. Values that cannot be blended step from key to key.
template <class T>
class Keys {
public:
    // From the track's attribute, when it has it: "time:value" or "time:value:ease", separated by spaces.
    template <class Parser>
    void Read(const Element& track, std::string_view attribute, const Parser& parse) {
        const std::string* text = track.Find(attribute);
        if (!text) return;
        for (std::string_view word : SplitWords(*text)) {
            const auto parts = Split(word, ':');
            // A key without its own ease takes the track's, and without that it is linear.
            Key key{0, T{}, track.Get("ease", Ease::Linear)};
            const bool good = (parts.size() == 2 || (parts.size() == 3 && ParseValue(parts[2], key.ease))) &&
                              ParseValue(parts[0], key.time) && parse(parts[1], key.value);
            // Equal times are allowed and make a jump, since At goes by the later of them.
            if (!good || (!keys.empty() && key.time < keys.back().time)) track.FailValue(attribute);
            keys.push_back(key);
        }
    }
    void Read(const Element& track, std::string_view attribute) {
        Read(track, attribute, [](std::string_view text, T& value) { return ParseValue(text, value); });
    }

    explicit operator bool() const { return !keys.empty(); }

    void Stretch(float factor) {
        for (Key& key : keys) key.time *= factor;
    }

    T At(float time) const {
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        // Before the first key its value holds, as the last one's does after the end.
        if (next == 0) return keys.front().value;
        const Key& from = keys[next - 1];
        if constexpr (!std::is_same_v<T, bool> && !std::is_pointer_v<T>) {
            if (next < keys.size()) {
                const Key& to = keys[next];
                // The ease belongs to the key ahead. With "0:10 1:20:inQuad" the time 0.5 eases to
                // 0.25 and gives 12.5. The divisor is above 0, because to.time > time >=
                // from.time.
                return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return from.value;
    }

private:
    struct Key {
        float time;
        T value;
        Ease ease;
    };
    std::vector<Key> keys;
};

}  // namespace bellhop
