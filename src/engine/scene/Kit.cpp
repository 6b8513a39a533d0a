/*
 * Rewrites the source of a template into a tree of objects and components. A Kit files shared
 * definitions under text keys; its Expand starts an Expansion, which first collects the source's
 * own pieces and styles, then expands the tree recursively and applies styles at the end. Elements
 * travel by value, and the attributes that steer a step are removed as they are read, so that they
 * neither reach the result nor trigger the step again.
 */
#include "engine/scene/Kit.h"

#include <algorithm>
#include <utility>

#include "engine/base/Format.h"

namespace bellhop {
namespace {

constexpr int kDeepestNesting = 64;

bool IsObject(const Element& element) {
    return !IsRecord(element) && element.Find("name");
}

// An empty text, "false" and "0" are false. Anything else is true, even "no" or "False".
bool IsTrue(std::string_view condition) {
    return !condition.empty() && condition != "false" && condition != "0";
}

bool IsDefinition(const Element& element) {
    return element.tag == "Piece" || element.tag == "Style";
}

// Define and Lookup both build their keys here, so the two agree. A style "Big" for Button is
// "Style Big Button"; a piece "Row" is "Piece Row" with a blank at the end, as its target is
// empty.
std::string KeyOf(std::string_view kind, std::string_view name, std::string_view target = {}) {
    return Format("{} {} {}", kind, name, target);
}

std::optional<std::string> Extract(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

// Puts the user's objects in the place of the piece's <Children/>.
bool FillSlot(Element& element, std::vector<Element>& objects) {
    auto& children = element.children;
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (child->tag == "Children") {
            // Only the first slot in depth-first order is filled. The insertion invalidates
            // `child`, so the walk has to end here.
            children.insert(children.erase(child), std::move_iterator(objects.begin()),
                            std::move_iterator(objects.end()));
            return true;
        }
        if (FillSlot(*child, objects)) return true;
    }
    return false;
}

// A component that the object already has takes the new attributes and records instead of coming twice.
void AddChild(Element& parent, Element child) {
    // The parent's own tag may match as well, but a matching child is preferred, and of several
    // the last. Attributes overwrite; records are appended to those already there.
    Element* same = nullptr;
    if (!IsRecord(child) && !IsObject(child)) {
        if (parent.tag == child.tag) same = &parent;
        for (Element& other : parent.children) {
            if (other.tag == child.tag && !IsObject(other)) same = &other;
        }
    }
    if (!same) return parent.children.push_back(std::move(child));
    for (auto& [name, value] : child.attributes) same->Set(name, std::move(value));
    for (Element& record : child.children) same->children.push_back(std::move(record));
}

}  // namespace

bool IsRecord(const Element& element) {
    return element.tag[0] >= 'a' && element.tag[0] <= 'z';
}

// Expands one source, knowing the kit and the definitions that the source makes for itself.
class Expansion {
public:
    Expansion(const Kit& sharedKit, int startDepth) : kit(sharedKit), depth(startDepth) {}

    Element Run(Element source) {
        // Definitions are collected before anything is expanded, so a piece may be used above the
        // place where it is defined. Only direct children of the source count.
        for (const Element& child : source.children) {
            if (IsDefinition(child)) local.Define(child);
        }
        std::erase_if(source.children, IsDefinition);
        std::vector<Element> roots;
        Expand(source, roots);
        // There may be no root, when its condition fails, or several, when an <Each> stands at the
        // top.
        if (roots.size() != 1 || !IsObject(roots[0])) source.Fail("a template is one object with a name");
        // Comes last because a style only fills gaps: by now attributes from pieces, uses and
        // <Set> are in place and win.
        ApplyStyles(roots[0]);
        return std::move(roots[0]);
    }

private:
    const Element* Lookup(const std::string& key) const {
        // The source's own definitions hide those of the kit under the same key.
        for (const Kit* from : {&local, &kit}) {
            if (const auto found = from->definitions.find(key); found != from->definitions.end()) return &found->second;
        }
        return nullptr;
    }

    void Expand(Element element, std::vector<Element>& out) {
        // A missing `if` counts as true and a missing `unless` as false. This return comes before
        // `depth` is raised, so the count stays balanced.
        if (!IsTrue(Extract(element, "if").value_or("1")) || IsTrue(Extract(element, "unless").value_or(""))) return;
        // A piece that contains itself would expand for ever; the 65th level stops it. Ordinary
        // nesting counts towards the same limit.
        if (++depth > kDeepestNesting) element.Fail("it contains itself");
        if (element.tag == "Each") {
            Repeat(element, out);
        } else if (element.tag == "Use") {
            out.push_back(Include(std::move(element)));
        } else if (const Element* piece = Lookup(KeyOf("Piece", element.tag))) {
            // The result is expanded again, since a piece may be built from other pieces.
            Expand(Place(*piece, std::move(element)), out);
        } else if (IsRecord(element) && element.Find("use")) {
            const Element* shared = Lookup(KeyOf(element.tag, element.Require("use")));
            if (!shared) element.FailValue("use");
            // If `use` stayed, it would be copied onto the record below and looked up again at
            // each level until the depth limit.
            Extract(element, "use");
            Element record = *shared;
            for (auto& [name, value] : element.attributes) record.Set(name, std::move(value));
            record.children.insert(record.children.end(), element.children.begin(), element.children.end());
            Expand(std::move(record), out);
        } else {
            AddExpanded(element, std::exchange(element.children, {}));
            out.push_back(std::move(element));
        }
        --depth;
    }

    void AddExpanded(Element& parent, std::vector<Element> sources) {
        std::vector<Element> children;
        for (Element& source : sources) Expand(std::move(source), children);
        // Children of a <Set> stay a plain list. They are merged later, with the target that its
        // path names, and not with the <Set> itself.
        if (parent.tag == "Set") return void(parent.children = std::move(children));
        // Changes wait until the other children are in place, so a <Set> may stand above the
        // object that it alters. The stable order lets a later <Set> overwrite an earlier one.
        const auto changes =
            std::stable_partition(children.begin(), children.end(), [](const Element& e) { return e.tag != "Set"; });
        for (auto child = children.begin(); child != changes; ++child) AddChild(parent, std::move(*child));
        for (auto change = changes; change != children.end(); ++change) Change(parent, std::move(*change));
    }

    static void Change(Element& root, Element change) {
        Element* target = &root;
        // "Panel/Title" goes to the child object Panel of the root and from there to its child
        // Title. A step that matches nothing is an error.
        for (std::string_view step : Split(change.Require("path"), '/')) {
            const auto named = [step](const Element& e) { return IsObject(e) && *e.Find("name") == step; };
            const auto found = std::ranges::find_if(target->children, named);
            if (found == target->children.end()) change.FailValue("path");
            target = &*found;
        }
        Extract(change, "path");
        for (auto& [name, value] : change.attributes) target->Set(name, std::move(value));
        for (Element& child : change.children) AddChild(*target, std::move(child));
    }

    void Repeat(const Element& each, std::vector<Element>& out) {
        Vec2 offset;
        for (std::string_view value : SplitWords(each.Require("in"))) {
            for (Element copy : each.children) {
                // Substituted before `at` is read, so the position may itself contain the
                // variable.
                copy.Substitute(each.Require("var"), value);
                if (each.Find("step")) {
                    const Vec2 at = copy.Get("at", Vec2()) + offset;
                    copy.Set("at", Format("{} {}", at.x, at.y));
                }
                Expand(std::move(copy), out);
            }
            // With `in` "1 2 3", `step` "0 -40" and `at` "10 0", the copies land at 10 0, 10 -40
            // and 10 -80.
            offset += each.Get("step", Vec2());
        }
    }

    Element Include(Element use) {
        std::optional<Element> source = kit.findTemplate ? kit.findTemplate(use.Require("prefab")) : std::nullopt;
        if (!source) use.FailValue("prefab");
        Extract(use, "prefab");
        // A fresh Expansion, so the included template sees the kit and its own definitions but not
        // the user's. The depth is handed on, which also stops templates that include each other.
        Element root = Expansion(kit, depth).Run(std::move(*source));
        for (auto& [name, value] : use.attributes) root.Set(name, std::move(value));
        // The user's children are expanded here, with the definitions of the source that wrote
        // them, and their <Set> elements can reach into the included tree.
        AddExpanded(root, std::move(use.children));
        return root;
    }

    static Element Place(const Element& piece, Element use) {
        if (piece.children.size() != 1) piece.Fail("a piece holds one element");
        Element root = piece.children[0];
        for (const auto& [name, fallback] : piece.attributes) {
            // Attributes of a piece are its parameters with their defaults. For a piece with
            // `text` "none", a use with `text` "Hi" puts in "Hi"; the value is taken out of the
            // use, so only attributes that are no parameters are set on the root below.
            if (name != "name") root.Substitute(name, Extract(use, name).value_or(fallback));
        }
        for (auto& [name, value] : use.attributes) root.Set(name, std::move(value));
        // Mistakes in the root's attributes are most likely the user's.
        root.file = use.file;
        root.line = use.line;

        std::vector<Element> objects;
        for (Element& child : use.children) {
            // Objects and what may yield them go to the slot; components and records go to the
            // root. A nested piece used without a name counts among the latter.
            const bool placed = IsObject(child) || child.tag == "Each" || child.tag == "Use";
            (placed ? objects : root.children).push_back(std::move(child));
        }
        // Without a slot the objects become the last children of the root.
        if (!FillSlot(root, objects)) std::ranges::move(objects, std::back_inserter(root.children));
        return root;
    }

    // A style may itself name a style.
    void ApplyStyles(Element& element) {
        for (int steps = 0; !IsRecord(element) && element.Find("style"); ++steps) {
            // Removing the attribute lets the loop below copy the style's own `style`, which the
            // next round then follows. Nearer values win: an element with size 20 keeps it when
            // its style says 30. A ring of styles ends at the step limit.
            const std::string name = *Extract(element, "style");
            if (name.empty()) continue;
            const Element* style = Lookup(KeyOf("Style", name, element.tag));
            if (!style || steps > kDeepestNesting) element.Fail(Format("there is no style \"{}\" for it", name));
            for (const auto& [key, value] : style->attributes) {
                if (key != "name" && key != "for" && !element.Find(key)) element.Set(key, value);
            }
        }
        for (Element& child : element.children) ApplyStyles(child);
    }

    const Kit& kit;
    Kit local;
    int depth;
};

void Kit::Add(const Element& source) {
    for (const Element& definition : source.children) Define(definition);
}

void Kit::Define(const Element& definition) {
    if (!IsDefinition(definition) && !IsRecord(definition)) definition.Fail("a kit holds pieces, styles and clips");
    const std::string target = definition.tag == "Style" ? definition.Require("for") : "";
    // The target is part of the key, so styles for different tags may share a name. On a clash
    // emplace keeps the first definition, and the error tells where that one stands.
    const auto [place, added] =
        definitions.emplace(KeyOf(definition.tag, definition.Require("name"), target), definition);
    if (!added) definition.Fail(Format("already defined at {}:{}", *place->second.file, place->second.line));
}

Element Kit::Expand(const Element& source) const {
    return Expansion(*this, 0).Run(source);
}

}  // namespace bellhop
