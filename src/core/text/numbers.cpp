#include "text/numbers.h"

#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace text {
namespace {

bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

size_t SkipSpace(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    return i;
}

size_t SkipDigits(std::string_view s, size_t i) {
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return i;
}

// Length of the longest prefix of `s` that is a decimal floating-point number
// without sign, or 0 when there is none.
size_t DecimalLength(std::string_view s) {
    size_t i = SkipDigits(s, 0);
    size_t digits = i;
    if (i < s.size() && s[i] == '.') {
        const size_t after = SkipDigits(s, i + 1);
        digits += after - (i + 1);
        i = after;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t end = SkipDigits(s, j);
        if (end > j)
            i = end;
    }
    return i;
}

// Digits with an optional point, as the short path below reads them.
struct DecimalDigits {
    unsigned long long mantissa = 0;
    size_t digits = 0;   // before and after the point
    size_t decimals = 0; // after it
};

// A run of digits from `p`, not past `stop`, taken into `mantissa` as mantissa * 10 + digit
// for each; returns where the run ends. The mantissa is kept in a local: the bytes read could
// otherwise be taken to alias it.
const char* ScanDigits(const char* p, const char* stop, unsigned long long& mantissa) {
    unsigned long long m = mantissa;
    for (; p < stop; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9)
            break;
        m = m * 10 + digit;
    }
    mantissa = m;
    return p;
}

// The digits and point from `p`, not past `stop`; returns where they end.
const char* ScanDecimal(const char* p, const char* stop, DecimalDigits& d) {
    unsigned long long mantissa = 0;
    const char* const digitsStart = p;
    p = ScanDigits(p, stop, mantissa);
    size_t digits = static_cast<size_t>(p - digitsStart);
    size_t decimals = 0;
    if (p < stop && *p == '.') {
        const char* const point = ++p;
        p = ScanDigits(p, stop, mantissa);
        decimals = static_cast<size_t>(p - point);
        digits += decimals;
    }
    d = {mantissa, digits, decimals};
    return p;
}

// At most 19 digits whose value is below 2^53 and at most 22 of them after the point: the
// value is that integer divided by an exact power of ten, which the division rounds once, as
// a full conversion does. False for anything else.
bool ShortValue(const DecimalDigits& d, double& value) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (d.digits == 0 || d.digits > 19 || d.decimals > 22 || d.mantissa > (1ULL << 53))
        return false;
    value = static_cast<double>(d.mantissa) / kPowers[d.decimals];
    return true;
}

// Digits with an optional point from `p` that ShortValue takes: moves `p` past them. False
// when there are more than 20 bytes of them, as past 19 digits the mantissa might not fit.
inline bool ReadShortDigits(const char*& p, const char* end, double& value) {
    const char* const stop = end - p > 20 ? p + 20 : end;
    DecimalDigits d;
    const char* const q = ScanDecimal(p, stop, d);
    if ((q == stop && stop != end) || !ShortValue(d, value))
        return false;
    p = q;
    return true;
}

// Digits with an optional point and no exponent that ShortValue takes; anything else is left
// to the full conversion (returns false).
bool FastDecimal(std::string_view s, double& value) {
    const char* p = s.data();
    const char* const end = p + s.size();
    return ReadShortDigits(p, end, value) && !(p < end && (*p == 'e' || *p == 'E'));
}

#if defined(__SIZEOF_INT128__)
// "00", "01", ... "99".
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two digits of `pair` (below 100) just before `end`; returns where they start.
char* PutPair(char* end, std::uint64_t pair) {
    std::memcpy(end - 2, kDigitPairs.data() + 2 * pair, 2);
    return end - 2;
}

// `value` in decimal just before `end`; returns where it starts.
char* PutDigits(char* end, std::uint64_t value) {
    for (; value >= 100; value /= 100)
        end = PutPair(end, value % 100);
    if (value >= 10)
        return PutPair(end, value);
    *--end = static_cast<char>('0' + value);
    return end;
}

// "%f" of a finite value below 2^40 in magnitude, without the general conversion: the value is
// m / 2^shift exactly, so m * 10^6 / 2^shift is the value in millionths, rounded half to even
// on the exact remainder as the full conversion rounds. False for anything else.
bool AppendFixed6Exact(std::string& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased >= 1023 + 40)
        return false;
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1074; // a subnormal value
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        shift = 1075 - biased; // at least 13 here
    }
    std::uint64_t millionths = 0; // below 2^40 * 10^6 < 2^60
    if (shift < 128) {
        using U128 = unsigned __int128;
        const U128 scaled = static_cast<U128>(mantissa) * 1000000u;
        U128 quotient = scaled >> shift;
        const U128 rest = scaled - (quotient << shift);
        const U128 half = U128{1} << (shift - 1);
        if (rest > half || (rest == half && (quotient & 1) != 0))
            ++quotient;
        millionths = static_cast<std::uint64_t>(quotient);
    } // else below 2^73 / 2^128 millionths: rounds to 0
    char buf[32];
    char* p = buf + sizeof buf;
    std::uint64_t fraction = millionths % 1000000;
    for (int i = 0; i < 3; ++i, fraction /= 100)
        p = PutPair(p, fraction % 100);
    *--p = '.';
    p = PutDigits(p, millionths / 1000000);
    if (bits >> 63) // the sign as "%f" writes it, on -0.0 and on what rounds to 0 too
        *--p = '-';
    out.append(p, buf + sizeof buf);
    return true;
}
#else
bool AppendFixed6Exact(std::string&, double) {
    return false;
}
#endif

} // namespace

int AtoI(std::string_view s) {
    size_t i = SkipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1; // saturate, keep reading digits
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double AtoF(std::string_view s) {
    size_t i = SkipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const std::string_view rest = s.substr(i);
    if (double fast = 0.0; FastDecimal(rest, fast))
        return negative ? -fast : fast;
    const size_t len = DecimalLength(rest);
    if (len == 0)
        return 0.0;
    double value = 0.0;
    const auto res = std::from_chars(rest.data(), rest.data() + len, value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched on range errors; strtod gives
        // HUGE_VAL or 0 - tell the two apart by the exponent's sign.
        const size_t e = rest.substr(0, len).find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < len && rest[e + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

bool ReadShortDecimal(const char*& p, const char* end, double& value) {
    const char* q = p;
    const bool negative = q < end && *q == '-';
    if (negative)
        ++q;
    double magnitude = 0.0;
    if (!ReadShortDigits(q, end, magnitude))
        return false;
    value = negative ? -magnitude : magnitude;
    p = q;
    return true;
}

std::string FormatFixed6(double value) {
    std::string out;
    AppendFixed6(out, value);
    return out;
}

void AppendFixed6(std::string& out, double value) {
    if (AppendFixed6Exact(out, value))
        return;
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    if (res.ec != std::errc())
        out.append("0.000000");
    else
        out.append(buf, res.ptr);
}

std::string FormatSignificant10(double value) {
    if (std::isnan(value))
        value = 0.0;
    else if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 10);
    if (res.ec != std::errc())
        return "0";
    return std::string(buf, res.ptr);
}

std::string FormatInt(long long value) {
    return std::to_string(value);
}

std::string FormatPadded(long long value, int digits) {
    std::string out;
    AppendPadded(out, value, digits);
    return out;
}

// The magnitude is worked with as unsigned so the smallest value does not overflow.
void AppendPadded(std::string& out, long long value, int digits) {
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    const auto length = static_cast<int>(res.ptr - buf);
    if (negative)
        out.push_back('-');
    if (length < digits)
        out.append(static_cast<size_t>(digits - length), '0');
    out.append(buf, res.ptr);
}

} // namespace text
