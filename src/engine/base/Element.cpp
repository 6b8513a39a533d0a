/*
 * Turns XML text into a tree of Element values and answers questions about it. Parse gives the
 * text to pugixml, and Convert then copies the element nodes, parents before children, into
 * Elements that own their strings and so outlive the pugixml document. The elements of one tree
 * share a single string with the file name. Checks that go wrong end in Fail, which throws with
 * the place of the element.
 */
#include "engine/base/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Format.h"

namespace bellhop {
namespace {

// Turns offsets into line numbers. Elements are met in file order, so the count only moves forward.
class LineCounter {
public:
    explicit LineCounter(std::string_view source) : text(source) {}

    int At(ptrdiff_t offset) {
        // Counts on from where the last call stopped. In "<a>\n<b/>" the name b is at offset 5,
        // past one line break, so the answer is 2. An offset that is negative or already passed
        // leaves the line as it was.
        for (; position < std::min(offset, std::ssize(text)); ++position) line += text[position] == '\n';
        return line;
    }

private:
    std::string_view text;
    ptrdiff_t position = 0;
    int line = 1;
};

Element Convert(pugi::xml_node node, const std::shared_ptr<const std::string>& file, LineCounter& lines) {
    // The line is taken before the children are visited, since the counter cannot go back.
    Element element{node.name(), {}, {}, file, lines.At(node.offset_debug())};
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) element.Fail(Format("\"{}\" is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
    }
    return element;
}

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view fileName) {
    pugi::xml_document document;
    LineCounter lines(xml);
    // load_buffer parses a copy, so `xml` keeps its line breaks for the counter.
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw ContentError(Format("{}:{}: {}", fileName, lines.At(result.offset), result.description()));
    return Convert(document.document_element(), std::make_shared<const std::string>(fileName), lines);
}

// The pointer leads into `attributes`, so it is good only until Set adds another one.
const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found != attributes.end()) {
        found->value = std::move(value);
    } else {
        attributes.push_back({std::string(name), std::move(value)});
    }
}

void Element::Substitute(std::string_view variable, std::string_view value) {
    for (Attribute& attribute : attributes) {
        std::string& text = attribute.value;
        // With variable "n" and value "7", "a{n}b{m}" becomes "a7b{m}". The search goes on behind
        // the inserted value, so braces inside the value are not expanded and cannot cause an
        // endless loop.
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
            const std::string_view rest = std::string_view(text).substr(at + 1);
            if (rest.starts_with(variable) && rest.substr(variable.size()).starts_with('}')) {
                text.replace(at, variable.size() + 2, value);
                at += value.size();
            } else {
                // Other names in braces stay as they are, for a later call to fill in.
                ++at;
            }
        }
    }
    for (Element& child : children) child.Substitute(variable, value);
}

void Element::Fail(std::string_view message) const {
    throw ContentError(Format("{}:{}: <{}>: {}", file ? *file : "?", line, tag, message));
}

void Element::FailValue(std::string_view name) const {
    // When the attribute is absent, Require throws first and the message says that it is missing.
    Fail(Format("{}=\"{}\" is malformed or names nothing that exists", name, Require(name)));
}

void Element::AllowOnly(std::string_view names) const {
    const auto allowed = SplitWords(names);
    for (const Attribute& attribute : attributes) {
        if (std::ranges::count(allowed, attribute.name) == 0)
            Fail(Format("it has no attribute \"{}\"", attribute.name));
    }
}

const std::string& Element::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) Fail(Format("\"{}\" is missing", name));
    return *value;
}

}  // namespace bellhop
