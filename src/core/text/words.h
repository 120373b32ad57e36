#pragma once
// Eight bytes of text taken as one word, for comparisons of several bytes at once.
#include <cstdint>
#include <cstring>

namespace text {

// The eight bytes from `p`, in memory order.
inline std::uint64_t LoadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

} // namespace text
