#pragma once
// Uncompressed 24-bit Windows bitmaps: a 14-byte file header ("BM", file size, two reserved
// zero words, offset of the pixels), a 40-byte information header and no colour table, then
// the rows from the bottom one up, each pixel blue, green, red, each row padded with zeros to
// a multiple of four bytes. The simulator's map images and the map capture use this layout.
#include <cstdint>
#include <span>
#include <string>

namespace io {

// The file's bytes for a `width` x `height` picture whose pixels `rgb` holds as red, green,
// blue, top row first and without padding (width x height x 3 bytes). Empty when a size is
// not positive, when `rgb` does not hold exactly that many bytes, or when the file would not
// fit the header's 32-bit sizes.
std::string EncodeBmp24(int width, int height, std::span<const std::uint8_t> rgb);

} // namespace io
