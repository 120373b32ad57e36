// Runs "cartaval-cli cat ..." as a user would: listing, extraction and clear failures.
#include "catwriter.h"
#include "clirunner.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

CliRun Cat(const TempDir& dir, const std::string& args) {
    return RunCli(dir, "cat " + args);
}

} // namespace

TEST(CatCli, ListsTheDirectoryAndExtractsAMember) {
    TempDir dir;
    const fs::path archive = dir.Path() / "MissionData.cat";
    CatWriter().Add("Nations.ini", "[Nation001]\r\n").Add("Caf\xE9.lst", "x").WriteTo(archive);

    const CliRun list = Cat(dir, "list " + Q(archive));
    EXPECT_EQ(list.exitCode, 0) << list.err;
    // Offsets follow the 28-byte header and the two directory entries.
    EXPECT_EQ(list.out, "Nations.ini\t65\t13\n"
                        "Caf\xC3\xA9.lst\t78\t1\n");

    fs::create_directory(dir.Path() / "out");
    const CliRun extract =
        Cat(dir, "extract " + Q(archive) + " NATIONS.INI " + Q(dir.Path() / "out"));
    EXPECT_EQ(extract.exitCode, 0) << extract.err;
    EXPECT_EQ(Slurp(dir.Path() / "out" / "NATIONS.INI"), "[Nation001]\r\n");
    // A UTF-8 member name on the command line finds the Windows-1252 name.
    EXPECT_EQ(
        Cat(dir, "extract " + Q(archive) + " caf\xC3\xA9.lst " + Q(dir.Path() / "out")).exitCode,
        0);
    EXPECT_EQ(Slurp(dir.Path() / "out" / "caf\xC3\xA9.lst"), "x");
}

TEST(CatCli, FailuresSayWhatWentWrong) {
    TempDir dir;
    const fs::path archive = dir.Path() / "a.cat";
    CatWriter().Add("../up.txt", "x").Add("..", "x").Add("good.txt", "g").WriteTo(archive);
    fs::create_directory(dir.Path() / "out");
    const std::string out = Q(dir.Path() / "out");
    struct Case {
        std::string args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"list " + Q(dir.Path() / "none.cat"), 1, "cannot open the archive"},
        {"extract " + Q(dir.Path() / "none.cat") + " good.txt " + out, 1,
         "cannot open the archive"},
        {"extract " + Q(archive) + " missing.txt " + out, 1, "no member \"missing.txt\""},
        {"extract " + Q(archive) + " ../up.txt " + out, 1, "refusing to extract \"../up.txt\""},
        // Refused by name, not left to fail on the folder ".." names.
        {"extract " + Q(archive) + " .. " + out, 1, "refusing to extract \"..\""},
        {"extract " + Q(archive) + " good.txt " + Q(dir.Path() / "no" / "folder"), 1,
         "cannot write"},
        {"extract " + Q(archive) + " good.txt", 2,
         "cartaval-cli cat extract ARCHIVE MEMBER FOLDER"},
        {"", 2, "usage: cartaval-cli cat list"},
    };
    for (const Case& c : cases) {
        const CliRun r = Cat(dir, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "up.txt"));
    EXPECT_FALSE(fs::exists(dir.Path() / "no"));
}

// Names come from the archive: a tab, a line end or an escape sequence in one must neither
// forge a field or a line of the listing nor reach the terminal.
TEST(CatCli, ListEscapesControlCharactersInNames) {
    TempDir dir;
    const fs::path archive = dir.Path() / "forged.cat";
    CatWriter()
        .Add("a\tb", "1")
        .Add("fake\t0\t0\nline", "2")
        .Add("\x1B[31mred\r", "3")
        .Add("back\\slash\x81\x7F", "4")
        .WriteTo(archive);
    const CliRun list = Cat(dir, "list " + Q(archive));
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "a\\tb\t101\t1\n"
                        "fake\\t0\\t0\\nline\t102\t1\n"
                        "\\x1B[31mred\\r\t103\t1\n"
                        "back\\\\slash\\x81\\x7F\t104\t1\n");
    EXPECT_NE(RunCli(dir, "--help").out.find("\\xHH"), std::string::npos);
}
