/*
 * Converts between JSON text and the Json type, with nlohmann's ordered_json as the step between.
 * Parse reads text into that library's tree and Import copies it over; Dump goes back through
 * Export. In an object, `keys` and `items` run in parallel, so a member's name and value share an
 * index, which Set preserves.
 */
#include "engine/platform/Json.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace bellhop {
namespace {

using Foreign = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

Json Import(const Foreign& source) {
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    // Whole numbers above the int64_t range become doubles: 9223372036854775807 stays exact, while
    // 9223372036854775808 is read as a Float.
    const bool tooLarge = source.is_number_unsigned() && !std::in_range<int64_t>(source.get<uint64_t>());
    if (source.is_number_float() || tooLarge) return source.get<double>();
    if (source.is_number()) return source.get<int64_t>();
    if (source.is_null()) return {};
    Json result = source.is_array() ? Json::MakeArray() : Json::MakeObject();
    for (auto item = source.begin(); item != source.end(); ++item) {
        source.is_array() ? result.Add(Import(*item)) : result.Set(item.key(), Import(*item));
    }
    return result;
}

Foreign Export(const Json& source) {
    switch (source.GetKind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return source.AsBool();
        case Json::Kind::Int: return source.AsInt64();
        case Json::Kind::Float: return source.AsDouble();
        case Json::Kind::String: return source.AsString();
        case Json::Kind::Array:
        case Json::Kind::Object: break;
    }
    Foreign result = source.IsArray() ? Foreign::array() : Foreign::object();
    // Indexing one past the end of a nlohmann array appends an element, and a new key adds a
    // member, so the loop builds both kinds in order.
    for (size_t i = 0; i < source.Items().size(); ++i) {
        (source.IsArray() ? result[i] : result[source.Keys()[i]]) = Export(source.Items()[i]);
    }
    return result;
}

}  // namespace

Json Json::MakeObject() {
    Json object;
    object.kind = Kind::Object;
    return object;
}

Json Json::MakeArray() {
    Json array;
    array.kind = Kind::Array;
    return array;
}

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&tooDeep](int depth, Foreign::parse_event_t, Foreign&) {
        // Returning false only discards the value at hand and does not stop the parser, so the
        // flag is what rejects the whole text. The limit also bounds the recursion in Import.
        tooDeep |= depth > kDeepestNesting;
        return !tooDeep;
    };
    const Foreign parsed = Foreign::parse(text, watchDepth, false);
    if (parsed.is_discarded() || tooDeep) return std::nullopt;
    return Import(parsed);
}

std::string Json::Dump(int indent) const {
    // nlohmann puts everything on one line only for a negative indent; 0 would still break lines.
    // Bytes that are not valid UTF-8 become replacement characters instead of throwing.
    return Export(*this).dump(indent > 0 ? indent : -1, ' ', false, Foreign::error_handler_t::replace);
}

int Json::AsInt(int fallback) const {
    // A Float gives the fallback even when it is whole, such as 3.0, and so does an Int like
    // 3000000000.
    return IsInt() && std::in_range<int>(integer) ? static_cast<int>(integer) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInt()) return static_cast<double>(integer);
    return kind == Kind::Float ? real : fallback;
}

bool Json::Has(std::string_view key) const {
    return std::ranges::find(keys, key) != keys.end();
}

const Json& Json::operator[](std::string_view key) const {
    // Returning a shared null lets lookups be chained through absent members. Arrays have no keys,
    // so they end here too.
    static const Json kNull;
    const auto found = std::ranges::find(keys, key);
    return found != keys.end() ? items[found - keys.begin()] : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    // A value of another kind is discarded, not converted. A key that already exists keeps its
    // place in the order.
    if (!IsObject()) *this = MakeObject();
    if (const auto found = std::ranges::find(keys, key); found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
    } else {
        keys.emplace_back(key);
        items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Add(Json value) {
    if (!IsArray()) *this = MakeArray();
    items.push_back(std::move(value));
    return *this;
}

}  // namespace bellhop
