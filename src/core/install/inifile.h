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
//     line end.
// The line end is CR LF; a text that holds no CR LF at all is read with LF line ends, so a file
// saved by a Unix editor still gives one value per line.
//
// Short-lived: created on the stack by a reader, filled by Load or SetText, queried, dropped.
#include <filesystem>
#include <string>
#include <string_view>

class CIniFile {
public:
    // Replaces the text with the file's bytes up to its first NUL. False, text unchanged,
    // when the file cannot be read.
    bool Load(const std::filesystem::path& path);
    // Writes the text as it stands. The file is written beside its destination and renamed
    // into place, so a failed save leaves any previous file whole.
    bool Save(const std::filesystem::path& path) const;
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& Text() const { return text_; }

    // The body of a section (starting with the rest of its header line); empty when absent.
    std::string GetSection(std::string_view name) const;
    // The value of `key` in `section`; empty when either is absent or the value is empty.
    std::string GetValue(std::string_view section, std::string_view key) const;
    // Every section name in text order, each followed by "\n".
    std::string GetSectionNames() const;

private:
    std::string_view SectionBody(std::string_view name) const;
    std::string_view LineEnd() const;

    std::string text_;
};
