/*
 * Cuts a stored path to its part after the last "/"; a path without "/" is returned whole.
 */
#include "install/catalogtext.h"

namespace catalogtext {

std::string_view ArchiveMemberName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace catalogtext
