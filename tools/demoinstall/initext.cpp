/*
 * Appends sections, key=value pairs and raw lines to one growing string; every call returns the
 * builder, so calls can be chained.
 */
#include "initext.h"

IniText& IniText::Section(std::string_view name) {
    // The separator is added only when text precedes it, so a file never starts with an empty
    // line.
    if (!text_.empty())
        text_ += "\r\n";
    text_ += '[';
    text_ += name;
    text_ += "]\r\n";
    return *this;
}

IniText& IniText::Key(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += '=';
    text_ += value;
    text_ += "\r\n";
    return *this;
}

IniText& IniText::Line(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
    return *this;
}

IniText& IniText::Blank() {
    text_ += "\r\n";
    return *this;
}
