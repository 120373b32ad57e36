/*
 * Percent-encodes bytes for a form body and appends fields to one string, joined by "&" in the
 * order they are added.
 */
#include "net/urlencodedform.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string UrlEncode(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
            continue;
        }
        // Any other byte becomes "%" and the hex digits of its high and low four bits: a space
        // 0x20 gives "%20" and 0xE9 gives "%E9", hence the reserve of three bytes per input byte.
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

void UrlEncodedForm::Separate() {
    if (!body_.empty())
        body_ += '&';
}

UrlEncodedForm& UrlEncodedForm::Add(std::string_view name, std::string_view value) {
    Separate();
    body_ += UrlEncode(name);
    body_ += '=';
    body_ += UrlEncode(value);
    return *this;
}

UrlEncodedForm& UrlEncodedForm::AddFlag(std::string_view name) {
    Separate();
    body_ += UrlEncode(name);
    return *this;
}
