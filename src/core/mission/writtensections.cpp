#include "mission/writtensections.h"

#include "text/bytescanner.h"
#include "text/headermatcher.h"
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
        headers_.push_back({open, close - open - 1});
}

size_t WrittenSections::FirstMoved(const std::vector<size_t>& firstPlaces) const {
    for (size_t i = 0; i < headers_.size(); ++i) {
        if (firstPlaces[i] != headers_[i].at)
            return i;
    }
    return headers_.size();
}

std::string WrittenSections::FirstMisread(std::string_view text) const {
    if (headers_.empty())
        return {};
    std::vector<std::string_view> names;
    names.reserve(headers_.size());
    for (const Header& h : headers_)
        names.push_back(text.substr(h.at + 1, h.length));
    text::HeaderMatcher matcher(names);
    const bool quick = matcher.Quick();
    // Line ends count from the first header on; `section` is the last header at or before
    // the place looked at.
    const size_t start = headers_.front().at;
    size_t section = 0;
    size_t first = headers_.size();
    text::ByteScanner scanner(text, "\n\r[");
    for (size_t p = scanner.Next(); p != npos; p = scanner.Next()) {
        if (text[p] == '[') {
            if (quick)
                matcher.Visit(text, p);
            continue;
        }
        if (p <= start)
            continue;
        while (section + 1 < headers_.size() && headers_[section + 1].at <= p)
            ++section;
        const bool lf = text[p] == '\n';
        // A CR must have an LF after it and an LF a CR before it.
        if (lf ? text[p - 1] != '\r' : p + 1 == text.size() || text[p + 1] != '\n')
            first = std::min(first, section);
        // Every "\n[" ends a body: only those just before a header may be there.
        if (lf && p + 1 < text.size() && text[p + 1] == '[' &&
            (section + 1 == headers_.size() || headers_[section + 1].at != p + 1))
            first = std::min(first, section);
    }
    std::vector<size_t> places;
    if (quick) {
        places = matcher.FirstPlaces();
    } else {
        std::vector<std::string> tokens;
        for (std::string_view name : names)
            tokens.push_back(text::HeaderToken(name));
        places = text::MultiPatternFinder(tokens).FirstOccurrences(text);
    }
    first = std::min(first, FirstMoved(places));
    return first == headers_.size() ? std::string() : std::string(names[first]);
}
