#pragma once
// Builds .msn fixtures line by line, each line ended with CR LF.
#include <initializer_list>
#include <string>
#include <string_view>

inline std::string Crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}
