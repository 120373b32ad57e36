// "%f" as written into mission files, compared with the standard library's exact conversion
// on many doubles: random bit patterns, halfway cases at the sixth decimal, integers, signs,
// the tiny and the large.
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Reference(double v) {
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    return std::string(buf, res.ptr);
}

// Counts the mismatches and shows the first few.
void ExpectSameAsReference(const std::vector<double>& values, const char* what) {
    int shown = 0;
    size_t wrong = 0;
    for (double v : values) {
        const std::string expected = Reference(v);
        const std::string got = text::FormatFixed6(v);
        if (got != expected) {
            ++wrong;
            if (shown++ < 5)
                ADD_FAILURE() << what << ": " << std::hexfloat << v << " gives " << got
                              << ", expected " << expected;
        }
    }
    EXPECT_EQ(wrong, 0u) << what << " (" << values.size() << " values)";
}

double FromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

} // namespace

TEST(FormatFixed6, MatchesTheExactConversion) {
    std::mt19937_64 rng(2006);
    std::vector<double> randomBits, halfway, integers, signs, extremes;
    // Any bit pattern whose value is finite: most are huge or tiny, so the exponent is also
    // drawn from the usual range of positions (below 2^45) half of the time.
    for (int i = 0; i < 60000; ++i) {
        std::uint64_t bits = rng();
        if (i % 2 == 0)
            bits = (bits & 0x800FFFFFFFFFFFFFull) | (std::uint64_t{990 + rng() % 80} << 52);
        const double v = FromBits(bits);
        if (std::isfinite(v))
            randomBits.push_back(v);
    }
    // Odd multiples of 2^-7 lie exactly halfway between two millionths; the decimal texts
    // with a 5 in the seventh place lie next to halfway.
    for (int i = 0; i < 30000; ++i) {
        const auto k = static_cast<double>(rng() % (std::uint64_t{1} << 40));
        const double tie = (2 * k + 1) / 128.0;
        halfway.push_back(tie);
        halfway.push_back(std::nextafter(tie, 0.0));
        halfway.push_back(std::nextafter(tie, 1e300));
        const double decimal = (static_cast<double>(rng() % 2000000000) * 10 + 5) / 1e7;
        halfway.push_back(decimal);
        halfway.push_back(-decimal);
    }
    for (std::int64_t n : {0LL, 1LL, 9LL, 10LL, 999999LL, 1000000LL, 4503599627370495LL})
        integers.push_back(static_cast<double>(n));
    for (int i = 0; i < 20000; ++i)
        integers.push_back(static_cast<double>(static_cast<std::int64_t>(rng() >> (rng() % 64))));
    // Negative values that round to zero keep their sign.
    for (double v : {-0.0, -1e-300, -4e-7, -5e-7, -5.000001e-7, -6e-7, -0.0000004999999})
        signs.push_back(v);
    for (int i = 0; i < 20000; ++i)
        signs.push_back(
            -std::ldexp(static_cast<double>(rng() % 1000000), -static_cast<int>(rng() % 60)));
    const double limit = std::ldexp(1.0, 40);
    for (double v : {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::max(), std::nextafter(limit, 0.0), limit,
                     std::nextafter(limit, 1e300), 1e12, 999999999999.9999995, 1e15, 1e22, 1e300})
        for (double s : {1.0, -1.0})
            extremes.push_back(s * v);
    ExpectSameAsReference(randomBits, "random bit patterns");
    ExpectSameAsReference(halfway, "halfway");
    ExpectSameAsReference(integers, "integers");
    ExpectSameAsReference(signs, "negative");
    ExpectSameAsReference(extremes, "tiny and large");
}

// What the format cannot write is written as a number that reads back.
TEST(FormatFixed6, WritesNoInfinityOrNan) {
    EXPECT_EQ(text::FormatFixed6(std::numeric_limits<double>::quiet_NaN()), "0.000000");
    EXPECT_EQ(text::FormatFixed6(-std::numeric_limits<double>::infinity()),
              Reference(-std::numeric_limits<double>::max()));
}
