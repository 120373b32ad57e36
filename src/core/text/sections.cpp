/*
 * Builds header tokens and cuts section bodies with plain searches: a body runs from the first CR
 * at or after the given position to just before the next line starting with "[".
 */
#include "text/sections.h"

namespace text {

std::string HeaderToken(std::string_view name) {
    std::string token = "[";
    token += name;
    token += ']';
    return token;
}

SectionRange SectionBodyRange(std::string_view text, size_t headerAt) {
    const size_t begin = text.find('\r', headerAt);
    if (begin == std::string_view::npos)
        return {};
    const size_t end = text.find("\n[", begin);
    return {begin, end == std::string_view::npos ? text.size() : end};
}

} // namespace text
