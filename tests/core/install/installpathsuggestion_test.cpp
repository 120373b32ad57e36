/*
 * Tests how the Windows install folder recorded in a Wine prefix's system.reg becomes a native
 * path. FindStringValue scans registry text for a string value under the first of several key
 * paths, tried in list order, that holds it. MapWindowsPath turns a drive path into a folder
 * inside the prefix. Read goes from the prefix's system.reg to that native path, taking the prefix
 * from WINEPREFIX, or from HOME when that variable is unset. Paths returned end in the native
 * separator, and each failing case here gives an empty string.
 */
#include "install/installpathsuggestion.h"
#include "scopedenv.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A system.reg as Wine writes it (LF line ends, keys relative to HKEY_LOCAL_MACHINE).
std::string SystemReg(std::string_view keyLine, std::string_view valueLines) {
    // The decoy key before holds the same value name, and the "Sub" key after is a child of the
    // searched key, so a match must be on the whole key path, not on the value name or a key
    // prefix.
    std::string reg = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                      "#arch=win64\n\n"
                      "[Software\\\\Other\\\\Game] 1700000000\n#time=1d9a\n"
                      "\"Install Path\"=\"C:\\\\Wrong\"\n\n";
    reg += keyLine;
    // The number after the key line and the "#time" line copy what Wine writes after each key;
    // they must neither end the key nor hide its values.
    reg += " 1700000001\n#time=1d9b\n";
    reg += valueLines;
    reg += "\n[Software\\\\Pellmark Games\\\\Axwing Raiders\\\\Sub] 1700000002\n"
           "\"Install Path\"=\"C:\\\\Sub\"\n";
    return reg;
}

// The key line as it appears in the file, with each backslash doubled; FindStringValue is given
// the same path with single backslashes.
constexpr std::string_view kKey = "[Software\\\\Pellmark Games\\\\Axwing Raiders]";

std::string Native(const fs::path& p) {
    // MapWindowsPath and Read return folders ending in the native separator, so expectations
    // append one.
    return p.string() + static_cast<char>(fs::path::preferred_separator);
}

} // namespace

TEST(InstallPathSuggestion, ReadsOnlyStringValuesOfTheSimulatorKey) {
    struct Case {
        std::string keyLine;
        std::string values;
        std::string expected; // the Windows path found
    } cases[] = {
        {std::string(kKey), "\"Install Path\"=\"C:\\\\Games\\\\AXW1\"\n", "C:\\Games\\AXW1"},
        // Key and value names ignore case; other values around do not matter.
        {"[SOFTWARE\\\\pellmark games\\\\AXWING RAIDERS]",
         "\"Version\"=dword:00000002\n\"install path\"=\"C:\\\\G\"\n", "C:\\G"},
        {std::string(kKey), "\"Install Path\"=str(2):\"C:\\\\Expand\"\n", "C:\\Expand"},
        // The 32-bit view of a 64-bit prefix.
        {"[Software\\\\Wow6432Node\\\\Pellmark Games\\\\Axwing Raiders]",
         "\"Install Path\"=\"D:\\\\X\"\n", "D:\\X"},
        // Escapes: quote, hexadecimal (UTF-16) and a surrogate pair.
        {std::string(kKey), "\"Install Path\"=\"C:\\\\Arm\\x00e9e \\\"1\\\" \\xd83d\\xde00\"\n",
         "C:\\Armée \"1\" \xF0\x9F\x98\x80"},
        // Not strings, or strings Wine keeps in hex because they lack their NUL: refused.
        {std::string(kKey), "\"Install Path\"=dword:00000001\n", ""},
        {std::string(kKey), "\"Install Path\"=hex(1):43,00,3a,00\n", ""},
        {std::string(kKey), "\"Install Path\"=str(7):\"C:\\\\A\\0\"\n", ""},
        {std::string(kKey), "\"Install Path\"=\"C:\\\\Unterminated\n", ""},
        {std::string(kKey), "\"Other Path\"=\"C:\\\\A\"\n@=\"C:\\\\B\"\n", ""},
        {"[Software\\\\Pellmark Games]", "\"Install Path\"=\"C:\\\\Parent\"\n", ""},
    };
    const std::string software = "Software\\Pellmark Games\\Axwing Raiders";
    const std::string wow = "Software\\Wow6432Node\\Pellmark Games\\Axwing Raiders";
    for (const Case& c : cases) {
        const std::string reg = SystemReg(c.keyLine, c.values);
        EXPECT_EQ(InstallPathSuggestion::FindStringValue(reg, {software, wow}, "Install Path"),
                  c.expected)
            << c.keyLine << " " << c.values;
    }
}

TEST(InstallPathSuggestion, NativeViewComesBeforeThe32BitView) {
    // The 32-bit view comes first in the text and lines end in CR LF, yet the native key wins: the
    // order of the key list decides, not the order in the file.
    const std::string reg = "[Software\\\\Wow6432Node\\\\Pellmark Games\\\\Axwing Raiders] 1\r\n"
                            "\"Install Path\"=\"C:\\\\Wow\"\r\n\r\n"
                            "[Software\\\\Pellmark Games\\\\Axwing Raiders] 2\r\n"
                            "\"Install Path\"=\"C:\\\\Native\"\r\n";
    EXPECT_EQ(InstallPathSuggestion::FindStringValue(
                  reg,
                  {"Software\\Pellmark Games\\Axwing Raiders",
                   "Software\\Wow6432Node\\Pellmark Games\\Axwing Raiders"},
                  "Install Path"),
              "C:\\Native");
}

TEST(InstallPathSuggestion, MapsDrivesIntoThePrefix) {
    TempDir prefix;
    // Only D: gets a link in dosdevices; C: still maps to drive_c, and D: follows its link, which
    // is why its expectation goes through canonical.
    fs::create_directories(prefix.Path() / "dosdevices");
    fs::create_directories(prefix.Path() / "cdrom");
    fs::create_directory_symlink(prefix.Path() / "cdrom", prefix.Path() / "dosdevices" / "d:");
    const fs::path c = prefix.Path() / "drive_c";
    struct Case {
        const char* windows;
        std::string expected;
    } cases[] = {
        {"C:\\Games\\AXW1", Native(c / "Games" / "AXW1")},
        {"c:\\Games\\AXW1\\", Native(c / "Games" / "AXW1")},
        {"C:/Games//AXW1", Native(c / "Games" / "AXW1")},
        {"C:\\", Native(c)},
        {"D:\\Setup", Native(fs::canonical(prefix.Path() / "cdrom") / "Setup")},
        {"E:\\Unmapped", ""},
        {"\\\\server\\share", ""},
        {"Games\\AXW1", ""},
        {"C:Games", ""},
        {"", ""},
    };
    // Forward or doubled separators and a trailing one all give the same folder. Paths with no
    // drive letter, a drive-relative path, a UNC path, an empty path and an unmapped drive all
    // give an empty string.
    for (const Case& cs : cases)
        EXPECT_EQ(InstallPathSuggestion::MapWindowsPath(prefix.Path(), cs.windows), cs.expected)
            << cs.windows;
}

TEST(InstallPathSuggestion, ReadsTheSystemRegistryOfTheWinePrefix) {
    TempDir prefix;
    ScopedEnv wine("WINEPREFIX", prefix.Path().c_str());
    // WINEPREFIX points at an empty folder, so there is no system.reg and Read gives an empty
    // string.
    EXPECT_EQ(InstallPathSuggestion::Read(), "") << "no system.reg";
    prefix.Write("system.reg", SystemReg(kKey, "\"Install Path\"=\"C:\\\\Games\\\\AXW1\"\n"));
    EXPECT_EQ(InstallPathSuggestion::Read(), Native(prefix.Path() / "drive_c" / "Games" / "AXW1"));

    // Model paths are Windows-1252; a name the code page cannot hold keeps its UTF-8 bytes.
    prefix.Write("system.reg", SystemReg(kKey, "\"Install Path\"=\"C:\\\\Arm\\x00e9e\"\n"));
    // The character written as a UTF-16 escape ends up as the single Windows-1252 byte \xE9 in the
    // native name, not as its UTF-8 bytes.
    EXPECT_EQ(InstallPathSuggestion::Read(), Native(prefix.Path() / "drive_c" /
                                                    "Arm\xE9"
                                                    "e"));
    prefix.Write("system.reg", SystemReg(kKey, "\"Install Path\"=\"C:\\\\\\x65e5\"\n"));
    EXPECT_EQ(InstallPathSuggestion::Read(), Native(prefix.Path() / "drive_c" / "\xE6\x97\xA5"));
}

TEST(InstallPathSuggestion, DefaultPrefixIsWineInHome) {
    TempDir home;
    // With WINEPREFIX unset, the prefix is .wine under HOME, and Read uses it.
    ScopedEnv noPrefix("WINEPREFIX", nullptr);
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    EXPECT_EQ(InstallPathSuggestion::DefaultWinePrefix(), home.Path() / ".wine");
    home.Write(".wine/system.reg", SystemReg(kKey, "\"Install Path\"=\"C:\\\\AXW1\"\n"));
    EXPECT_EQ(InstallPathSuggestion::Read(), Native(home.Path() / ".wine" / "drive_c" / "AXW1"));
}
