#include "mission/waypointlines.h"

#include "mission/waypoint.h"
#include "text/keyvalue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr auto npos = std::string_view::npos;

bool IsBreak(char c) {
    return c == '\r' || c == '\n' || c == ']';
}

// The first CR, LF or "]" at `from` or after; npos when there is none. A "]" is what every
// tag and every key pattern holds.
size_t NextBreak(std::string_view body, size_t from) {
    const char* data = body.data();
    size_t i = from;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i close = _mm_set1_epi8(']');
    for (; body.size() - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                                         _mm_cmpeq_epi8(v, close));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)))
            return i + static_cast<size_t>(std::countr_zero(mask));
    }
#endif
    for (; i < body.size(); ++i) {
        if (IsBreak(data[i]))
            return i;
    }
    return npos;
}

// Whether `pattern` stands at `at`. Its letters are upper-case ASCII, which only they and
// their lower case upper-case to; its other bytes have no other case.
bool PatternAt(std::string_view body, size_t at, std::string_view pattern) {
    if (body.size() - at < pattern.size())
        return false;
    const char* text = body.data() + at;
    for (size_t k = 0; k < pattern.size(); ++k) {
        const char want = pattern[k];
        if (text[k] != want && !(want >= 'A' && want <= 'Z' && text[k] == (want | 0x20)))
            return false;
    }
    return true;
}

std::uint64_t Load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// A key pattern of at most 16 bytes as two words: a body byte b matches when b | mask equals
// the folded byte (mask 0x20 on letters, 0 on other bytes, 0xFF past the pattern's end).
struct FoldedKey {
    std::uint64_t bits[2];
    std::uint64_t mask[2];
};

const std::array<FoldedKey, CWaypoint::kKeyPatterns.size()>& FoldedKeys() {
    static const auto keys = [] {
        std::array<FoldedKey, CWaypoint::kKeyPatterns.size()> folded{};
        for (size_t k = 0; k < folded.size(); ++k) {
            const std::string_view pattern = CWaypoint::kKeyPatterns[k];
            unsigned char bits[16];
            unsigned char mask[16];
            std::memset(bits, 0xFF, sizeof bits);
            std::memset(mask, 0xFF, sizeof mask);
            for (size_t i = 0; i < pattern.size() && i < sizeof bits; ++i) {
                const bool letter = pattern[i] >= 'A' && pattern[i] <= 'Z';
                mask[i] = letter ? 0x20 : 0;
                bits[i] = static_cast<unsigned char>(pattern[i] | mask[i]);
            }
            std::memcpy(folded[k].bits, bits, sizeof bits);
            std::memcpy(folded[k].mask, mask, sizeof mask);
        }
        return folded;
    }();
    return keys;
}

// Whether key `k` stands at `at`, eight bytes at a time where the body has sixteen.
bool KeyAt(std::string_view body, size_t at, size_t k) {
    static_assert(std::all_of(CWaypoint::kKeyPatterns.begin(), CWaypoint::kKeyPatterns.end(),
                              [](std::string_view p) { return p.size() <= 16; }));
    if (body.size() - at < 16)
        return PatternAt(body, at, CWaypoint::kKeyPatterns[k]);
    const FoldedKey& key = FoldedKeys()[k];
    const char* text = body.data() + at;
    return ((Load8(text) | key.mask[0]) == key.bits[0]) &
           ((Load8(text + 8) | key.mask[1]) == key.bits[1]);
}

// The key whose pattern stands at the "]" at `at`, picked by its first letter; none when no
// pattern stands there.
size_t KeyAtBracket(std::string_view body, size_t at) {
    enum : size_t { kPosition, kSpeed, kSize, kCommand, kObjective, kNone };
    static_assert(CWaypoint::kKeyPatterns[kSize] == "].SIZE=" &&
                  CWaypoint::kKeyPatterns[kObjective] == "].OBJECTIVE=");
    if (body.size() - at < 3)
        return kNone;
    size_t candidates[2] = {kNone, kNone};
    switch (body[at + 2] | 0x20) {
    case 'p':
        candidates[0] = kPosition;
        break;
    case 's':
        candidates[0] = kSpeed;
        candidates[1] = kSize;
        break;
    case 'c':
        candidates[0] = kCommand;
        break;
    case 'o':
        candidates[0] = kObjective;
        break;
    default:
        return kNone;
    }
    for (size_t k : candidates) {
        if (k != kNone && KeyAt(body, at, k))
            return k;
    }
    return kNone;
}

// Whether the `length` bytes at `a` and at `b` are the same.
bool SameTag(const char* a, const char* b, size_t length) {
    if (length < 8 || length > 16)
        return std::memcmp(a, b, length) == 0;
    return Load8(a) == Load8(b) && Load8(a + length - 8) == Load8(b + length - 8);
}

// The tag of the waypoint to come: "WAYPOINT[" in either case, the number with at least two
// digits as they stand, then "].".
class NextTag {
public:
    void Set(int number) {
        char plain[16];
        const auto res = std::to_chars(plain, plain + sizeof plain, number);
        const auto length = static_cast<size_t>(res.ptr - plain);
        const size_t pad = length < 2 ? 2 - length : 0;
        std::memset(digits_, '0', pad);
        std::memcpy(digits_ + pad, plain, length);
        digits_[pad + length] = ']';
        digits_[pad + length + 1] = '.';
        tail_ = pad + length + 2;
    }
    size_t size() const { return 9 + tail_; }
    bool At(std::string_view body, size_t at) const {
        if (body.size() - at < size())
            return false;
        const char* text = body.data() + at;
        return (Load8(text) | 0x2020202020202020u) == Load8("waypoint") && text[8] == '[' &&
               std::memcmp(text + 9, digits_, tail_) == 0;
    }

private:
    char digits_[16] = {};
    size_t tail_ = 0;
};

} // namespace

bool ReadWaypointLines(std::string_view body, std::vector<Owned<CWaypoint>>& out,
                       WaypointLineMap* map) {
    const size_t before = out.size();
    const auto giveUp = [&] {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
        if (map)
            *map = {};
        return false;
    };
    size_t line = FindNumberedTag(body, 0, "WAYPOINT", 1, 2);
    if (map)
        *map = {line, {}};
    if (line == npos)
        return true;
    NextTag next;
    next.Set(1);
    CWaypoint* waypoint = nullptr;
    size_t tag = 0;       // where the current waypoint's tag stands
    size_t tagLength = 0; // and its length
    unsigned seen = 0;    // the keys met since that tag
    for (; line < body.size();) {
        bool ours = waypoint && body.size() - line >= tagLength &&
                    SameTag(body.data() + line, body.data() + tag, tagLength);
        if (!ours && next.At(body, line)) {
            out.push_back(std::make_unique<CWaypoint>(static_cast<int>(out.size() - before) + 1));
            waypoint = out.back().get();
            tag = line;
            tagLength = next.size();
            seen = 0;
            next.Set(waypoint->Number + 1);
            ours = true;
        }
        if (!ours && map)
            map->otherLines.push_back(line);
        // The bytes after the tag's "]" and the key, or the whole line of another kind, must
        // hold no "]" and end in CR LF.
        size_t from = line;
        size_t key = CWaypoint::kKeyPatterns.size();
        if (ours) {
            from = line + tagLength;
            const size_t bracket = from - 2;
            key = KeyAtBracket(body, bracket);
            if (key < CWaypoint::kKeyPatterns.size())
                from = bracket + CWaypoint::kKeyPatterns[key].size();
        }
        const size_t end = NextBreak(body, from);
        // A body ends at the next section's "[", so its last line keeps only the CR.
        if (end == npos || body[end] != '\r' || (end + 1 < body.size() && body[end + 1] != '\n'))
            return giveUp();
        if (key < CWaypoint::kKeyPatterns.size() && (seen & (1u << key)) == 0) {
            seen |= 1u << key;
            if (end > from)
                waypoint->Assign(key, std::string_view(body.data() + from, end - from));
        }
        line = end + 2;
    }
    return true;
}
