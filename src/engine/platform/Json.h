#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bellhop {

// A JSON value whose members keep their order and whose whole numbers are exact to 64 bits. Reading never fails: an
// absent member is null, and a value of another kind gives the fallback.
//
//   Json::MakeObject().Set("key", key).Set("count", 3).Dump()        reply["data"]["code"].AsString()
class Json {
public:
    enum class Kind { Null, Bool, Int, Float, String, Array, Object };

    Json() = default;
    Json(bool value) : kind(Kind::Bool), integer(value) {}
    Json(int value) : kind(Kind::Int), integer(value) {}
    Json(int64_t value) : kind(Kind::Int), integer(value) {}
    Json(double value) : kind(Kind::Float), real(value) {}
    Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json MakeObject();
    static Json MakeArray();
    template <class T>
    static Json MakeArray(const std::vector<T>& values) {
        Json array = MakeArray();
        for (const T& value : values) array.Add(value);
        return array;
    }

    // Nothing when the text is malformed or nested absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    // On one line, or indented when `indent` is above 0.
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInt() const { return kind == Kind::Int; }
    bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool(bool fallback = false) const { return IsBool() ? integer != 0 : fallback; }
    int AsInt(int fallback = 0) const;  // the fallback too when it does not fit
    int64_t AsInt64(int64_t fallback = 0) const { return IsInt() ? integer : fallback; }
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const { return IsString() ? text : std::string(fallback); }

    // The elements of an array, or the values of an object's members, whose names are Keys().
    const std::vector<Json>& Items() const { return items; }
    const std::vector<std::string>& Keys() const { return keys; }
    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;

    Json& Set(std::string_view key, Json value);
    Json& Add(Json value);

    bool operator==(const Json&) const = default;

private:
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Json> items;
};

}  // namespace bellhop
