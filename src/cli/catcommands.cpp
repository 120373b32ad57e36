#include "catcommands.h"

#include "install/catfile.h"
#include "text/codepage.h"

#include <iostream>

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

int ListCommand(const std::vector<std::string>& args) {
    CCatFile cat;
    if (!OpenArchive(cat, args[0]))
        return 1;
    for (const CatEntry& e : cat.Entries())
        std::cout << text::Cp1252ToUtf8(e.name) << '\t' << e.offset << '\t' << e.size << '\n';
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
