#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Element.h"

namespace bellhop {

// In a template, a lower-case element is a record of the component around it.
bool IsRecord(const Element& element);

// The pieces, styles and clips that templates share, and the way from one template to another.
class Kit {
public:
    // Takes the definitions under a <Kit> element. Throws ContentError, as for a name that is defined twice.
    void Add(const Element& definitions);

    // Gives the source of the template that a <Use> names, or nothing.
    std::function<std::optional<Element>(const std::string& address)> findTemplate;

    // The tree of plain objects and components that `source` stands for. Throws ContentError.
    Element Expand(const Element& source) const;

private:
    friend class Expansion;
    void Define(const Element& definition);

    std::map<std::string, Element, std::less<>> definitions;
};

}  // namespace bellhop
