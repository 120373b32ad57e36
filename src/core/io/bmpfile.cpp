/*
 * Serialises an RGB picture as a 24-bit BMP: the headers, then the rows bottom-up, each in BGR
 * order and padded to four bytes.
 */
#include "io/bmpfile.h"

#include <cstdint>
#include <limits>

namespace io {

namespace {

// 14 bytes of file header plus 40 bytes of information header put the pixels at offset 54.
constexpr std::uint64_t kHeaderBytes = 14 + 40;
constexpr std::int32_t kPixelsPerMetre = 2835; // 72 dots per inch

void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutHeaders(std::string& out, std::uint32_t width, std::uint32_t height,
                std::uint32_t pixelBytes) {
    out += "BM";
    // This is the total file size.
    Put32(out, static_cast<std::uint32_t>(kHeaderBytes) + pixelBytes);
    Put32(out, 0); // two reserved words
    Put32(out, static_cast<std::uint32_t>(kHeaderBytes));
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height); // positive: bottom-up
    Put16(out, 1);      // planes
    Put16(out, 24);
    Put32(out, 0); // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0); // colours used: none, no table
    Put32(out, 0);
}

} // namespace

std::string EncodeBmp24(int width, int height, std::span<const std::uint8_t> rgb) {
    if (width <= 0 || height <= 0)
        return {};
    const std::uint64_t w = static_cast<std::uint64_t>(width);
    const std::uint64_t h = static_cast<std::uint64_t>(height);
    // For width 5, 15 bytes round up to 18, leaving 3 bytes of padding.
    const std::uint64_t stride = (w * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t pixelBytes = stride * h;
    // Sizes are worked out in 64 bits, so this check sees the overflow before any cast to 32 bits.
    if (rgb.size() != w * h * 3 ||
        kHeaderBytes + pixelBytes > std::numeric_limits<std::uint32_t>::max())
        return {};
    std::string out;
    out.reserve(static_cast<size_t>(kHeaderBytes + pixelBytes));
    PutHeaders(out, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h),
               static_cast<std::uint32_t>(pixelBytes));
    const size_t padding = static_cast<size_t>(stride - w * 3);
    // row runs from h-1 down to 0, so the last input row is written first.
    for (std::uint64_t row = h; row-- > 0;) {
        const std::uint8_t* p = rgb.data() + row * w * 3;
        for (std::uint64_t x = 0; x < w; ++x, p += 3) {
            // Each red, green, blue input pixel is written as blue, green, red.
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
        out.append(padding, '\0');
    }
    return out;
}

} // namespace io
