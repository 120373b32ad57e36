#pragma once
// Sections of the simulator's text files (missions, theaters): a header line "[Name]" followed
// by a body of key lines. Both readers find a section by the first occurrence of its header
// and cut its body the same way.
#include <string>
#include <string_view>

namespace text {

// "[" + name + "]".
std::string HeaderToken(std::string_view name);

// Where the body of the section whose header starts (or ends) at `headerAt` lies in `text`:
// from the first CR after it to just before the next "\n[" (or the end of the text). Empty
// (begin == end) when no CR follows.
struct SectionRange {
    size_t begin = 0;
    size_t end = 0;
};
SectionRange SectionBodyRange(std::string_view text, size_t headerAt);

} // namespace text
