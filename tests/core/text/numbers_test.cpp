#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <locale>
#include <utility>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

TEST(AtoI, FollowsTheCRules) {
    struct Case {
        const char* in;
        int out;
    } cases[] = {
        {"3", 3},
        {"  -12abc", -12},
        {"+7", 7},
        {"\t\r\n 42", 42},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"12.9", 12},
        {"0x1A", 0},
        {"007", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::AtoI(c.in), c.out) << '"' << c.in << '"';
}

// Out of range as strtod: an underflow gives 0, an overflow HUGE_VAL.
TEST(AtoF, FollowsTheCRulesForDecimalText) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {"12500.5", 12500.5},
        {"  -3.25xyz", -3.25},
        {"1.", 1.0},
        {".5", 0.5},
        {"1e3", 1000.0},
        {"1e", 1.0},
        {"2E-2", 0.02},
        {"abc", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {".", 0.0},
        {"+4", 4.0},
        {"0x10", 0.0},
        {"inf", 0.0},
        {"1,5", 1.0},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0.0},
        {"-1e-400", 0.0},
        {"1.5e+3", 1500.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(text::AtoF(c.in), c.out) << '"' << c.in << '"';
}

TEST(Format, MatchesPrintf) {
    EXPECT_EQ(text::FormatFixed6(12500.5), "12500.500000");
    EXPECT_EQ(text::FormatFixed6(-0.0000004), "-0.000000");
    EXPECT_EQ(text::FormatFixed6(1e20), "100000000000000000000.000000");
    // A position too small to hold reads 0 and is written as such, never as "inf".
    EXPECT_EQ(text::FormatFixed6(text::AtoF("1e-400")), "0.000000");
    // What has no finite text is written as what reads back the same: the largest finite value
    // of its sign for an infinity (AtoF's "1e999"), 0 for a NaN.
    const std::string huge = text::FormatFixed6(text::AtoF("1e999"));
    EXPECT_EQ(huge.substr(0, 6), "179769");
    EXPECT_EQ(text::FormatFixed6(text::AtoF(huge)), huge);
    EXPECT_EQ(text::FormatFixed6(-HUGE_VAL), "-" + huge);
    EXPECT_EQ(text::FormatFixed6(std::nan("")), "0.000000");
    // "%.10g": a float's altitude in feet, whole values without a point, large ones in exponent
    // form, as the C library writes them.
    const std::pair<double, const char*> general[] = {
        {static_cast<float>(2500.0 / 0.3048), "8202.099609"},
        {2500.0, "2500"},
        {-0.5, "-0.5"},
        {1e20, "1e+20"},
        {1234567890123.0, "1.23456789e+12"},
        {0.0001234, "0.0001234"},
        {std::nan(""), "0"}};
    for (const auto& [value, text] : general)
        EXPECT_EQ(text::FormatSignificant10(value), text) << value;
    EXPECT_EQ(text::FormatPadded(1, 3), "001");
    EXPECT_EQ(text::FormatPadded(1000, 3), "1000");
    EXPECT_EQ(text::FormatPadded(7, 2), "07");
    EXPECT_EQ(text::FormatPadded(-5, 3), "-005");
    EXPECT_EQ(text::FormatInt(-1), "-1");
}

// The GUI runs with the user's locale; files must still use a point.
// A French desktop writes "1,5": neither the C locale of the process nor the global C++
// locale may reach the file's numbers. The C++ locale is replaced by one with a decimal
// comma, which needs nothing installed; the C locale is changed only where a French locale
// is installed (it is not on a bare machine).
TEST(Format, IgnoresTheProcessLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return ' '; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const char* set = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(text::FormatFixed6(1234.5), "1234.500000");
    EXPECT_EQ(text::FormatInt(12345), "12345");
    EXPECT_DOUBLE_EQ(text::AtoF("1.5"), 1.5);
    if (set)
        std::setlocale(LC_ALL, "C");
    std::locale::global(previous);
}

// Decimal texts of every length around the limits of the short path (19 digits, 2^53, 22
// decimals), with and without sign, point or exponent, followed now and then by a byte next to
// the digits ("/", ":") or above 0xF9: the same double as strtod, bit for bit. Each text is also
// read as a view between digits that are not its own, which eight-byte reads must not take in.
TEST(AtoF, GivesStrtodsDoubleForRandomDecimals) {
    std::mt19937_64 rng(1968);
    const auto digits = [&rng](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    const std::string after[] = {",5", "/", ":", "\xFA", "\xFF" "7", " ", "e", "."};
    for (int round = 0; round < 200000; ++round) {
        std::string s = rng() % 4 == 0 ? "-" : "";
        s += digits(static_cast<int>(rng() % 21));
        if (rng() % 3)
            s += "." + digits(static_cast<int>(rng() % 25));
        if (rng() % 10 == 0)
            s += "e" + std::to_string(static_cast<int>(rng() % 40) - 20);
        if (rng() % 4 == 0)
            s += after[rng() % std::size(after)];
        const double expected = std::strtod(s.c_str(), nullptr);
        const double got = text::AtoF(s);
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << s;
        const std::string buffer = digits(static_cast<int>(rng() % 9)) + s + digits(8);
        const size_t at = buffer.size() - 8 - s.size();
        const double inView = text::AtoF(std::string_view(buffer).substr(at, s.size()));
        ASSERT_EQ(std::memcmp(&inView, &expected, sizeof got), 0) << buffer << " at " << at;
    }
}
