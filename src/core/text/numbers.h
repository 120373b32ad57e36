#pragma once
// Number conversions with the C library's rules, independent of the process locale
// (the GUI sets a French locale, and the files always use "." and no grouping).
#include <string>
#include <string_view>

namespace text {

// As atoi: leading white space skipped, optional sign, digits up to the first other
// character; no digits gives 0. Values beyond the int range saturate.
int AtoI(std::string_view s);

// As atof on decimal text: leading white space skipped, optional sign, digits with an
// optional point, an optional exponent; conversion stops at the first character that
// cannot continue the number; no number gives 0. Hexadecimal, "inf" and "nan" forms
// are not numbers here.
double AtoF(std::string_view s);
// "[-]digits[.digits]" without exponent from `p` (before `end`), read as AtoF reads such a
// number when nothing but a byte that is neither a digit nor "." nor "e" follows it: moves `p`
// past it and returns true, or returns false for any number AtoF must read the long way (more
// than 19 digits, more than 22 decimals, beyond 2^53) and for no digits at all.
bool ReadShortDecimal(const char*& p, const char* end, double& value);

// "%f": fixed notation, six decimals. Never "inf" or "nan", which AtoF does not read: an
// infinity (what AtoF makes of "1e999") is written as the largest finite value of its sign,
// which reads back as itself, and a NaN as 0.
std::string FormatFixed6(double value);
// "%.10g": ten significant digits, trailing zeros dropped ("8202.099609", "2500", "1e+20").
// Non-finite values are written as FormatFixed6 writes them.
std::string FormatSignificant10(double value);
// "%i" / "%d".
std::string FormatInt(long long value);
// "%.Nd": at least `digits` digits, zero-padded, sign in front.
std::string FormatPadded(long long value, int digits);

// The same texts appended to `out`, for writers that build a whole file in one buffer.
void AppendFixed6(std::string& out, double value);
void AppendPadded(std::string& out, long long value, int digits);

} // namespace text
