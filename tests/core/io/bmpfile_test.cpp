// 24-bit bitmaps read back by a reader written from the file layout: headers, bottom-up rows,
// blue-green-red pixels, rows padded to four bytes.
#include "io/bmpfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::uint32_t Get(const std::string& file, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(file.at(at + i));
    return v;
}

// The pixels of a file as red, green, blue, top row first; empty when a header field is not
// what a plain 24-bit bitmap of that size has.
std::vector<std::uint8_t> Decode(const std::string& file, int width, int height) {
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const bool headersRight = file.size() == 54 + stride * height && file.substr(0, 2) == "BM" &&
                              Get(file, 2, 4) == file.size() && Get(file, 6, 4) == 0 &&
                              Get(file, 10, 4) == 54 && Get(file, 14, 4) == 40 &&
                              Get(file, 18, 4) == std::uint32_t(width) &&
                              Get(file, 22, 4) == std::uint32_t(height) && Get(file, 26, 2) == 1 &&
                              Get(file, 28, 2) == 24 && Get(file, 30, 4) == 0 &&
                              Get(file, 34, 4) == stride * height && Get(file, 46, 4) == 0;
    if (!headersRight)
        return {};
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < height; ++y) {
        const size_t row = 54 + stride * (height - 1 - y);
        for (int x = 0; x < width; ++x)
            for (int c = 2; c >= 0; --c)
                rgb.push_back(static_cast<std::uint8_t>(file[row + 3 * x + c]));
        for (size_t pad = row + 3 * width; pad < row + stride; ++pad)
            if (file[pad] != '\0')
                return {};
    }
    return rgb;
}

// Every pixel different, and red, green and blue different within each.
std::vector<std::uint8_t> Pattern(int width, int height) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) {
        rgb.push_back(static_cast<std::uint8_t>(10 * i + 1));
        rgb.push_back(static_cast<std::uint8_t>(10 * i + 2));
        rgb.push_back(static_cast<std::uint8_t>(10 * i + 3));
    }
    return rgb;
}

} // namespace

// Widths giving each of the four paddings, one and several rows.
TEST(Bmp24, ReadsBackWithEveryRowPadding) {
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 4}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<std::uint8_t> rgb = Pattern(w, h);
        EXPECT_EQ(Decode(io::EncodeBmp24(w, h, rgb), w, h), rgb);
    }
}

TEST(Bmp24, TheFirstStoredRowIsTheBottomOne) {
    const std::vector<std::uint8_t> rgb = {255, 0, 0, /* bottom: */ 0, 0, 255};
    const std::string file = io::EncodeBmp24(1, 2, rgb);
    ASSERT_EQ(file.size(), 54u + 8u);
    EXPECT_EQ(file.substr(54, 3), std::string("\xFF\x00\x00", 3)); // blue first
    EXPECT_EQ(file.substr(58, 3), std::string("\x00\x00\xFF", 3));
}

TEST(Bmp24, RefusesSizesThatDoNotMatch) {
    const std::vector<std::uint8_t> six(6, 0);
    const std::tuple<int, int, size_t> cases[] = {{0, 2, 0}, {2, 0, 0}, {-1, -2, 6},
                                                  {2, 1, 5}, {2, 1, 7}, {1 << 16, 1 << 15, 6}};
    for (const auto& [w, h, bytes] : cases) {
        const std::vector<std::uint8_t> rgb(bytes, 0);
        EXPECT_TRUE(io::EncodeBmp24(w, h, rgb).empty()) << w << "x" << h << ", " << bytes;
    }
    EXPECT_FALSE(io::EncodeBmp24(2, 1, six).empty());
}
