/*
 * Keeps the table by which a Lifetime learns whether its object still exists. A Tracked takes a
 * slot when it is made and notes the slot's generation; its destructor raises the generation, so
 * older copies stop matching.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace bellhop {
namespace {

constexpr uint32_t kEternalGeneration = 0;

struct SlotTable {
    // Slot 0 is never handed out or raised, so a default Lifetime stays alive.
    std::vector<uint32_t> generations{kEternalGeneration};
    std::vector<uint32_t> vacant;
};

SlotTable& Slots() {
    static Immortal<SlotTable> table;
    return *table;
}

}  // namespace

// Lets a default Lifetime be tested before the first Tracked has made the table.
const uint32_t* Lifetime::generations = &kEternalGeneration;

Tracked::Tracked() {
    SlotTable& slots = Slots();
    if (slots.vacant.empty()) {
        life.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // push_back may have moved the array.
        Lifetime::generations = slots.generations.data();
    } else {
        life.slot = slots.vacant.back();
        slots.vacant.pop_back();
    }
    life.generation = slots.generations[life.slot];
}

Tracked::~Tracked() {
    SlotTable& slots = Slots();
    // Handles to the old object hold generation 0, say, while the slot's next owner starts with 1.
    ++slots.generations[life.slot];
    slots.vacant.push_back(life.slot);
}

void FailOnDeadRef() {
    Log::Error("a handle was used although it is empty or its object is gone");
    std::abort();
}

}  // namespace bellhop
