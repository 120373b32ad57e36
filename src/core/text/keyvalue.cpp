#include "text/keyvalue.h"

#include "text/bytes.h"
#include "text/numbers.h"

SectionBody::SectionBody(std::string_view raw) : raw_(raw), upper_(text::ToUpper(raw)) {}

std::optional<std::string_view> FindKeyValue(const BodyView& body, std::string_view pattern) {
    const size_t at = body.upper.find(pattern);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t begin = at + pattern.size();
    const size_t cr = body.raw.find('\r', begin);
    if (cr == std::string_view::npos || cr == begin)
        return std::nullopt;
    return body.raw.substr(begin, cr - begin);
}

std::optional<std::string_view> FindKeyValue(std::string_view body, std::string_view pattern) {
    const SectionBody owned(body);
    return FindKeyValue(owned.View(), pattern);
}

void ReadKey(const BodyView& body, std::string_view pattern, std::string& field) {
    if (const auto value = FindKeyValue(body, pattern))
        field.assign(*value);
}

void AppendKeyLine(std::string& out, std::string_view key, std::string_view value) {
    out.append(key);
    out.append(value);
    out.append("\r\n");
}

std::string KeyPattern(std::string_view prefix, std::string_view key) {
    std::string pattern(prefix);
    pattern += text::ToUpper(key);
    return pattern;
}
