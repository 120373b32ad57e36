#include "mission/writtensections.h"

#include "text/multipatternfinder.h"
#include "text/sections.h"

#include <algorithm>

namespace {
constexpr auto npos = std::string_view::npos;
} // namespace

void WrittenSections::Note(std::string_view text, size_t pieceStart) {
    const size_t open = text.find('[', pieceStart);
    const size_t close = open == npos ? npos : text.find(']', open);
    if (close != npos)
        headers_.push_back({open, std::string(text.substr(open + 1, close - open - 1))});
}

// The index of the section holding `position` (the last header at or before it).
size_t WrittenSections::SectionAt(size_t position) const {
    const auto after = std::upper_bound(headers_.begin(), headers_.end(), position,
                                        [](size_t p, const Header& h) { return p < h.at; });
    return after == headers_.begin() ? 0 : static_cast<size_t>(after - headers_.begin()) - 1;
}

std::string WrittenSections::FirstMisread(std::string_view text) const {
    if (headers_.empty())
        return {};
    size_t first = headers_.size();
    std::vector<std::string> tokens;
    for (const Header& h : headers_)
        tokens.push_back(text::HeaderToken(h.name));
    const std::vector<size_t> at = text::MultiPatternFinder(tokens).FirstOccurrences(text);
    for (size_t i = 0; i < headers_.size() && first == headers_.size(); ++i) {
        if (at[i] != headers_[i].at)
            first = i;
    }
    // Every "\n[" ends a body: only those just before a header may be there. A CR must have
    // an LF after it and an LF a CR before it. Each byte is looked for on its own: looking for
    // either at every byte costs far more.
    for (size_t p = text.find('\n', headers_.front().at); p != npos; p = text.find('\n', p + 1)) {
        if (p + 1 < text.size() && text[p + 1] == '[') {
            const size_t section = SectionAt(p + 1);
            if (headers_[section].at != p + 1 && section < first)
                first = section;
        }
        if (text[p - 1] != '\r')
            first = std::min(first, SectionAt(p));
    }
    for (size_t p = text.find('\r'); p != npos; p = text.find('\r', p + 1)) {
        if ((p + 1 == text.size() || text[p + 1] != '\n') && p > headers_.front().at)
            first = std::min(first, SectionAt(p));
    }
    return first == headers_.size() ? std::string() : headers_[first].name;
}
