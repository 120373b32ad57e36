#pragma once
// Builds the text of an INI-style file line by line, every line ended with CR LF as the
// simulator's files are. Sections after the first are preceded by a blank line.
#include <string>
#include <string_view>

class IniText {
public:
    IniText& Section(std::string_view name);
    IniText& Key(std::string_view key, std::string_view value);
    IniText& Line(std::string_view line);
    IniText& Blank();

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};
