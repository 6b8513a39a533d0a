#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Parse.h"

namespace bellhop {

// A mistake in a content file. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One element of an XML source, with the place that it came from. Text and comments are dropped.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::shared_ptr<const std::string> file;
    int line = 0;

    // The root element of `xml`. Throws ContentError.
    static Element Parse(std::string_view xml, std::string_view fileName);

    const std::string* Find(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    // Replaces "{variable}" in the attribute values of this element and of all below it.
    void Substitute(std::string_view variable, std::string_view value);

    // Throws a ContentError that points at this element.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailValue(std::string_view name) const;

    // Fails on an attribute that is not among these space-separated names.
    void AllowOnly(std::string_view names) const;

    // These fail on a malformed value, and Require on a missing one too.
    const std::string& Require(std::string_view name) const;
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const std::string* text = Find(name);
        if (text && !ParseValue(*text, fallback)) FailValue(name);
        return fallback;
    }
};

}  // namespace bellhop
