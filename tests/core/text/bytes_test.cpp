/*
 * Tests the byte-level text helpers: Windows-1252 upper-casing and case-free comparison, prefix
 * tests, and conversion to and from UTF-8, including what happens to input that cannot be
 * converted.
 */
#include "text/bytes.h"
#include "text/codepage.h"

#include <gtest/gtest.h>

TEST(Bytes, UpperCasesTheCodePageWithoutMovingBytes) {
    // "Créée été œuvre ÿ" in Windows-1252.
    const std::string in = "Cr\xE9\xE9"
                           "e \xE9t\xE9 \x9Cuvre \xFF \xF7 \xDF";
    // Each byte maps to exactly one byte, so positions and size are kept. The last two non-space
    // bytes are expected to stay unchanged.
    const std::string up = text::ToUpper(in);
    EXPECT_EQ(up, "CR\xC9\xC9"
                  "E \xC9T\xC9 \x8CUVRE \x9F \xF7 \xDF");
    EXPECT_EQ(up.size(), in.size());
}

TEST(Bytes, ComparesWithoutCase) {
    EXPECT_TRUE(text::EqualsNoCase("Normandie", "NORMANDIE"));
    EXPECT_TRUE(text::EqualsNoCase("\xE9t\xE9", "\xC9T\xC9"));
    EXPECT_FALSE(text::EqualsNoCase("Normandie", "Normandie2"));
    // A text that is a longer copy of another's start compares greater, as "abcd" against "ABC"
    // shows.
    EXPECT_LT(text::CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(text::CompareNoCase("abcd", "ABC"), 0);
}

// Section kinds are told by a prefix; a name exactly as long as its prefix has it.
TEST(Bytes, StartsWithIgnoresCaseAndNeedsTheWholePrefix) {
    const struct Case {
        const char* s;
        const char* prefix;
        bool starts;
    } cases[] = {
        {"Squadron", "Squadron", true},
        {"Nation", "Nation", true},
        {"FormationType", "FormationType", true},
        {"TextureSet", "TextureSet", true},
        {"texturesET001", "TextureSet", true},
        {"\xC9t\xE9", "\xC9T\xC9", true},
        {"TextureSe", "TextureSet", false},
        {"Nationx", "xNation", false},
        {"", "", true},
        {"", "N", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::StartsWithNoCase(c.s, c.prefix), c.starts) << c.s << " / " << c.prefix;
}

TEST(CodePage, RoundTripsEveryDefinedByte) {
    std::string all;
    // Every byte from 1 to 255 must survive the round trip.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(text::Utf8ToCp1252(text::Cp1252ToUtf8(all)), all);
    EXPECT_EQ(text::Cp1252ToUtf8("\x80\xE9"), "\u20AC\u00E9");
}

TEST(CodePage, ReplacesWhatCannotBeHeld) {
    // A character outside the code page becomes one '?'. A truncated sequence becomes a single
    // '?', while the overlong two-byte form gives one '?' per byte.
    EXPECT_EQ(text::Utf8ToCp1252("a\u4E2Db"), "a?b");
    EXPECT_EQ(text::Utf8ToCp1252("a\xC3"), "a?");    // truncated sequence
    EXPECT_EQ(text::Utf8ToCp1252("\xC0\xAF"), "??"); // overlong form
}
