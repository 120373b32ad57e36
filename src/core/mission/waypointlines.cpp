#include "mission/waypointlines.h"

#include "mission/waypoint.h"
#include "text/keyvalue.h"
#include "text/words.h"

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

// A key pattern of at most 16 bytes as two words in memory order: a body byte b matches when
// b | mask equals the folded byte (mask 0x20 on letters, 0 on other bytes, 0xFF past the
// pattern's end).
struct FoldedKey {
    std::uint64_t bits[2];
    std::uint64_t mask[2];
};

constexpr auto kFoldedKeys = [] {
    std::array<FoldedKey, CWaypoint::kKeyPatterns.size()> folded{};
    for (size_t k = 0; k < folded.size(); ++k) {
        const std::string_view pattern = CWaypoint::kKeyPatterns[k];
        for (size_t word = 0; word < 2; ++word) {
            std::array<unsigned char, 8> bits{};
            std::array<unsigned char, 8> mask{};
            for (size_t i = 0; i < 8; ++i) {
                const size_t at = 8 * word + i;
                const bool letter = at < pattern.size() && pattern[at] >= 'A' && pattern[at] <= 'Z';
                mask[i] = at >= pattern.size() ? 0xFF : letter ? 0x20 : 0;
                bits[i] = at >= pattern.size()
                              ? 0xFF
                              : static_cast<unsigned char>(static_cast<unsigned char>(pattern[at]) |
                                                           mask[i]);
            }
            folded[k].bits[word] = std::bit_cast<std::uint64_t>(bits);
            folded[k].mask[word] = std::bit_cast<std::uint64_t>(mask);
        }
    }
    return folded;
}();

// The key whose pattern stands at the "]" at `at`, picked by its first letter; none when no
// pattern stands there (the patterns exclude one another).
size_t KeyAtBracket(std::string_view body, size_t at) {
    enum : size_t { kPosition, kSpeed, kSize, kCommand, kObjective, kNone };
    static_assert(CWaypoint::kKeyPatterns[kSize] == "].SIZE=" &&
                  CWaypoint::kKeyPatterns[kObjective] == "].OBJECTIVE=");
    static_assert(std::all_of(CWaypoint::kKeyPatterns.begin(), CWaypoint::kKeyPatterns.end(),
                              [](std::string_view p) { return p.size() <= 16; }));
    if (body.size() - at < 16) {
        for (size_t k = 0; k < CWaypoint::kKeyPatterns.size(); ++k) {
            if (PatternAt(body, at, CWaypoint::kKeyPatterns[k]))
                return k;
        }
        return kNone;
    }
    const char* text = body.data() + at;
    const std::uint64_t head = text::LoadWord(text);
    const std::uint64_t tail = text::LoadWord(text + 8);
    const auto is = [&](size_t k) {
        return ((head | kFoldedKeys[k].mask[0]) == kFoldedKeys[k].bits[0]) &
               ((tail | kFoldedKeys[k].mask[1]) == kFoldedKeys[k].bits[1]);
    };
    switch (text[2] | 0x20) {
    case 'p':
        return is(kPosition) ? kPosition : kNone;
    case 's':
        return is(kSpeed) ? kSpeed : is(kSize) ? kSize : kNone;
    case 'c':
        return is(kCommand) ? kCommand : kNone;
    case 'o':
        return is(kObjective) ? kObjective : kNone;
    default:
        return kNone;
    }
}

// The bytes of a waypoint's tag, compared with a line's first bytes as two words when the tag
// has from 8 to 16 bytes.
class Tag {
public:
    void Set(std::string_view body, size_t at, size_t length) {
        text_ = body.data() + at;
        length_ = length;
        words_ = length >= 8 && length <= 16;
        if (words_) {
            head_ = text::LoadWord(text_);
            tail_ = text::LoadWord(text_ + length - 8);
        }
    }
    size_t size() const { return length_; }
    bool At(std::string_view body, size_t at) const {
        if (text_ == nullptr || body.size() - at < length_)
            return false;
        const char* line = body.data() + at;
        if (!words_)
            return std::memcmp(line, text_, length_) == 0;
        return text::LoadWord(line) == head_ && text::LoadWord(line + length_ - 8) == tail_;
    }

private:
    const char* text_ = nullptr;
    size_t length_ = 0;
    bool words_ = false;
    std::uint64_t head_ = 0;
    std::uint64_t tail_ = 0;
};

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
        return (text::LoadWord(text) | 0x2020202020202020u) == text::LoadWord("waypoint") &&
               text[8] == '[' && std::memcmp(text + 9, digits_, tail_) == 0;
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
    // Room for as many waypoints as the rest of the body could hold written by the editor (at
    // least 128 bytes each), within a bound: one allocation for the list instead of one per
    // doubling.
    out.reserve(out.size() + std::min<size_t>((body.size() - line) / 128 + 1, 1024));
    NextTag next;
    next.Set(1);
    CWaypoint* waypoint = nullptr;
    Tag tag;           // the current waypoint's
    unsigned seen = 0; // the keys met since that tag
    for (; line < body.size();) {
        bool ours = tag.At(body, line);
        if (!ours && next.At(body, line)) {
            out.push_back(std::make_unique<CWaypoint>(static_cast<int>(out.size() - before) + 1));
            waypoint = out.back().get();
            tag.Set(body, line, next.size());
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
            from = line + tag.size();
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
