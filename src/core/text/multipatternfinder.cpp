#include "text/multipatternfinder.h"

#include <deque>
#include <unordered_map>

namespace text {

MultiPatternFinder::MultiPatternFinder(const std::vector<std::string>& patterns)
    : nodes_(1), duplicateOf_(patterns.size()), patternCount_(patterns.size()) {
    std::unordered_map<std::string_view, int> longIndex;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const int index = static_cast<int>(i);
        if (patterns[i].size() <= kLongPattern) {
            AddPattern(patterns[i], index);
            continue;
        }
        const auto [it, added] = longIndex.emplace(patterns[i], index);
        duplicateOf_[i] = it->second;
        if (added)
            longPatterns_.emplace_back(index, patterns[i]);
    }
    BuildLinks();
}

int MultiPatternFinder::Child(int node, unsigned char c) const {
    for (const auto& [ch, next] : nodes_[node].children) {
        if (ch == c)
            return next;
    }
    return -1;
}

void MultiPatternFinder::AddPattern(std::string_view pattern, int index) {
    int node = 0;
    for (char ch : pattern) {
        const auto c = static_cast<unsigned char>(ch);
        int next = Child(node, c);
        if (next < 0) {
            next = static_cast<int>(nodes_.size());
            Node created;
            created.depth = nodes_[node].depth + 1;
            nodes_.push_back(std::move(created));
            nodes_[node].children.emplace_back(c, next);
        }
        node = next;
    }
    if (nodes_[node].output < 0)
        nodes_[node].output = index;
    duplicateOf_[index] = nodes_[node].output;
}

// Breadth-first, so that every fail target is finished before it is used.
void MultiPatternFinder::BuildLinks() {
    std::deque<int> queue;
    for (const auto& [c, child] : nodes_[0].children) {
        nodes_[child].fail = 0;
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        const int fail = nodes_[node].fail;
        nodes_[node].dictSuffix = nodes_[fail].output >= 0 ? fail : nodes_[fail].dictSuffix;
        for (const auto& [c, child] : nodes_[node].children) {
            int f = fail;
            int target = Child(f, c);
            while (target < 0 && f != 0) {
                f = nodes_[f].fail;
                target = Child(f, c);
            }
            nodes_[child].fail = (target >= 0 && target != child) ? target : 0;
            queue.push_back(child);
        }
    }
}

std::vector<size_t> MultiPatternFinder::FirstOccurrences(std::string_view text) const {
    std::vector<size_t> found(patternCount_, std::string_view::npos);
    for (const auto& [index, pattern] : longPatterns_)
        found[index] = text.find(pattern);
    size_t remaining = 0;
    for (size_t i = 0; i < patternCount_; ++i) {
        if (duplicateOf_[i] == static_cast<int>(i))
            ++remaining;
    }
    remaining -= longPatterns_.size();
    // Patterns ending at the root are empty: found before the first byte.
    if (nodes_[0].output >= 0) {
        found[nodes_[0].output] = 0;
        --remaining;
    }
    // Most of a text matches nothing; when every pattern starts with the same byte (section
    // headers all start with "["), jump from one such byte to the next.
    const bool oneFirstByte = nodes_[0].children.size() == 1;
    const char firstByte = oneFirstByte ? static_cast<char>(nodes_[0].children[0].first) : 0;
    int node = 0;
    for (size_t i = 0; i < text.size() && remaining > 0; ++i) {
        if (node == 0 && oneFirstByte) {
            i = text.find(firstByte, i);
            if (i == std::string_view::npos)
                break;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        int next = Child(node, c);
        while (next < 0 && node != 0) {
            node = nodes_[node].fail;
            next = Child(node, c);
        }
        node = next < 0 ? 0 : next;
        // Report this node's pattern and the shorter ones ending here. Once one of them was
        // already found, all shorter ones were found with it (they are its suffixes).
        int out = nodes_[node].output >= 0 ? node : nodes_[node].dictSuffix;
        while (out >= 0 && found[nodes_[out].output] == std::string_view::npos) {
            found[nodes_[out].output] = i + 1 - nodes_[out].depth;
            --remaining;
            out = nodes_[out].dictSuffix;
        }
    }
    for (size_t i = 0; i < patternCount_; ++i)
        found[i] = found[duplicateOf_[i]];
    return found;
}

} // namespace text
