/*
 * Finds the chosen bytes block by block. Load sets one mask bit for each byte of the next 64-byte
 * block that equals any of up to four bytes. Next takes and clears the lowest bit, loading further
 * blocks while the mask is empty. With SSE2, full blocks are compared sixteen bytes per step; the
 * last, shorter block, and every block without SSE2, go byte by byte.
 */
#include "text/bytescanner.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

ByteScanner::ByteScanner(std::string_view text, std::string_view bytes)
    : data_(text.data()), size_(text.size()) {
    // Unused places repeat the first byte, so that every block compares all four.
    const size_t count = std::min(bytes.size(), kMaxBytes);
    for (size_t i = 0; i < kMaxBytes; ++i)
        bytes_[i] = count == 0 ? 0 : static_cast<unsigned char>(bytes[i < count ? i : 0]);
    // Without any byte to stop at, the text counts as empty, so Next returns npos at once.
    if (count == 0)
        size_ = 0;
}

bool ByteScanner::Load() {
    if (next_ >= size_)
        return false;
    block_ = next_;
    next_ += kBlock;
    const char* p = data_ + block_;
    const size_t length = std::min(kBlock, size_ - block_);
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    if (length == kBlock) {
        const __m128i b0 = _mm_set1_epi8(static_cast<char>(bytes_[0]));
        const __m128i b1 = _mm_set1_epi8(static_cast<char>(bytes_[1]));
        const __m128i b2 = _mm_set1_epi8(static_cast<char>(bytes_[2]));
        const __m128i b3 = _mm_set1_epi8(static_cast<char>(bytes_[3]));
        for (size_t part = 0; part < kBlock; part += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + part));
            const __m128i hit =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, b0), _mm_cmpeq_epi8(v, b1)),
                             _mm_or_si128(_mm_cmpeq_epi8(v, b2), _mm_cmpeq_epi8(v, b3)));
            // movemask gives one bit per byte of the 16; shifting by the part's offset (0, 16, 32,
            // 48) puts each bit at its byte's place in the block.
            mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit)))
                    << part;
        }
        mask_ = mask;
        return true;
    }
#endif
    for (size_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c == bytes_[0] || c == bytes_[1] || c == bytes_[2] || c == bytes_[3])
            mask |= std::uint64_t{1} << i;
    }
    mask_ = mask;
    return true;
}

} // namespace text
