#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/util/OrderedMap.h"
#include "engine/base/Parse.h"

namespace bellhop {

// Lists of numbers, and lists of such lists: of a malformed cell they keep what parses.
template <class T>
inline constexpr bool kKeepsWhatParses = false;
template <class T>
inline constexpr bool kKeepsWhatParses<std::vector<T>> = std::is_arithmetic_v<T> || kKeepsWhatParses<T>;

// One row of a table as texts. A row class takes them in column order:
//
//   void SetProperty(Cells& cells) { cells.Read(id, name, prices); }
//
// An empty or missing cell gives the type's default (nothing, for a std::optional). A malformed one does too, with an
// error that names table and key, except that a list of numbers keeps the pieces that parse, and a list of such lists
// each of its groups in its place. Lists are separated by ',', and lists of lists, of vectors and maps by ';' as well.
// A bool is any int but 0; an enum is read by name or number; std::ignore skips a column.
class Cells {
public:
    Cells(std::string_view tableName, std::vector<std::string> texts) : table(tableName), values(std::move(texts)) {}

    const std::string& Key() const { return values[0]; }
    size_t Size() const { return values.size(); }

    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadOne(fields), ...);
    }
    // Logs a mistake in this row.
    void Report(std::string_view mistake) const;
    // Reports cells that the row class has left unread.
    void Finish() const;

private:
    template <class T>
    void ReadOne(T& field) {
        const size_t column = next++;
        if constexpr (!std::is_const_v<T>) {
            field = T();
            if (column >= values.size() || values[column].empty() || Convert(values[column], field)) return;
            if constexpr (!kKeepsWhatParses<T>) field = T();
            ReportMalformed(column);
        }
    }

    static std::vector<std::string_view> Pieces(std::string_view text, char separator);
    void ReportMalformed(size_t column) const;

    template <class T>
    static bool Convert(std::string_view text, T& value) {
        return ParseValue(text, value);
    }
    static bool Convert(std::string_view text, bool& value) {
        value = TryParse<int>(text).value_or(0) != 0;
        return true;
    }
    template <class T>
    static bool Convert(std::string_view text, std::optional<T>& value) {
        return Convert(text, value.emplace());
    }
    template <class T>
    static bool Convert(std::string_view text, std::vector<T>& list) {
        constexpr bool kPlain = std::is_scalar_v<T> || std::is_same_v<T, std::string>;
        bool whole = true;
        for (std::string_view piece : Pieces(text, kPlain ? ',' : ';')) {
            T item{};
            const bool parsed = Convert(piece, item);
            if (parsed || kKeepsWhatParses<T>) list.push_back(std::move(item));
            whole = whole && parsed;
        }
        return whole;
    }
    template <class K, class V>
    static bool Convert(std::string_view text, OrderedMap<K, V>& map) {
        for (std::string_view group : Split(text, ';')) {
            const auto pair = Split(group, ',');
            K key{};
            if (pair.size() < 2 || !Convert(pair[0], key) || map.Contains(key) || !Convert(pair[1], map.Set(key, {})))
                return false;
        }
        return true;
    }

    std::string_view table;
    std::vector<std::string> values;
    size_t next = 0;
};

namespace TableParser {

// Only rows that end in CR LF count, and an empty line ends the table. A cell that begins with a quote runs to a
// quote before ',' or CR LF; a quote before any other CR is dropped, and the other quotes inside it stay as they are.
std::vector<std::vector<std::string>> SplitCsv(std::string_view text);

// Takes the table's text out of the store. Nothing, with an error, when it is not there.
std::optional<std::vector<Cells>> ParseNew(std::string_view tableName);

template <class Row>
std::vector<Row> MakeRows(std::vector<Cells>& rawRows) {
    std::vector<Row> rows(rawRows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].SetProperty(rawRows[i]);
        rawRows[i].Finish();
    }
    return rows;
}

// Every row in file order; none when the table is missing.
template <class Row>
std::vector<Row> Parse(std::string_view tableName) {
    std::optional<std::vector<Cells>> rawRows = ParseNew(tableName);
    return rawRows ? MakeRows<Row>(*rawRows) : std::vector<Row>();
}

}  // namespace TableParser
}  // namespace bellhop
