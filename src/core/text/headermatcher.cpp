/*
 * FirstHeaders checks only the given bracket places through a HeaderMatcher when the names have at
 * most kMaxLengths distinct lengths. Otherwise it builds a header token per name and searches the
 * whole text with MultiPatternFinder. The matcher keeps one slot per distinct name, so duplicate
 * names report the same place.
 */
#include "text/headermatcher.h"

#include "text/multipatternfinder.h"
#include "text/sections.h"

#include <algorithm>
#include <string>

namespace text {

namespace {
constexpr auto npos = std::string_view::npos;
} // namespace

HeaderMatcher::HeaderMatcher(const std::vector<std::string_view>& names) {
    firstOf_.reserve(names.size());
    index_.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        // emplace leaves an existing entry alone, so a repeated name maps to the index of its
        // first occurrence.
        firstOf_.push_back(index_.emplace(names[i], i).first->second);
        if (std::find(lengths_.begin(), lengths_.end(), names[i].size()) == lengths_.end())
            lengths_.push_back(names[i].size());
    }
    first_.assign(names.size(), npos);
}

void HeaderMatcher::Visit(std::string_view text, size_t at) {
    for (size_t length : lengths_) {
        // There must be room for "[", the name and "]": at 0, a 4-byte name needs a text of at
        // least 6 bytes.
        if (text.size() - at <= length + 1 || text[at + 1 + length] != ']')
            continue;
        const auto found = index_.find(text.substr(at + 1, length));
        // Only the first place is kept; since places are visited in increasing order, it is the
        // earliest.
        if (found != index_.end() && first_[found->second] == npos)
            first_[found->second] = at;
    }
}

std::vector<size_t> HeaderMatcher::FirstPlaces() const {
    std::vector<size_t> places(firstOf_.size());
    for (size_t i = 0; i < firstOf_.size(); ++i)
        places[i] = first_[firstOf_[i]];
    return places;
}

std::vector<size_t> FirstHeaders(std::string_view text, const std::vector<std::string_view>& names,
                                 const std::vector<size_t>& candidates) {
    HeaderMatcher matcher(names);
    if (!matcher.Quick()) {
        std::vector<std::string> tokens;
        for (std::string_view name : names)
            tokens.push_back(HeaderToken(name));
        return MultiPatternFinder(tokens).FirstOccurrences(text);
    }
    for (size_t at : candidates)
        matcher.Visit(text, at);
    return matcher.FirstPlaces();
}

} // namespace text
