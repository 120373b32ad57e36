#include "text/bytescanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<size_t> Scan(std::string_view text, std::string_view bytes) {
    std::vector<size_t> at;
    text::ByteScanner scanner(text, bytes);
    for (size_t p = scanner.Next(); p != text::ByteScanner::npos; p = scanner.Next())
        at.push_back(p);
    return at;
}

std::vector<size_t> Reference(std::string_view text, std::string_view bytes) {
    std::vector<size_t> at;
    for (size_t p = 0; p < text.size(); ++p) {
        if (bytes.find(text[p]) != std::string_view::npos)
            at.push_back(p);
    }
    return at;
}

} // namespace

// Texts of every length around the block size, with high bytes and NULs among the chosen
// ones, read from places that are not aligned and cut out of a longer buffer.
TEST(ByteScanner, StopsAtEveryChosenByteInOrder) {
    std::mt19937 rng(13);
    const std::string alphabet("\n[]\r\xE9\x80\0ab", 9);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string buffer(1 + rng() % 300, '\0');
        for (char& c : buffer)
            c = alphabet[pick(rng)];
        // Chosen bytes just past the text's end must not be reported.
        const size_t offset = rng() % buffer.size();
        const size_t length = rng() % 2 ? buffer.size() - offset : rng() % (buffer.size() - offset);
        const std::string_view text = std::string_view(buffer).substr(offset, length);
        std::string bytes;
        for (size_t n = 1 + rng() % 4; n > 0; --n)
            bytes += alphabet[pick(rng)];
        ASSERT_EQ(Scan(text, bytes), Reference(text, bytes))
            << testing::PrintToString(std::string(text)) << " " << testing::PrintToString(bytes);
    }
    EXPECT_TRUE(Scan("", "\n").empty());
    EXPECT_TRUE(Scan("abc", "").empty());
}
