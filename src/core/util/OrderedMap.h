#pragma once

#include <deque>
#include <utility>

namespace bellhop {

// A small map that keeps its entries in the order of their arrival, and at their addresses. Reading never inserts.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value Get(const Key& key, Value fallback = {}) const { return Contains(key) ? *Find(key) : fallback; }

    Value& Set(const Key& key, Value value) {
        Value* held = Find(key);
        return held ? *held = std::move(value) : entries.emplace_back(key, std::move(value)).second;
    }
    void Remove(const Key& key) {
        std::erase_if(entries, [&key](const Entry& entry) { return entry.first == key; });
    }
    void Clear() { entries.clear(); }

    // For walks during which entries may be added.
    Entry& At(size_t position) { return entries[position]; }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::deque<Entry> entries;
};

}  // namespace bellhop
