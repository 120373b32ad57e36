/*
 * Finds the first place of each of a set of patterns in one body, ignoring letter case, and cuts
 * the value after a found pattern up to the next CR. Body bytes are upper-cased before comparison,
 * so patterns match only in their upper-case form. Patterns that begin with caseless bytes are
 * grouped by an anchor byte and the distance to a picked byte; one memchr pass per group tries
 * only the patterns whose picked byte fits. Patterns that begin with a cased byte are searched one
 * by one.
 */
#include "text/keyfinder.h"

#include "text/bytes.h"
#include "text/words.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

constexpr auto npos = std::string_view::npos;

// caseless: the byte upper-cases to itself and no other byte upper-cases to it, like '=' or '\r'.
// twoCases: a capital whose small form lies 0x20 away, like 'A'. A small letter, or a capital
// whose small form lies elsewhere, is in neither table.
struct Tables {
    unsigned char upper[256];
    bool caseless[256]; // only this byte upper-cases to it, and it to itself
    bool twoCases[256]; // only this byte and the one 0x20 apart upper-case to it
    Tables() {
        for (int c = 0; c < 256; ++c) {
            upper[c] = text::UpperByte(static_cast<unsigned char>(c));
            caseless[c] = true;
        }
        int sources[256] = {};
        for (int c = 0; c < 256; ++c) {
            ++sources[upper[c]];
            if (upper[c] != c) {
                caseless[c] = false;
                caseless[upper[c]] = false;
            }
        }
        for (int c = 0; c < 256; ++c)
            twoCases[c] = upper[c] == c && sources[c] == 2 && upper[c ^ 0x20] == c;
    }
};

const Tables& Bytes() {
    static const Tables tables;
    return tables;
}

} // namespace

std::optional<std::string_view> KeyFinder::Found::Value(size_t pattern) const {
    if (!Has(pattern))
        return std::nullopt;
    return ValueAt(body_, at_[pattern], finder_->patterns_[pattern].size());
}

std::optional<std::string_view> KeyFinder::ValueAt(std::string_view body, size_t at,
                                                   size_t length) {
    // The value runs from just after the pattern to the next CR; no CR, or a CR right after the
    // pattern, gives no value. E.g. "NAME=Bob\r\n" with "NAME=" found at 0 gives "Bob".
    if (at == npos)
        return std::nullopt;
    const size_t begin = at + length;
    const void* cr = std::memchr(body.data() + begin, '\r', body.size() - begin);
    if (!cr)
        return std::nullopt;
    const auto end = static_cast<size_t>(static_cast<const char*>(cr) - body.data());
    if (end == begin)
        return std::nullopt;
    return body.substr(begin, end - begin);
}

// The search stops only at the pattern's first byte that has no other case.
size_t KeyFinder::FirstOccurrence(std::string_view body, std::string_view pattern) {
    const Tables& bytes = Bytes();
    size_t anchor = 0;
    // A body byte can match a caseless pattern byte only by equalling it, so a memchr for that one
    // byte cannot skip a match.
    while (anchor < pattern.size() && !bytes.caseless[static_cast<unsigned char>(pattern[anchor])])
        ++anchor;
    const auto matches = [&](size_t start) {
        for (size_t k = 0; k < pattern.size(); ++k) {
            if (bytes.upper[static_cast<unsigned char>(body[start + k])] !=
                static_cast<unsigned char>(pattern[k]))
                return false;
        }
        return true;
    };
    if (pattern.size() > body.size())
        return npos;
    if (anchor == pattern.size()) {
        for (size_t start = 0; start + pattern.size() <= body.size(); ++start) {
            if (matches(start))
                return start;
        }
        return npos;
    }
    const size_t last = body.size() - pattern.size(); // the last possible start
    // The anchor byte is sought only at anchor..last + anchor, so each start lies in the body.
    // E.g. "KEY=" has anchor 3; in "xxkey=1" the '=' at 5 gives start 2, which matches.
    for (size_t from = anchor; from <= last + anchor;) {
        const void* hit =
            std::memchr(body.data() + from, pattern[anchor], last + anchor + 1 - from);
        if (!hit)
            return npos;
        const auto start =
            static_cast<size_t>(static_cast<const char*>(hit) - body.data()) - anchor;
        if (matches(start))
            return start;
        from = start + anchor + 1;
    }
    return npos;
}

KeyFinder::Folded KeyFinder::Fold(std::string_view pattern) {
    const Tables& bytes = Bytes();
    Folded folded;
    if (pattern.size() > sizeof folded.bits)
        return folded;
    unsigned char bits[sizeof folded.bits];
    unsigned char mask[sizeof folded.mask];
    // Bytes past the pattern get bits and mask 0xFF, so any body byte OR-ed with 0xFF matches them
    // in the last word.
    std::memset(bits, 0xFF, sizeof bits);
    std::memset(mask, 0xFF, sizeof mask);
    for (size_t k = 0; k < pattern.size(); ++k) {
        const auto b = static_cast<unsigned char>(pattern[k]);
        // A byte in neither table cannot be matched by a single OR, so the pattern is left without
        // folded words.
        if (!bytes.caseless[b] && !bytes.twoCases[b])
            return folded;
        // A twoCases byte matches both cases, since OR-ing 0x20 turns 'A' and 'a' alike into 'a'.
        // A caseless byte has no mask and must be equal.
        mask[k] = bytes.twoCases[b] ? 0x20 : 0;
        bits[k] = static_cast<unsigned char>(b | mask[k]);
    }
    std::memcpy(folded.bits.data(), bits, sizeof bits);
    std::memcpy(folded.mask.data(), mask, sizeof mask);
    // Rounded up: a 10-byte pattern takes 2 words, the last 6 bytes of the second being padding.
    folded.words = (pattern.size() + 7) / 8;
    return folded;
}

KeyFinder::KeyFinder(std::initializer_list<std::string_view> patterns) {
    for (std::string_view p : patterns)
        Add(p);
    BuildGroups();
}

KeyFinder::KeyFinder(const std::vector<std::string>& patterns) {
    for (const std::string& p : patterns)
        Add(p);
    BuildGroups();
}

// The pass stops at a line feed of the prefix when there is one (so that "\r\n" and "\n"
// patterns share one pass), else at the prefix's first byte.
void KeyFinder::Add(std::string_view pattern) {
    assert(patterns_.size() < kMaxPatterns);
    if (patterns_.size() == kMaxPatterns)
        return;
    const Tables& bytes = Bytes();
    size_t prefix = 0;
    while (prefix < pattern.size() && bytes.caseless[static_cast<unsigned char>(pattern[prefix])])
        ++prefix;
    patterns_.emplace_back(pattern);
    folded_.push_back(Fold(pattern));
    // A pattern whose first byte has case has no caseless prefix to anchor on, so it is searched
    // alone.
    if (prefix == 0) {
        plain_.push_back(patterns_.size() - 1);
        placed_.push_back({npos, 0});
        return;
    }
    const size_t lf = pattern.substr(0, prefix).rfind('\n');
    const size_t anchorOffset = lf == npos ? 0 : lf;
    // In an all-caseless pattern the picked byte is the last one, so pick stays inside the
    // pattern. E.g. "\r\nNAME=" has prefix 2, anchor '\n' at 1 and pick 1, the same group as
    // "\nNAME=".
    const size_t letter = prefix < pattern.size() ? prefix : pattern.size() - 1;
    const auto anchor = static_cast<unsigned char>(pattern[anchorOffset]);
    const size_t pick = letter - anchorOffset;
    size_t group = 0;
    while (group < groups_.size() &&
           (groups_[group].anchor != anchor || groups_[group].pick != pick))
        ++group;
    if (group == groups_.size()) {
        groups_.push_back({});
        groups_.back().anchor = anchor;
        groups_.back().pick = pick;
    }
    placed_.push_back({group, anchorOffset});
}

// Each group's candidates sorted by the byte at `pick`, as offsets into one list.
void KeyFinder::BuildGroups() {
    for (size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        // A counting sort: count[key + 1] counts the patterns per picked byte. The running sums
        // make count[k] the number of patterns with a smaller byte, so first[key]..first[key + 1]
        // spans those with that byte.
        std::array<unsigned short, 257> count{};
        for (size_t i = 0; i < patterns_.size(); ++i) {
            if (placed_[i].group == g) {
                const auto key =
                    static_cast<unsigned char>(patterns_[i][placed_[i].anchorOffset + group.pick]);
                ++count[key + 1];
            }
        }
        for (size_t k = 1; k < count.size(); ++k)
            count[k] = static_cast<unsigned short>(count[k] + count[k - 1]);
        group.first = count;
        group.order.resize(count[256]);
        for (size_t i = 0; i < patterns_.size(); ++i) {
            if (placed_[i].group == g) {
                const auto key =
                    static_cast<unsigned char>(patterns_[i][placed_[i].anchorOffset + group.pick]);
                group.order[count[key]++] = static_cast<unsigned char>(i);
            }
        }
    }
}

bool KeyFinder::MatchesAt(std::string_view body, size_t start, size_t pattern,
                          const unsigned char* upper) const {
    const std::string& p = patterns_[pattern];
    if (start > body.size() || body.size() - start < p.size())
        return false;
    const char* text = body.data() + start;
    const Folded& folded = folded_[pattern];
    // Whole words only where the body has them; the last bytes of a body go one by one.
    if (folded.words > 0 && body.size() - start >= folded.words * 8) {
        for (size_t w = 0; w < folded.words; ++w) {
            // Each word of eight body bytes, OR-ed with the mask, must equal the folded bits.
            if ((text::LoadWord(text + 8 * w) | folded.mask[w]) != folded.bits[w])
                return false;
        }
        return true;
    }
    for (size_t k = 0; k < p.size(); ++k) {
        if (upper[static_cast<unsigned char>(text[k])] != static_cast<unsigned char>(p[k]))
            return false;
    }
    return true;
}

void KeyFinder::TryAnchor(const Group& group, std::string_view body, size_t hit, Found& found,
                          size_t& waiting, size_t& missing) const {
    const unsigned char* upper = Bytes().upper;
    // The body byte is upper-cased so that it finds candidates whose picked byte is upper-case or
    // caseless.
    const unsigned char key = upper[static_cast<unsigned char>(body[hit + group.pick])];
    for (size_t j = group.first[key]; j < group.first[key + 1]; ++j) {
        const size_t i = group.order[j];
        const size_t offset = placed_[i].anchorOffset;
        // This skips patterns already found at an earlier hit, patterns that would start before
        // the body, and mismatches.
        if (found.at_[i] != npos || hit < offset || !MatchesAt(body, hit - offset, i, upper))
            continue;
        found.at_[i] = hit - offset;
        --waiting;
        --missing;
    }
}

void KeyFinder::ScanGroup(const Group& group, std::string_view body, size_t scanEnd, Found& found,
                          size_t& missing) const {
    size_t waiting = group.order.size();
    const char* data = body.data();
    for (size_t from = 0; waiting > 0 && missing > 0 && from < scanEnd;) {
        const void* at = std::memchr(data + from, group.anchor, scanEnd - from);
        if (!at)
            break;
        const auto hit = static_cast<size_t>(static_cast<const char*>(at) - data);
        from = hit + 1;
        // Hits only grow, so once the picked byte would lie past the body, no later hit can fit
        // either.
        if (hit + group.pick >= body.size())
            break;
        TryAnchor(group, body, hit, found, waiting, missing);
    }
}

KeyFinder::Found KeyFinder::Find(std::string_view body) const {
    return FindWithLines(body, body.size(), {}, '\0');
}

KeyFinder::Found KeyFinder::FindWithLines(std::string_view body, size_t linesFrom,
                                          std::span<const size_t> otherLines,
                                          char lineStart) const {
    Found found;
    found.body_ = body;
    found.finder_ = this;
    std::fill_n(found.at_.begin(), patterns_.size(), npos);
    size_t scanEnd = std::min(linesFrom, body.size());
    if (scanEnd < body.size()) {
        // Every anchor must be a line feed followed by the byte that picks the candidates, and
        // none may go on with the lines' letter.
        const auto letter = Bytes().upper[static_cast<unsigned char>(lineStart)];
        // The shortcut holds only when every group anchors on a line feed, picks the byte right
        // after it and has no candidate for the upper-cased lineStart, so a line beginning with
        // lineStart cannot start a grouped pattern. A plain pattern also cancels it.
        for (const Group& group : groups_) {
            if (group.anchor != '\n' || group.pick != 1 ||
                group.first[letter] != group.first[letter + 1])
                scanEnd = body.size();
        }
        if (!plain_.empty())
            scanEnd = body.size();
    }
    size_t missing = patterns_.size() - plain_.size();
    for (const Group& group : groups_)
        ScanGroup(group, body, scanEnd, found, missing);
    if (scanEnd < body.size()) {
        for (const Group& group : groups_) {
            size_t waiting = group.order.size();
            for (size_t line : otherLines) {
                if (missing == 0 || waiting == 0)
                    break;
                // A listed line must lie past the scanned part, inside the body and right after a
                // line feed, which serves as the anchor hit; otherwise it is passed over.
                if (line < scanEnd + 1 || line > body.size() || body[line - 1] != '\n' ||
                    line - 1 + group.pick >= body.size())
                    continue;
                TryAnchor(group, body, line - 1, found, waiting, missing);
            }
        }
    }
    for (size_t i : plain_)
        found.at_[i] = FirstOccurrence(body, patterns_[i]);
    return found;
}
