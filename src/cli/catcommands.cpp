#include "catcommands.h"

#include "install/catfile.h"
#include "text/codepage.h"

#include <iostream>
#include <string_view>

namespace {

const char* const kCatUsage = "usage: cartaval-cli cat list ARCHIVE\n"
                              "       cartaval-cli cat extract ARCHIVE MEMBER FOLDER\n";

// Command-line words are UTF-8; member names are Windows-1252, as the simulator stores them.
bool OpenArchive(CCatFile& cat, const std::string& path) {
    if (cat.Open(path))
        return true;
    std::cerr << "cartaval-cli: cannot open the archive \"" << path << "\"\n";
    return false;
}

// A member name as one safe field of a line: control characters (a tab or a line end would
// forge a field or a line, an escape sequence would reach the terminal), the bytes that
// Windows-1252 leaves undefined and the backslash itself are written as \t, \n, \r, \\ or
// \xHH; the rest is converted to UTF-8.
std::string EscapedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
                   c == 0x9D) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return text::Cp1252ToUtf8(out);
}

int ListCommand(const std::vector<std::string>& args) {
    CCatFile cat;
    if (!OpenArchive(cat, args[0]))
        return 1;
    for (const CatEntry& e : cat.Entries())
        std::cout << EscapedName(e.name) << '\t' << e.offset << '\t' << e.size << '\n';
    return 0;
}

int ExtractCommand(const std::vector<std::string>& args) {
    const std::string& member = args[1];
    const std::string name = text::Utf8ToCp1252(member);
    if (!CCatFile::IsPlainFileName(name)) {
        std::cerr << "cartaval-cli: refusing to extract \"" << member
                  << "\": a member is written under a plain file name (no \\, /, : or ..)\n";
        return 1;
    }
    CCatFile cat;
    if (!OpenArchive(cat, args[0]))
        return 1;
    if (!cat.Exists(name)) {
        std::cerr << "cartaval-cli: no member \"" << member << "\" in \"" << args[0] << "\"\n";
        return 1;
    }
    if (!cat.ExtractToFolder(name, args[2])) {
        std::cerr << "cartaval-cli: cannot write \"" << member << "\" into the folder \"" << args[2]
                  << "\"\n";
        return 1;
    }
    return 0;
}

} // namespace

int CatCommand(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "list")
        return ListCommand({args.begin() + 1, args.end()});
    if (args.size() == 4 && args[0] == "extract")
        return ExtractCommand({args.begin() + 1, args.end()});
    std::cerr << kCatUsage;
    return 2;
}
