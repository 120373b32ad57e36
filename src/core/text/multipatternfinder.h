#pragma once
// Finds the first occurrence of each of many byte strings in a single pass over a text
// (Aho-Corasick), so that looking up every section header of a large mission file costs one
// scan instead of one scan per section. Gives exactly what std::string_view::find(token)
// gives for each token. The automaton takes some tens of bytes per pattern byte, so patterns
// longer than kLongPattern bytes (never a real header, but a hostile file may hold a
// megabyte-long one) are looked up with a plain search instead.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class MultiPatternFinder {
public:
    static constexpr size_t kLongPattern = 256;

    // Empty patterns are found at position 0.
    explicit MultiPatternFinder(const std::vector<std::string>& patterns);

    // One position per pattern, in the order given; std::string_view::npos when absent.
    std::vector<size_t> FirstOccurrences(std::string_view text) const;

private:
    struct Node {
        std::vector<std::pair<unsigned char, int>> children;
        int fail = 0;
        int output = -1;     // pattern ending here (the first of equal patterns)
        int dictSuffix = -1; // nearest node on the fail chain that ends a pattern
        size_t depth = 0;
    };

    int Child(int node, unsigned char c) const;
    void AddPattern(std::string_view pattern, int index);
    void BuildLinks();

    std::vector<Node> nodes_;
    std::vector<int> duplicateOf_; // for each pattern, the index whose result it shares
    size_t patternCount_ = 0;
    std::vector<std::pair<int, std::string>> longPatterns_; // searched one by one
};

} // namespace text
