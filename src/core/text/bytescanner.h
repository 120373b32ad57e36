#pragma once
// Visits the places of a few chosen bytes in a text, in order. The text is looked at 64 bytes
// at a time (with SSE2 where the processor has it) and each block leaves a bit mask of its
// hits, so a reader that stops at line feeds and brackets makes one pass over the bytes
// instead of one search per line and per kind of byte.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text {

class ByteScanner {
public:
    static constexpr size_t kMaxBytes = 4;
    static constexpr size_t npos = std::string_view::npos;

    // `bytes`: one to kMaxBytes bytes to stop at (more are ignored). The text must outlive
    // the scanner.
    ByteScanner(std::string_view text, std::string_view bytes);

    // The position of the next byte of the set, or npos after the last one.
    size_t Next() {
        while (mask_ == 0) {
            if (!Load())
                return npos;
        }
        const auto bit = static_cast<size_t>(std::countr_zero(mask_));
        mask_ &= mask_ - 1;
        return block_ + bit;
    }

private:
    static constexpr size_t kBlock = 64;
    // The block after the current one: its start and its mask. False at the end of the text.
    bool Load();

    const char* data_;
    size_t size_;
    size_t block_ = 0;
    size_t next_ = 0;
    std::uint64_t mask_ = 0;
    unsigned char bytes_[kMaxBytes] = {};
};

} // namespace text
