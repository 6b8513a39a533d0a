/*
 * Turns UTF-8 bytes into code points and back, and tells letters and digits from other characters.
 * It keeps no state apart from one character-class locale, created on first use and kept for the
 * life of the process.
 */
#include "engine/base/Utf8.h"

#include <bit>

#include <locale.h>
#include <wctype.h>

namespace bellhop::Utf8 {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
        char32_t code = lead < 0x80 ? lead : lead & (0x7F >> length);
        size_t used = 1;
        for (; used < length && used < text.size() && (text[used] & 0xC0) == 0x80; ++used)
            code = code << 6 | (text[used] & 0x3F);
        // A stray 0x80 has one leading 1, so length is 1 and the check fails; used is 1 as well,
        // which still moves the loop on.
        const bool valid =
            lead < 0x80 || (length >= 2 && length <= 4 && used == length && code >= 0x80 && code <= 0x10FFFF);
        characters += valid ? code : U'\uFFFD';
        text.remove_prefix(used);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // For U+94C3 tail is 2: 0xFF80 >> 2 ends in 0xE0, the top bits add 9, and the bytes are E9
        // 93 83.
        text += static_cast<char>(tail == 0 ? code : 0xFF80 >> tail | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return text;
}

bool IsLetterOrDigit(char32_t character) {
    if (character < 0x80) {
        const char32_t lower = character | 0x20;
        return (character >= '0' && character <= '9') || (lower >= 'a' && lower <= 'z');
    }
    // The same classes whatever locale the process runs in; without them nothing beyond ASCII counts.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t());
    return unicode && iswalnum_l(static_cast<wint_t>(character), unicode);
}

}  // namespace bellhop::Utf8
