#include "text/bytes.h"
#include "text/keyvalue.h"
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr auto npos = std::string_view::npos;

// The readers' first rules, kept as the reference: an upper-case copy of the whole body
// searched once per key, the value cut from the body up to the next CR.
std::optional<std::string_view> ReferenceValue(std::string_view body, std::string_view pattern) {
    const std::string upper = text::ToUpper(body);
    const size_t at = upper.find(pattern);
    if (at == npos)
        return std::nullopt;
    const size_t begin = at + pattern.size();
    const size_t cr = body.find('\r', begin);
    if (cr == npos || cr == begin)
        return std::nullopt;
    return body.substr(begin, cr - begin);
}

std::vector<size_t> ReferenceTags(std::string_view body, const std::string& word, int digits) {
    const std::string upper = text::ToUpper(body);
    const auto tag = [&](int n) { return word + "[" + text::FormatPadded(n, digits) + "]."; };
    std::vector<size_t> tags;
    for (size_t at = upper.find(tag(1)); at != npos;
         at = upper.find(tag(static_cast<int>(tags.size()) + 1), at + 1))
        tags.push_back(at);
    return tags;
}

// Pieces that make keys, near misses, line ends of every kind, accented letters in both cases
// (0xE9/0xC9, 0xFF/0x9F) and brackets, so that random bodies hit every rule.
const std::vector<std::string> kPieces = {
    "\r\n",      "\n",       "\r",        "=",        "]",         ".",        "[",
    "Name",      "NAME",     "name",      "nAmE",     "Speed",     "SPEED",    "Size",
    "Position",  "Command",  "Waypoint",  "WAYPOINT", "waypoint",  "01",       "02",
    "1",         "001",      "Target",    "x",        " ",         "Z",        "\xE9t\xE9",
    "\xC9T\xC9", "\xFF",     "\x9F",      "].",       "Waypoint[", "1.5,2.5",  "TRUE",
    "Carrier",   "Location", "\r\nName=", "\nSpeed=", "].Speed=",  "].SPEED=", "Waypoint[01].",
};

const std::vector<std::string> kPatterns = {
    "\r\nNAME=",
    "\nNAME=",
    "\r\nSPEED=",
    "\nSPEED=",
    "].SPEED=",
    "].SIZE=",
    "].POSITION=",
    "\r\nPOSITION=",
    "\nCARRIER=",
    "NAME=",
    "\r\n\xC9T\xC9=",
    "\n\x9F=",
    "].",
    "\nname=",
    "=",
    "\r",
    "[",
};

std::string RandomBody(std::mt19937& rng) {
    std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    std::string body = rng() % 4 ? "\r\n" : "";
    for (int n = length(rng); n > 0; --n)
        body += kPieces[piece(rng)];
    return body;
}

} // namespace

// Thousands of random bodies: every pattern's presence and value, found together in one pass,
// are those of the search it replaces, and so is the single lookup.
TEST(KeyFinder, FindsWhatTheSearchPerKeyFound) {
    const KeyFinder finder(kPatterns);
    std::mt19937 rng(20261213);
    for (int round = 0; round < 20000; ++round) {
        const std::string body = RandomBody(rng);
        const KeyFinder::Found found = finder.Find(body);
        for (size_t i = 0; i < kPatterns.size(); ++i) {
            const std::string_view pattern = kPatterns[i];
            const bool present = text::ToUpper(body).find(pattern) != npos;
            ASSERT_EQ(found.Has(i), present) << testing::PrintToString(body) << " " << i;
            ASSERT_EQ(found.Value(i), ReferenceValue(body, pattern))
                << testing::PrintToString(body) << " " << i;
            ASSERT_EQ(FindKeyValue(body, pattern), ReferenceValue(body, pattern))
                << testing::PrintToString(body) << " " << i;
        }
    }
}

TEST(KeyFinder, NumberedTagsFollowTheSearchFromTagToTag) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20000; ++round) {
        const std::string body = RandomBody(rng);
        ASSERT_EQ(NumberedTags(body, "WAYPOINT", 2), ReferenceTags(body, "WAYPOINT", 2))
            << testing::PrintToString(body);
        ASSERT_EQ(NumberedTags(body, "WAYPOINT", 3), ReferenceTags(body, "WAYPOINT", 3))
            << testing::PrintToString(body);
    }
}

// The cases that matter most, written out: first occurrence wins even when empty, keys only
// at a line start of their kind, values holding "=", a value without CR.
TEST(KeyFinder, KeepsTheRulesOfTheSingleLookup) {
    const KeyFinder finder{"\r\nNAME=", "\nSPEED=", "].SIZE="};
    struct Case {
        std::string body;
        std::optional<std::string_view> name, speed, size;
    } cases[] = {
        {"\r\nName=\r\nNAME=Bob\r\n", std::nullopt, std::nullopt, std::nullopt},
        {"\r\nname=a=b\r\n", "a=b", std::nullopt, std::nullopt},
        {"\r\nXName=a\r\n Name=b\r\n", std::nullopt, std::nullopt, std::nullopt},
        {"\nName=a\r\n", std::nullopt, std::nullopt, std::nullopt},
        {"\r\nSpeed=3\r\n", std::nullopt, "3", std::nullopt},
        {"\r\nSpeed=3", std::nullopt, std::nullopt, std::nullopt},
        {"\r\nW[01].size=2\r\nName=x].Size=9\r\n", "x].Size=9", std::nullopt, "2"},
    };
    for (const Case& c : cases) {
        const KeyFinder::Found found = finder.Find(c.body);
        EXPECT_EQ(found.Value(0), c.name) << testing::PrintToString(c.body);
        EXPECT_EQ(found.Value(1), c.speed) << testing::PrintToString(c.body);
        EXPECT_EQ(found.Value(2), c.size) << testing::PrintToString(c.body);
    }
}
