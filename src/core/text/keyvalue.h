#pragma once
// Key lookup inside a section body, and the small pieces of text every section writer uses.
//
// A key is found by the first occurrence of its pattern (line-start prefix + upper-case key
// + "=") in an upper-case copy of the body; the value is cut from the body itself, up to the
// next CR. A pattern not found, a value without CR after it, or an empty value all read as
// "absent", and the field keeps what it had.
#include <optional>
#include <string>
#include <string_view>

// A body (or a slice of one) together with its upper-case copy, same length, same positions.
struct BodyView {
    std::string_view raw;
    std::string_view upper;

    BodyView Slice(size_t begin, size_t end) const {
        return {raw.substr(begin, end - begin), upper.substr(begin, end - begin)};
    }
};

// Owns the upper-case copy of a body so that it is made once, not once per key.
class SectionBody {
public:
    // `raw` must outlive the SectionBody.
    explicit SectionBody(std::string_view raw);
    SectionBody(std::string&&) = delete;
    BodyView View() const { return {raw_, upper_}; }

private:
    std::string_view raw_;
    std::string upper_;
};

std::optional<std::string_view> FindKeyValue(const BodyView& body, std::string_view pattern);
// Convenience form that makes its own upper-case copy.
std::optional<std::string_view> FindKeyValue(std::string_view body, std::string_view pattern);

// Replaces `field` with the value of `pattern` when one is present.
void ReadKey(const BodyView& body, std::string_view pattern, std::string& field);

// key + value + CR LF.
void AppendKeyLine(std::string& out, std::string_view key, std::string_view value);

// A record field that is plain text: the key as written, e.g. "MissionMap=".
template <class Record> struct TextField {
    std::string_view key;
    std::string Record::*member;
};

// Pattern for a key as written: prefix + upper-case key (the key ends with "=").
std::string KeyPattern(std::string_view prefix, std::string_view key);

template <class Record, size_t N>
void ReadTextFields(Record& record, const TextField<Record> (&fields)[N], const BodyView& body,
                    std::string_view prefix) {
    for (const auto& f : fields)
        ReadKey(body, KeyPattern(prefix, f.key), record.*(f.member));
}

template <class Record, size_t N>
void AppendTextFields(std::string& out, const Record& record,
                      const TextField<Record> (&fields)[N]) {
    for (const auto& f : fields)
        AppendKeyLine(out, f.key, record.*(f.member));
}
