#pragma once

#include <map>
#include <vector>

#include "engine/scene/Kit.h"

namespace bellhop {

class Object;
class Tracked;

// A tree of objects, ready to be made any number of times. docs/content.md describes the source.
class Template {
public:
    // Throws ContentError.
    Template(const Element& source, const Kit& kit) : root(kit.Expand(source)) {}

    // Makes the tree under `parent` and runs its creation and enable hooks. With `keepWorldPlace` the root's place in
    // the source is taken as a place in the world. Throws ContentError.
    Object* Instantiate(Object* parent, bool keepWorldPlace = false) const;

    // Makes the tree and drops it with no hook run, to find the mistakes that only the components can see.
    void Check() const;

    static Object* Clone(const Object& original, Object* parent);

private:
    struct Made;
    static Object* Build(const Element& element, Object* parent, std::vector<Made>& made);
    static Object* BuildCopy(const Object& original, Object* parent, std::map<const Tracked*, Tracked*>& copies);
    Object* MakeDormant(Object* parent) const;

    Element root;
};

}  // namespace bellhop
