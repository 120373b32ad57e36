#pragma once
// The small INI reader of the options file and of the simulator's list files. It keeps one
// whole text and answers each query by searching it again; it builds no tree, knows no
// comments and never writes single keys (callers compose the whole text and Save it).
//
// Rules, as the simulator's own tools read these files:
//   - a section is found by the first occurrence of "[" + name + "]" anywhere in the text,
//     letter case included; its body runs from just after the "]" to the next "[" anywhere
//     (a "[" inside a value ends the section) or to the end of the text;
//   - a key is found without regard to case as the first occurrence of KEY= in the section
//     body trimmed of white space, as a plain substring (a search for "Name" can land on a
//     "DisplayName" line); its value, letters as written and not trimmed, runs to the line end
//     or to the end of the trimmed body;
//   - section names are listed from a header at the very start of the text or right after a
//     line end, each running to the next "]" before the next such header: names never overlap,
//     so listing them costs one pass over the text (a header whose "]" does not come before the
//     next line-start "[" has no name and is not listed).
// The line end is CR LF; a text that holds no CR LF at all is read with LF line ends, so a file
// saved by a Unix editor still gives one value per line.
//
// Short-lived: created on the stack by a reader, filled by Load or SetText, queried, dropped.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CIniFile {
public:
    // A listed section and its body (views into the text: valid until the text changes).
    struct Section {
        std::string_view name;
        std::string_view body;
    };
    // What GetSections may read in all: four times the text plus this many bytes. In a text
    // whose section names are all different every byte belongs to one body at most, so only
    // repeated names can reach it.
    static constexpr size_t kSectionBudgetSlack = size_t{1} << 20;

    // Replaces the text with the file's bytes up to its first NUL. False, text unchanged,
    // when the file cannot be read.
    bool Load(const std::filesystem::path& path);
    // Writes the text as it stands. The file is written beside its destination and renamed
    // into place, so a failed save leaves any previous file whole.
    bool Save(const std::filesystem::path& path) const;
    void SetText(std::string text);
    const std::string& Text() const { return text_; }

    // The body of a section (starting with the rest of its header line); empty when absent.
    std::string GetSection(std::string_view name) const;
    // The value of `key` in `section`; empty when either is absent or the value is empty.
    std::string GetValue(std::string_view section, std::string_view key) const;
    // Every section name in text order, each followed by "\n".
    std::string GetSectionNames() const;
    // Every listed section in text order with its body (as GetSection gives it), all headers
    // looked up in one pass. A name listed again reads the body of its first header again, so
    // the list stops before the bodies read come to 4 x the text + kSectionBudgetSlack.
    std::vector<Section> GetSections() const;
    // GetValue on a body that GetSection or GetSections gave.
    std::string ValueIn(std::string_view body, std::string_view key) const;

private:
    std::vector<std::string_view> ListedNames() const;
    std::string_view SectionBody(std::string_view name) const;
    std::string_view LineEnd() const;

    std::string text_;
    bool crlf_ = false; // whether the text holds a CR LF: its line end, else LF
};
