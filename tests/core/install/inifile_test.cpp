// INI texts: sections by exact name, keys without regard to case as plain substrings, first
// occurrences, values as written, section names; loading and saving.
#include "install/inifile.h"
#include "catwriter.h"
#include "msntext.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

CIniFile Ini(std::string text) {
    CIniFile ini;
    ini.SetText(std::move(text));
    return ini;
}

} // namespace

TEST(IniFile, FindsValuesByTheRulesOfTheSimulatorsFiles) {
    const CIniFile ini =
        Ini(IniSection("GeneralOptions", {"language=Fran\xE7"
                                          "ais",
                                          "AXW1InstallPath=  C:\\AXW1\\  ",
                                          "UpdateAtStartUp=", "Menu=a[b]", "AfterBracket=lost"}) +
            IniSection("NATION001", {"DisplayName=Royaume-Uni", "Name=UK"}) +
            IniSection("Nation001", {"Name=France"}) + IniSection("Twice", {"Key=first"}) +
            IniSection("Twice", {"Key=second", "Other=only in the second"}) +
            "[Last]\r\n\r\nKey=end of file  \r\n  \r\n");
    struct Case {
        const char* section;
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        // Keys ignore case; values keep theirs, spaces included.
        {"GeneralOptions", "Language",
         "Fran\xE7"
         "ais"},
        {"GeneralOptions", "LANGUAGE",
         "Fran\xE7"
         "ais"},
        {"GeneralOptions", "axw1installpath", "  C:\\AXW1\\  "},
        {"GeneralOptions", "UpdateAtStartUp", ""},
        {"GeneralOptions", "Missing", ""},
        // A "[" inside a value ends the section.
        {"GeneralOptions", "Menu", "a"},
        {"GeneralOptions", "AfterBracket", ""},
        // Section names keep their case: NATION001 and Nation001 are two sections.
        {"NATION001", "DisplayName", "Royaume-Uni"},
        {"Nation001", "Name", "France"},
        {"nation001", "Name", ""},
        // "Name=" is found inside the earlier "DisplayName=" line.
        {"NATION001", "Name", "Royaume-Uni"},
        // Only the first of two sections of the same name is read.
        {"Twice", "Key", "first"},
        {"Twice", "Other", ""},
        // The last value of a body trimmed of its trailing white space runs to its end.
        {"Last", "Key", "end of file"},
        {"Absent", "Key", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.GetValue(c.section, c.key), c.value) << c.section << "/" << c.key;

    // The last line of a text without a final line end.
    EXPECT_EQ(Ini("[S]\r\nA=1\r\nB=two").GetValue("S", "B"), "two");
    // A body of white space only has no values, not even for an empty key.
    EXPECT_EQ(Ini("[S]\r\n \t\r\n[T]\r\n").GetValue("S", ""), "");
}

TEST(IniFile, SectionBodyRunsFromTheHeaderToTheNextBracket) {
    const CIniFile ini = Ini("x=1 [A]\r\nk=v\r\nw=[z]\r\n[B]\r\nb=2");
    // The header need not start a line; the body keeps the header line's CR LF.
    EXPECT_EQ(ini.GetSection("A"), "\r\nk=v\r\nw=");
    EXPECT_EQ(ini.GetSection("B"), "\r\nb=2");
    EXPECT_EQ(ini.GetSection("b"), "");
    EXPECT_EQ(ini.GetSection("C"), "");
}

TEST(IniFile, SectionNamesStartTheTextOrFollowALineEnd) {
    EXPECT_EQ(Ini(IniSection("First", {"a=1"}) + IniSection("Second", {}) + "[]\r\n" +
                  IniSection("Third", {"b=[x]"}))
                  .GetSectionNames(),
              "First\nSecond\nThird\n");
    // A header that neither starts the text nor follows CR LF is not listed (here, after a lone
    // LF in a CR LF text, and one in the middle of a line).
    EXPECT_EQ(Ini("junk\n[Hidden]\r\nk=v\r\n[Shown]\r\nx [Inline]\r\n").GetSectionNames(),
              "Shown\n");
    EXPECT_EQ(Ini("no sections\r\n").GetSectionNames(), "");
    EXPECT_EQ(Ini("").GetSectionNames(), "");
    EXPECT_EQ(Ini("[Unclosed\r\n").GetSectionNames(), "");
}

TEST(IniFile, TextWithoutCrLfIsReadWithLfLineEnds) {
    const CIniFile ini = Ini("[A]\nk=v\nw=2\n[B]\nb=3\n");
    EXPECT_EQ(ini.GetValue("A", "k"), "v");
    EXPECT_EQ(ini.GetValue("A", "w"), "2");
    EXPECT_EQ(ini.GetSectionNames(), "A\nB\n");
    // One CR LF anywhere makes CR LF the line end of the whole text.
    EXPECT_EQ(Ini("[A]\nk=v\nw=2\r\n").GetValue("A", "k"), "v\nw=2");
}

TEST(IniFile, LoadStopsAtNulAndSaveWritesTheTextAsItStands) {
    TempDir dir;
    const fs::path file =
        dir.Write("list.ini", std::string("[S]\r\nk=v\r\n") + '\0' + "[T]\r\nt=1\r\n");
    CIniFile ini;
    ASSERT_TRUE(ini.Load(file));
    EXPECT_EQ(ini.Text(), "[S]\r\nk=v\r\n");
    EXPECT_EQ(ini.GetSectionNames(), "S\n");

    // A failed load keeps the text.
    EXPECT_FALSE(ini.Load(dir.Path() / "missing.ini"));
    EXPECT_FALSE(ini.Load(dir.Path()));
    EXPECT_EQ(ini.Text(), "[S]\r\nk=v\r\n");

    const std::string text = Crlf({"[GeneralOptions]", "language=", "", "[MeasureUnits]"});
    ini.SetText(text);
    const fs::path saved = dir.Path() / "options.ini";
    dir.Write("options.ini", std::string(200, 'o'));
    ASSERT_TRUE(ini.Save(saved));
    std::ifstream in(saved, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), text);
    EXPECT_FALSE(ini.Save(dir.Path() / "no" / "folder" / "options.ini"));
    EXPECT_FALSE(fs::exists(dir.Path() / "no"));
}
