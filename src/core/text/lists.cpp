/*
 * Splits text lists into views of the source text. Pieces come from any of several separator
 * characters, and lines from LF or CR LF. AppendSplit and ListContainsNoCase both build on
 * SplitAny.
 */
#include "text/lists.h"

#include "text/bytes.h"

namespace text {

std::vector<std::string_view> SplitAny(std::string_view list, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = list.size();
        // Empty pieces are dropped: "a,,b" gives "a" and "b", and leading or trailing separators
        // add nothing.
        if (end > start)
            pieces.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void AppendSplit(std::vector<std::string>& out, std::string_view list,
                 std::string_view separators) {
    for (std::string_view piece : SplitAny(list, separators))
        out.emplace_back(piece);
}

bool ListContainsNoCase(std::string_view list, std::string_view separators, std::string_view name) {
    for (std::string_view piece : SplitAny(list, separators)) {
        if (EqualsNoCase(piece, name))
            return true;
    }
    return false;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        // Only LF ends a line; a lone CR inside a line stays in it.
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // One CR is removed, so "a\r\n\r\nb" gives "a", "", "b". A final "\n" ends the loop with
        // no empty last line.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace text
