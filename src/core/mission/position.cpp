#include "mission/position.h"

#include "text/numbers.h"

namespace {
// Three short decimals between commas, as the editor writes them, are read in one pass: each
// is what AtoF makes of it, as no comma can belong to a number.
bool ParseShortPosition(std::string_view value, Point3& out) {
    const char* p = value.data();
    const char* const end = p + value.size();
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && (p == end || *p++ != ','))
            return false;
        if (!text::ReadShortDecimal(p, end, xyz[i]))
            return false;
    }
    if (p != end)
        return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}
} // namespace

Point3 ParsePosition(std::string_view value) {
    Point3 p;
    if (ParseShortPosition(value, p))
        return p;
    const size_t c1 = value.find(',');
    p.x = text::AtoF(value.substr(0, c1));
    if (c1 == std::string_view::npos)
        return p;
    const size_t c2 = value.find(',', c1 + 1);
    p.y = text::AtoF(value.substr(c1 + 1, c2 == std::string_view::npos ? c2 : c2 - c1 - 1));
    if (c2 != std::string_view::npos)
        p.z = text::AtoF(value.substr(c2 + 1));
    return p;
}

std::string FormatPosition(const Point3& p) {
    std::string out;
    AppendPosition(out, p);
    return out;
}

void AppendPosition(std::string& out, const Point3& p) {
    text::AppendFixed6(out, p.x);
    out += ',';
    text::AppendFixed6(out, p.y);
    out += ',';
    text::AppendFixed6(out, p.z);
}
