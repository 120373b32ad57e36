/*
 * Provides two text helpers for the catalogs: mapping a stored file path to its archive member
 * name, and splitting a list into its non-empty pieces.
 */
#include "catalog/catalogtext.h"

#include "text/bytes.h"

namespace catalogtext {

// Returns a view into `path`, so the caller must keep that text alive; e.g.
// "Objects/Aircraft/F16/F16.dat" gives "F16.dat". Only '/' separates; a backslash stays part of
// the name.
std::string_view ArchiveMemberName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void AppendSplit(std::vector<std::string>& out, std::string_view list,
                 std::string_view separators) {
    size_t start = 0;
    // The loop runs while start <= size, so a last piece without a trailing separator is still
    // read. For "A,,B," with ",": "A", an empty piece skipped, "B", then an empty tail skipped; an
    // empty list adds nothing.
    while (start <= list.size()) {
        size_t end = list.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > start)
            out.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace catalogtext
