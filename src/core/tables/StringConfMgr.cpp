/*
 * Undoes the backslash escapes of a row's text once, while the string table loads, so that lookups
 * by id return finished text. A lookup with arguments takes the plain lookup's text and fills its
 * numbered placeholders in one pass. A prefab component goes through the same lookups at start to
 * fill its text widgets from a parallel list of ids.
 */
#include "core/tables/StringConfMgr.h"

#include <charconv>

#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace bellhop {
namespace {

// Reads the escape that `rest` begins with, its backslash already taken.
std::optional<std::string> TakeEscape(std::string_view& rest) {
    // The two strings pair up by position, so both must change together: 'e' at index 7 gives the
    // escape character at index 7.
    constexpr std::string_view kLetters = "nrtfvabe";
    constexpr std::string_view kMeanings = "\n\r\t\f\v\a\b\x1B";
    // Takes at most `most` digits and fails below `fewest`, but the digits it did read are
    // consumed either way. So \101 in base 8 gives code 65, "A", while \x4 before a non-digit
    // fails and the 4 vanishes with it.
    const auto takeCode = [&rest](size_t fewest, size_t most, int base) -> std::optional<std::string> {
        uint32_t code = 0;
        const size_t used =
            std::from_chars(rest.data(), rest.data() + std::min(most, rest.size()), code, base).ptr - rest.data();
        rest.remove_prefix(used);
        return used >= fewest ? std::optional(Utf8::Encode(std::u32string(1, code))) : std::nullopt;
    };
    if (rest.empty()) return std::nullopt;
    const char first = rest[0];
    const char32_t character = Utf8::Decode(rest.substr(0, 4))[0];
    if (first >= '0' && first <= '7') return takeCode(1, 3, 8);
    rest.remove_prefix(1);
    if (first == 'x') return takeCode(2, 2, 16);
    if (first == 'u') return takeCode(4, 4, 16);
    if (first == 'c' && !rest.empty() && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        // The exchange moves `rest` past the letter and still yields the letter itself. The mask
        // ignores case: 'A' (0x41) and 'a' (0x61) both give 1.
        return std::string(1, static_cast<char>(std::exchange(rest, rest.substr(1))[0] & 0x1F));
    }
    if (const size_t letter = kLetters.find(first); letter != kLetters.npos) return std::string(1, kMeanings[letter]);
    // A letter or digit that names no escape is malformed, in any script, and goes with its backslash.
    if (Utf8::IsLetterOrDigit(character) || first == '_') {
        // The first byte is already gone, so a three-byte character has two more to drop.
        rest.remove_prefix(Utf8::Encode(std::u32string(1, character)).size() - 1);
        return std::nullopt;
    }
    // Punctuation stands for itself. Of a multi-byte symbol this is just the first byte; the loop
    // in SetProperty copies the others.
    return std::string(1, first);
}

}  // namespace

void StringConf::SetProperty(Cells& cells) {
    std::string written;
    // std::ignore still counts the third column as read, which keeps Finish from reporting it.
    cells.Read(id, written, std::ignore);
    for (std::string_view rest = written; !rest.empty();) {
        const char c = rest[0];
        rest.remove_prefix(1);
        const std::optional<std::string> piece = c == '\\' ? TakeEscape(rest) : std::string(1, c);
        // The row still loads, without the malformed escape.
        if (!piece) cells.Report("a backslash escape is malformed");
        chinese += piece.value_or("");
    }
}

std::string StringConfMgr::GetLanguage(int id) {
    const StringConf* row = GetModel(id);
    return row ? row->chinese : "";
}

std::string StringConfMgr::GetLanguage(int id, const std::vector<std::string>& arguments) {
    const std::string pattern = GetLanguage(id);
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        // A doubled brace gives one brace, and a lone '}' is copied as it is.
        const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (doubled || rest[0] != '{') {
            text += rest[0];
            rest.remove_prefix(doubled ? 2 : 1);
            continue;
        }
        // Without a closing brace, find gives npos and the minimum becomes the last position, so
        // the whole remainder is reported and dropped.
        const size_t close = std::min(rest.find('}'), rest.size() - 1);
        const int index = rest[close] == '}' ? TryParse<int>(rest.substr(1, close - 1)).value_or(-1) : -1;
        if (index >= 0 && index < std::ssize(arguments)) {
            // The argument goes straight to the output, so braces inside it are not read as
            // placeholders.
            text += arguments[index];
        } else {
            Log::Error("table string, row {}: nothing was given for {}", id, rest.substr(0, close + 1));
        }
        rest.remove_prefix(close + 1);
    }
    return text;
}

void PrefabLanguage::Describe(Fields& fields) {
    fields("texts", texts);
    fields("stringIds", stringIds);
}

void PrefabLanguage::OnStart() {
    for (int i = 0; i < std::ssize(texts); ++i) {
        const int id = EntryOf(stringIds, i, "stringIds of a PrefabLanguage");
        if (texts[i] && id != 0) texts[i]->SetText(Localized(id));
    }
}

}  // namespace bellhop
