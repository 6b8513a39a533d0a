/*
 * Cuts a table's text into rows of cells and reports mistakes found while the row classes read
 * them. Each row carries its table's name, and its first cell is its key, which is how a report
 * can say where the mistake is.
 */
#include "core/tables/TableParser.h"

#include "core/tables/ConfigsMgr.h"
#include "engine/base/Log.h"

namespace bellhop {

void Cells::Report(std::string_view mistake) const {
    Log::Error("table {}, row {}: {}", table, Key(), mistake);
}

void Cells::ReportMalformed(size_t column) const {
    Report(Format("column {} is malformed: \"{}\"", column, values[column]));
}

void Cells::Finish() const {
    // `next` also advances past missing cells, so a short row passes silently and only surplus
    // cells are reported.
    if (values.size() > next) Report(Format("{} cells, where the table has {}", values.size(), next));
}

std::vector<std::string_view> Cells::Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = Split(text, separator);
    // Doubled or trailing separators add no items: "1,,2" gives two pieces.
    std::erase(pieces, "");
    return pieces;
}

namespace TableParser {

std::vector<std::vector<std::string>> SplitCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    // A row starts with one empty cell, so Key() has something to return even for an empty line.
    std::vector<std::string> row(1);
    // Starting with true makes an empty first line a row; from then on an empty line ends the
    // table.
    bool rowHasContent = true;
    bool cellStarted = false;
    bool inQuotes = false;
    while (!text.empty()) {
        const auto take = [&](std::string_view separator) {
            const size_t quote = inQuotes ? 1 : 0;
            // Inside quotes a separator counts only straight after a quote, and both are taken
            // together. So "a,b",c gives the cells a,b and c.
            if ((inQuotes && text[0] != '"') || !text.substr(quote).starts_with(separator)) return false;
            text.remove_prefix(quote + separator.size());
            cellStarted = inQuotes = false;
            return true;
        };
        if (take("\r\n")) {
            if (!std::exchange(rowHasContent, false)) break;
            rows.push_back(std::exchange(row, {""}));
        } else if (take(",")) {
            row.emplace_back();
            // A comma alone is content, so a line of commas is a row of empty cells.
            rowHasContent = true;
        } else {
            // A quote opens a quoted cell only as the cell's first character; later ones are
            // ordinary text.
            if (!std::exchange(cellStarted, true) && text[0] == '"') {
                inQuotes = true;
            } else if (inQuotes && text.starts_with("\"\r")) {
                // A quote before a CR that ends no row is dropped; the CR stays in the cell, which goes on.
            } else {
                row.back() += text[0];
                rowHasContent = true;
            }
            text.remove_prefix(1);
        }
    }
    return rows;
}

std::optional<std::vector<Cells>> ParseNew(std::string_view tableName) {
    const Asset<TextAsset> asset = ConfigsMgr::Instance().GetTextAsset(tableName);
    if (!asset) {
        // Before loading has finished, absence is no error, because TableIndex asks again at the
        // next lookup.
        if (ConfigsMgr::Instance().IsLoaded()) Log::Error("{0} not found.", tableName);
        return std::nullopt;
    }
    std::vector<Cells> rows;
    for (std::vector<std::string>& texts : SplitCsv(asset->text)) rows.emplace_back(tableName, std::move(texts));
    return rows;
}

}  // namespace TableParser
}  // namespace bellhop
