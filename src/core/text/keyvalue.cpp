/*
 * Implements single-key lookup, numbered "WORD[n]." tag search and key-line writing for section
 * bodies. FindKeyValue uses KeyFinder's own FirstOccurrence and ValueAt, so a lone lookup follows
 * the same rules as a full KeyFinder pass. NumberedTags calls FindNumberedTag once per number,
 * each search starting just past the previous tag's "[".
 */
#include "text/keyvalue.h"

#include "text/bytes.h"

#include <algorithm>
#include <charconv>
#include <cstring>

std::optional<std::string_view> FindKeyValue(const BodyView& body, std::string_view pattern) {
    return KeyFinder::ValueAt(body.raw, KeyFinder::FirstOccurrence(body.raw, pattern),
                              pattern.size());
}

std::optional<std::string_view> FindKeyValue(std::string_view body, std::string_view pattern) {
    return FindKeyValue(BodyView{body}, pattern);
}

void ReadKey(const BodyView& body, std::string_view pattern, std::string& field) {
    if (const auto value = FindKeyValue(body, pattern))
        field.assign(*value);
}

void ReadKey(const KeyFinder::Found& found, size_t pattern, std::string& field) {
    if (const auto value = found.Value(pattern))
        field.assign(*value);
}

namespace {

// `number` with at least `digits` digits (number >= 1), into `buf`; returns the length.
size_t PaddedDigits(int number, int digits, char (&buf)[24]) {
    char plain[16];
    const auto res = std::to_chars(plain, plain + sizeof plain, number);
    const auto length = static_cast<size_t>(res.ptr - plain);
    // A shorter number gets leading zeros: number 7 with digits 2 gives "7", length 1, pad 1, so
    // buf holds "07" and 2 is returned. A number already as long as `digits` gets no padding.
    const size_t pad = static_cast<size_t>(digits) > length ? digits - length : 0;
    std::memset(buf, '0', pad);
    std::memcpy(buf + pad, plain, length);
    return pad + length;
}

// A few bytes, compared in place (a call to memcmp costs more than the comparison).
bool SameBytes(const char* a, const char* b, size_t length) {
    for (size_t k = 0; k < length; ++k) {
        if (a[k] != b[k])
            return false;
    }
    return true;
}

bool WordBefore(std::string_view body, size_t end, std::string_view word) {
    // No wrap-around here: FindNumberedTag only passes an `end` at or after word.size().
    const size_t start = end - word.size();
    for (size_t k = 0; k < word.size(); ++k) {
        if (text::UpperByte(static_cast<unsigned char>(body[start + k])) !=
            static_cast<unsigned char>(word[k]))
            return false;
    }
    return true;
}

} // namespace

size_t FindNumberedTag(std::string_view body, size_t from, std::string_view word, int number,
                       int digits) {
    char text[24];
    const size_t length = PaddedDigits(number, digits, text);
    // Starting at least word.size() bytes in means every "[" found has room for the word before
    // it, which WordBefore relies on.
    for (from = std::max(from, word.size()); from < body.size();) {
        const void* open = std::memchr(body.data() + from, '[', body.size() - from);
        if (!open)
            break;
        const auto at = static_cast<size_t>(static_cast<const char*>(open) - body.data());
        from = at + 1;
        // After the "[" the tag needs the digits plus "]." (4 bytes for "07]."). Any later "[" has
        // even less room after it, so the search stops.
        if (body.size() - from < length + 2)
            break;
        // The cheap exact digit test runs first. The word test upper-cases the body bytes, so
        // "waypoint[07]." matches the upper-case word "WAYPOINT".
        if (SameBytes(body.data() + from, text, length) && body[from + length] == ']' &&
            body[from + length + 1] == '.' && WordBefore(body, at, word))
            return at - word.size();
    }
    return std::string_view::npos;
}

// Each "[" is looked at once, in text order: a tag's "[" comes after the previous tag's, so
// the first one that completes the next tag is that tag's first occurrence after the previous.
std::vector<size_t> NumberedTags(std::string_view body, std::string_view word, int digits) {
    std::vector<size_t> tags;
    // The increment runs after push_back, so tags.size() is the count found so far: after tag 1
    // the search is for number 2, starting just past tag 1's "[".
    for (size_t at = FindNumberedTag(body, 0, word, 1, digits); at != std::string_view::npos;
         at = FindNumberedTag(body, at + word.size() + 1, word, static_cast<int>(tags.size()) + 1,
                              digits))
        tags.push_back(at);
    return tags;
}

void AppendKeyLine(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out.append(value);
    out.append("\r\n");
}

std::string KeyPattern(std::string_view prefix, std::string_view key) {
    std::string pattern(prefix);
    // Only the key is upper-cased; the prefix ("\r\n", "].") is kept as given.
    pattern += text::ToUpper(key);
    return pattern;
}
