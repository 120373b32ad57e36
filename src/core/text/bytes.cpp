/*
 * Maps single Windows-1252 bytes between cases and builds the string helpers on UpperByte. A
 * 256-entry table of UpperByte's results, made once on first use, serves ToUpper, ToUpperInPlace
 * and CompareNoCase; Trim and StartsWithNoCase work on views without copying.
 */
#include "text/bytes.h"

namespace text {

unsigned char UpperByte(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    // Latin-1 letters à..þ except the division sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

unsigned char LowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    // This mirrors UpperByte: capitals 0xC0..0xDE, except 0xD7, move up by 0x20, and the four
    // bytes of the switch map back to the ones UpperByte took them from.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

namespace {
struct UpperTable {
    unsigned char map[256];
    UpperTable() {
        for (int c = 0; c < 256; ++c)
            map[c] = UpperByte(static_cast<unsigned char>(c));
    }
};
const UpperTable& Upper() {
    // A function-local static is built on the first call only, and C++ makes that build happen
    // once even across threads.
    static const UpperTable table;
    return table;
}
} // namespace

// Table-driven: whole section bodies are upper-cased for every key search.
void ToUpperInPlace(std::string& s) {
    const UpperTable& upper = Upper();
    for (char& c : s)
        c = static_cast<char>(upper.map[static_cast<unsigned char>(c)]);
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    ToUpperInPlace(out);
    return out;
}

// Compares upper-cased bytes as unsigned values, so accented letters sort after ASCII ones; with a
// common prefix the shorter text is smaller, e.g. ("ab", "ABC") gives -1.
int CompareNoCase(std::string_view a, std::string_view b) {
    const UpperTable& upper = Upper();
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int ca = upper.map[static_cast<unsigned char>(a[i])];
        const int cb = upper.map[static_cast<unsigned char>(b[i])];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    // An empty or all-white text gives an empty view; otherwise `last` is inclusive, hence the +1.
    // The result points into `s`.
    const size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

} // namespace text
