/*
 * Checks text::MultiPatternFinder against a plain search. For each pattern, in the order given,
 * FirstOccurrences must give the position std::string_view::find gives, or npos, whether the
 * patterns repeat, are empty, are very long or overlap one another.
 */
#include "text/multipatternfinder.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// One find per pattern, so duplicate patterns give equal entries and the empty pattern gives 0, as
// find does for an empty needle.
std::vector<size_t> Naive(const std::vector<std::string>& patterns, std::string_view text) {
    std::vector<size_t> out;
    for (const auto& p : patterns)
        out.push_back(text.find(p));
    return out;
}
} // namespace

TEST(MultiPatternFinder, GivesTheFirstOccurrenceOfEachPattern) {
    const std::vector<std::string> patterns = {
        "[Weather]", "[AircraftMission001]", "[AircraftMission001]", "[Missing]", "ther]", ""};
    // The first "[Weather]" lies inside a value at 2, and "ther]" lies inside it at 6, so a match
    // counts wherever it stands, not only at a line start.
    const std::string text = "x=[Weather] in a value\r\n[AircraftMission001]\r\n\r\n[Weather]\r\n";
    EXPECT_EQ(text::MultiPatternFinder(patterns).FirstOccurrences(text), Naive(patterns, text));
}

// Patterns too long for the automaton are searched on their own, with the same answers.
TEST(MultiPatternFinder, LongPatternsGiveTheSameAnswers) {
    const std::string longName = "[AircraftMission" + std::string(3000, '7') + "]";
    const std::string text = "[Weather]\r\n" + longName + "\r\n[Weather]\r\n" + longName;
    const std::vector<std::string> patterns = {longName, "[Weather]", longName, longName + "x",
                                               std::string(300, '7')};
    const auto found = text::MultiPatternFinder(patterns).FirstOccurrences(text);
    EXPECT_EQ(found, Naive(patterns, text));
    // "[Weather]\r\n" takes 11 bytes, so the long name's first occurrence begins right after it.
    EXPECT_EQ(found[0], 11u);
}

// Overlapping and nested patterns over a small alphabet, compared with a plain search.
TEST(MultiPatternFinder, AgreesWithPlainSearchOnRandomTexts) {
    std::mt19937 rng(1234);
    const std::string alphabet = "[]ab\r\n";
    auto randomString = [&](size_t maxLen) {
        std::string s(1 + rng() % maxLen, ' ');
        for (char& c : s)
            c = alphabet[rng() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> patterns;
        for (int i = 0; i < 8; ++i)
            patterns.push_back(randomString(5));
        const std::string text = randomString(400);
        ASSERT_EQ(text::MultiPatternFinder(patterns).FirstOccurrences(text), Naive(patterns, text))
            << "round " << round;
    }
}
