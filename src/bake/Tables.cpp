/*
 * Joins CSV files into one table, checking each row for a key, closed quotes, the common number of
 * cells and a repeated key before it is kept. The rows are views into the text of the sources and
 * are copied only into the result.
 */
#include "bake/Tables.h"

#include <algorithm>
#include <map>

#include "engine/base/Format.h"

namespace bellhop::bake {

std::string JoinTable(const std::vector<const Source*>& files) {
    struct Row {
        // Whole-number keys sort by value, so 2 comes before 10; other keys get INT64_MAX and
        // follow, ordered by their text.
        std::pair<int64_t, std::string_view> key;
        std::string_view text;
    };
    std::vector<Row> rows;
    std::map<std::string_view, std::string> seen;
    size_t columns = 0;
    for (const Source* file : files) {
        std::vector<std::string_view> lines = Split(file->text, '\n');
        // A final newline leaves an empty last line, which is no row. Blank lines elsewhere fail
        // for want of a key.
        if (lines.back().empty()) lines.pop_back();
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string place = Format("{}:{}", file->path, i + 1);
            std::string_view text = lines[i];
            if (text.ends_with('\r')) text.remove_suffix(1);
            size_t cells = 1;
            bool quoted = false;
            // Commas within quotes do not separate: 1,"a,b",2 has 3 cells. A doubled quote flips
            // the state twice and so leaves it as it was.
            for (const char c : text) quoted ^= c == '"', cells += c == ',' && !quoted;
            if (columns == 0) columns = cells;

            const std::string_view key = text.substr(0, text.find(','));
            if (key.empty()) throw ContentError(place + ": the row has no key");
            if (quoted) throw ContentError(place + ": a quote is not closed");
            if (cells != columns)
                throw ContentError(Format("{}: {} cells, where the table has {}", place, cells, columns));
            const auto [first, added] = seen.emplace(key, place);
            // A list of recommendations is no map: it names an installation once for each of its upgrades.
            if (!added && !file->fileName.ends_with("_recommend.csv"))
                throw ContentError(Format("{}: the key {} is already at {}", place, key, first->second));
            rows.push_back({{TryParse<int64_t>(key).value_or(INT64_MAX), key}, text});
        }
    }
    if (files.size() > 1) std::ranges::sort(rows, {}, &Row::key);
    std::string table;
    for (const Row& row : rows) table += Format("{}\r\n", row.text);
    return table;
}

}  // namespace bellhop::bake
