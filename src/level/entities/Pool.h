#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace bellhop {

// Owns the actors of one kind. One that is done goes back here from inside its own methods, so nothing is freed before
// Clear; the one that has rested longest is the next to be used.
template <class T>
class Pool {
public:
    // Those in use, oldest first.
    const std::vector<Ref<T>>& Live() const { return live; }

    // Null when none is resting.
    T* Reuse() {
        if (resting.empty()) return nullptr;
        live.push_back(resting.front());
        resting.pop_front();
        return live.back();
    }

    T& Make() {
        T& actor = *all.emplace_back(std::make_unique<T>());
        live.emplace_back(&actor);
        return actor;
    }

    void Return(T& actor) {
        if (std::erase(live, &actor) > 0) resting.emplace_back(&actor);
    }

    // `visit` may return actors to the pool.
    template <class F>
    void NewestFirst(F visit) {
        for (size_t i = live.size(); i-- > 0;) {
            if (i < live.size()) visit(*live[i]);
        }
    }

    // Those in use newest first, then those resting.
    void DestroyAll() {
        std::vector<Ref<T>> order(live.rbegin(), live.rend());
        order.insert(order.end(), resting.begin(), resting.end());
        for (const Ref<T>& actor : order) actor->Destory();
        live.clear();
        resting.clear();
        all.clear();
    }

private:
    std::vector<std::unique_ptr<T>> all;
    std::vector<Ref<T>> live;
    std::deque<Ref<T>> resting;
};

}  // namespace bellhop
