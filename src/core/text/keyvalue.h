#pragma once
// Key lookup inside a section body, and the small pieces of text every section writer uses.
//
// A key is found by the first occurrence of its pattern (line-start prefix + upper-case key
// + "=") in the body, letters compared without regard to case; the value is cut from the body
// up to the next CR. A pattern not found, a value without CR after it, or an empty value all
// read as "absent", and the field keeps what it had. A reader that asks for several keys looks
// them all up in one pass with a KeyFinder; FindKeyValue looks up a single one.
#include "text/keyfinder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A section body, or a slice of one, as the readers take it.
struct BodyView {
    std::string_view raw;

    BodyView Slice(size_t begin, size_t end) const { return {raw.substr(begin, end - begin)}; }
};

// A body held as a string, handed to a reader. `raw` must outlive the SectionBody.
class SectionBody {
public:
    explicit SectionBody(std::string_view raw) : raw_(raw) {}
    SectionBody(std::string&&) = delete;
    BodyView View() const { return {raw_}; }

private:
    std::string_view raw_;
};

std::optional<std::string_view> FindKeyValue(const BodyView& body, std::string_view pattern);
std::optional<std::string_view> FindKeyValue(std::string_view body, std::string_view pattern);

// Replaces `field` with the value of `pattern` when one is present.
void ReadKey(const BodyView& body, std::string_view pattern, std::string& field);
// Replaces `field` with the value a KeyFinder found for its pattern number `pattern`.
void ReadKey(const KeyFinder::Found& found, size_t pattern, std::string& field);

// Where "WORD[n]." stands for n = 1, 2, ... with n written with at least `digits` digits
// ("WAYPOINT[07]."), letters compared without regard to case: the first occurrence of the
// first tag, then of each next one after the previous one; the first number not found ends
// the list. `word` is in upper case.
std::vector<size_t> NumberedTags(std::string_view body, std::string_view word, int digits);
// The first tag "WORD[number]." whose "[" is at `from` or after: where its word starts, or npos.
size_t FindNumberedTag(std::string_view body, size_t from, std::string_view word, int number,
                       int digits);

// key + value + CR LF.
void AppendKeyLine(std::string& out, std::string_view key, std::string_view value);

// A record field that is plain text: the key as written, e.g. "MissionMap=".
template <class Record> struct TextField {
    std::string_view key;
    std::string Record::*member;
};

// Pattern for a key as written: prefix + upper-case key (the key ends with "=").
std::string KeyPattern(std::string_view prefix, std::string_view key);

// The patterns of `fields`, appended in their order.
template <class Record, size_t N>
void AddKeyPatterns(std::vector<std::string>& patterns, const TextField<Record> (&fields)[N],
                    std::string_view prefix) {
    for (const auto& f : fields)
        patterns.push_back(KeyPattern(prefix, f.key));
}

// The fields from what a finder found, their patterns numbered from `first` on.
template <class Record, size_t N>
void ReadTextFields(Record& record, const TextField<Record> (&fields)[N],
                    const KeyFinder::Found& found, size_t first) {
    for (size_t i = 0; i < N; ++i)
        ReadKey(found, first + i, record.*(fields[i].member));
}

template <class Record, size_t N>
void ReadTextFields(Record& record, const TextField<Record> (&fields)[N], const BodyView& body,
                    std::string_view prefix) {
    std::vector<std::string> patterns;
    AddKeyPatterns(patterns, fields, prefix);
    ReadTextFields(record, fields, KeyFinder(patterns).Find(body.raw), 0);
}

template <class Record, size_t N>
void AppendTextFields(std::string& out, const Record& record,
                      const TextField<Record> (&fields)[N]) {
    for (const auto& f : fields)
        AppendKeyLine(out, f.key, record.*(f.member));
}
