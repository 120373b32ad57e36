#pragma once
// Lists kept as text: names separated by line ends or commas, as the installation's files and
// the editor's own lists hold them.
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The non-empty pieces of `list` between any of the `separators` characters, in order, as
// views into `list`.
std::vector<std::string_view> SplitAny(std::string_view list, std::string_view separators);
// The same pieces as strings, appended to `out`.
void AppendSplit(std::vector<std::string>& out, std::string_view list, std::string_view separators);
// The lines of `text` as views, each without its line end (LF or CR LF); empty lines are kept,
// and a final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);
// Whether `name` is one of the pieces, letters compared without regard to case.
bool ListContainsNoCase(std::string_view list, std::string_view separators, std::string_view name);

} // namespace text
