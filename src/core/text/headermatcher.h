#pragma once
// Tells which of a set of section names has its header "[name]" at a given "[" of a text, so
// that a single pass over the brackets of a text finds the first header of every name. A
// header is recognised by the byte after the name (a "]" at the name's length) and then the
// name itself, looked up by hash: each bracket costs one byte test per distinct name length.
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text {

class HeaderMatcher {
public:
    // Above this many distinct name lengths (never in a file the editor writes), testing each
    // bracket costs more than a multi-pattern search of the whole text.
    static constexpr size_t kMaxLengths = 16;

    // The names must outlive the matcher; equal names share their first place.
    explicit HeaderMatcher(const std::vector<std::string_view>& names);

    // Whether the names have few enough lengths for Visit to be worth it.
    bool Quick() const { return lengths_.size() <= kMaxLengths; }

    // Notes each header of the names that starts at `at` (a "[" of `text`), if it is the first
    // place seen for its name. Places must be visited in increasing order.
    void Visit(std::string_view text, size_t at);

    // For each name in the order given, the first place visited where its header starts;
    // std::string_view::npos where none was.
    std::vector<size_t> FirstPlaces() const;

private:
    std::unordered_map<std::string_view, size_t> index_; // name -> its first index
    std::vector<size_t> firstOf_;                        // per name, index of its first equal
    std::vector<size_t> lengths_;
    std::vector<size_t> first_; // per first index, the first place seen
};

// The first position of "[name]" for each name in `text`, as a search for each header through
// the whole text finds it. `candidates` are the places in increasing order where one of the
// headers may start: every "[" that some name's header could begin at.
std::vector<size_t> FirstHeaders(std::string_view text, const std::vector<std::string_view>& names,
                                 const std::vector<size_t>& candidates);

} // namespace text
