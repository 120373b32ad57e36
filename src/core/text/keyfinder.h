#pragma once
// Finds the first occurrence of each of a reader's key patterns in a section body, all of
// them in one pass over the body, with the rules of the single key lookup (FindKeyValue):
// letters compared without regard to case (Windows-1252 upper-casing), the first occurrence
// wins even when its value is empty, and the value runs from the end of the pattern to the
// next CR of the body.
//
// A pattern is a prefix without letters ("\r\n", "\n", "].") followed by the upper-case key
// and "=". The pass visits only the places where a pattern can start: every line feed for the
// line-start prefixes, every "]" for "].", and looks at the byte after the prefix to pick the
// few patterns that may match there. A pattern that starts with a letter is still found, by a
// plain search of its own.
//
// Built once per reader (a function-level static) and shared; Find keeps no state.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class KeyFinder {
public:
    static constexpr size_t kMaxPatterns = 32;

    // What one pass found: the first position of each pattern in the body, in the order the
    // patterns were given.
    class Found {
    public:
        // Whether the pattern occurs at all (whatever its value).
        bool Has(size_t pattern) const { return at_[pattern] != std::string_view::npos; }
        // The value, or nothing when the pattern is absent, no CR follows it or it is empty.
        std::optional<std::string_view> Value(size_t pattern) const;

    private:
        friend class KeyFinder;
        std::string_view body_;
        const KeyFinder* finder_ = nullptr;
        std::array<size_t, kMaxPatterns> at_; // the finder's size() first ones are set
    };

    // At most kMaxPatterns patterns; the texts are copied.
    KeyFinder(std::initializer_list<std::string_view> patterns);
    explicit KeyFinder(const std::vector<std::string>& patterns);

    size_t size() const { return patterns_.size(); }
    const std::string& Pattern(size_t i) const { return patterns_[i]; }

    Found Find(std::string_view body) const;
    // The same result as Find for a body known to be made, from `linesFrom` on, of lines that
    // end in CR LF (the last one may keep only its CR) and start either with a case of the
    // letter `lineStart` or at one of `otherLines` (ascending). When every pattern follows a
    // line feed and none can go on with that letter, only the line feeds before `otherLines`
    // are looked at in that stretch; otherwise the whole body is searched.
    Found FindWithLines(std::string_view body, size_t linesFrom, std::span<const size_t> otherLines,
                        char lineStart) const;

    // One pattern alone: its first position in `body` (npos when absent), and the value that
    // follows a pattern of `length` bytes found at `at`, by the rules above.
    static size_t FirstOccurrence(std::string_view body, std::string_view pattern);
    static std::optional<std::string_view> ValueAt(std::string_view body, size_t at, size_t length);

private:
    // Patterns that share the byte the pass stops at and the distance from it to the byte
    // that picks the candidates.
    struct Group {
        unsigned char anchor = 0;
        size_t pick = 0; // from the anchor to the first letter of the key
        // Candidates by the upper-case byte at `pick`: indexes into `order`.
        std::array<unsigned short, 257> first{};
        std::vector<unsigned char> order;
    };
    struct Placed {
        size_t group = 0;
        size_t anchorOffset = 0; // the anchor's place in the pattern
    };

    void Add(std::string_view pattern);
    void BuildGroups();
    // The anchors before `scanEnd`; the patterns are matched against the whole body.
    void ScanGroup(const Group& group, std::string_view body, size_t scanEnd, Found& found,
                   size_t& missing) const;
    // The candidates at one anchor.
    void TryAnchor(const Group& group, std::string_view body, size_t hit, Found& found,
                   size_t& waiting, size_t& missing) const;
    // `upper`: the code page's upper-case byte of each byte.
    bool MatchesAt(std::string_view body, size_t start, size_t pattern,
                   const unsigned char* upper) const;

    std::vector<std::string> patterns_;
    // Each pattern as compared eight bytes at a time: a body byte b matches when b | mask
    // equals the folded byte (the mask is 0x20 on letters that have exactly two cases, a
    // and A, 0 elsewhere, and 0xFF past the pattern's end). Not usable when the pattern is
    // longer than the words or a byte of it needs the case table.
    struct Folded {
        std::array<std::uint64_t, 4> bits{};
        std::array<std::uint64_t, 4> mask{};
        size_t words = 0; // 0: not usable
    };
    static Folded Fold(std::string_view pattern);
    std::vector<Folded> folded_;
    std::vector<Placed> placed_;
    std::vector<Group> groups_;
    std::vector<size_t> plain_; // patterns that start with a letter
};
