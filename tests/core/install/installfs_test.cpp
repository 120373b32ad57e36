// Installation paths as Windows resolves them: any letter case, "\" or "/", doubled
// separators, accented names in Windows-1252, and a clear "not found".
#include "install/installfs.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An installation as Wine leaves it: folders in mixed case, an accented folder in UTF-8.
class InstallFsTest : public ::testing::Test {
protected:
    InstallFsTest() {
        dir.Write("Install/TERRAIN/Normandie/Normandie.INI", "terrain");
        dir.Write("Install/Flight/Nations.INI", "nations");
        dir.Write("Install/Objects/Aircraft/F-8/F-8.ini", "f8");
        dir.Write("Install/Objects/Aircraft/alpha/alpha.ini", "a");
        dir.Write("Install/Objects/Aircraft/Bravo/readme.txt", "b");
        dir.Write("Install/Objects/Aircraft/notes.txt", "not a folder");
        dir.Write(fs::path(u8"Install/Objects/Aircraft/Étendard/data.ini"), "etendard");
    }
    std::string Root() const { return (dir.Path() / "Install").string(); }
    static std::string Contents(const std::optional<fs::path>& file) {
        if (!file)
            return "<none>";
        io::ReadResult read = io::ReadWholeFile(*file);
        return read.ok ? read.bytes : "<unreadable>";
    }

    TempDir dir;
};

} // namespace

TEST_F(InstallFsTest, FindsFilesWhateverTheCaseAndSeparators) {
    struct Case {
        std::string installPath;
        const char* relative;
        const char* contents;
    };
    const std::string root = Root();
    const std::string upperLast = root.substr(0, root.size() - 7) + "INSTALL";
    const Case cases[] = {
        {root, "TERRAIN/Normandie/Normandie.INI", "terrain"},
        {root, "terrain\\normandie\\normandie.ini", "terrain"},
        {root + "\\", "\\Terrain\\NORMANDIE/Normandie.ini", "terrain"},
        {root + "/", "//TERRAIN\\\\Normandie//NORMANDIE.INI", "terrain"},
        {root, "./Terrain/./Normandie/../normandie/Normandie.INI", "terrain"},
        {root, "Flight\\Nations.ini", "nations"},
        {upperLast + "\\", "FLIGHT\\NATIONS.INI", "nations"},
        // Windows-1252 names reach the UTF-8 name Wine wrote, in either case.
        {root, "Objects/Aircraft/\xC9tendard/data.ini", "etendard"},
        {root, "OBJECTS\\AIRCRAFT\\\xE9TENDARD\\DATA.INI", "etendard"},
        // ...and so do the UTF-8 bytes themselves.
        {root, "Objects/Aircraft/\xC3\x89tendard/data.ini", "etendard"},
    };
    for (const Case& c : cases) {
        const InstallFs fs(c.installPath);
        EXPECT_EQ(Contents(fs.FindFile(c.relative)), c.contents)
            << c.installPath << " + " << c.relative;
        const io::ReadResult read = fs.ReadFile(c.relative);
        EXPECT_TRUE(read.ok) << c.relative;
        EXPECT_EQ(read.bytes, c.contents);
    }
    // Paths the readers joined themselves resolve the same way.
    const InstallFs fs(root + "\\");
    EXPECT_EQ(Contents(fs.FindFilePath(root + "\\\\TERRAIN\\normandie/NORMANDIE.ini")), "terrain");
    EXPECT_EQ(Contents(fs.FindFilePath(upperLast + "/flight/nations.ini")), "nations");
}

TEST_F(InstallFsTest, MissingFilesAreNotFound) {
    const InstallFs fs(Root());
    EXPECT_FALSE(fs.Find("Flight/Nations.ini/x"));
    EXPECT_FALSE(fs.Find("Terrain/Missing/Missing.ini"));
    EXPECT_FALSE(fs.FindFile("Terrain/Normandie"));
    EXPECT_FALSE(fs.FindFolder("Flight/Nations.ini"));
    EXPECT_TRUE(fs.FindFolder("flight"));
    EXPECT_TRUE(fs.FindFolder(""));
    EXPECT_FALSE(fs.FindFile(std::string("Flight/Nations.ini\0.txt", 23)));
    EXPECT_FALSE(fs.FindFilePath(Root() + "/Flight/Missing.ini"));

    const io::ReadResult read = fs.ReadFile("Flight\\Missing.ini");
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("Flight\\Missing.ini"), std::string::npos) << read.error;

    // No installation chosen: nothing is found, not even folders of the file system's root.
    const InstallFs none("");
    EXPECT_FALSE(none.FindFolder("tmp"));
    EXPECT_FALSE(none.FindFolder(""));
    EXPECT_TRUE(none.ListFolders("").empty());
    EXPECT_FALSE(InstallFs(Root() + "/nowhere").FindFile("Flight/Nations.ini"));
}

TEST_F(InstallFsTest, ExactSpellingWinsOverOtherCases) {
    dir.Write("Install/Flight/NATIONS.INI", "upper");
    dir.Write("Install/Flight/nations.ini", "lower");
    const InstallFs fs(Root());
    EXPECT_EQ(Contents(fs.FindFile("Flight/Nations.INI")), "nations");
    EXPECT_EQ(Contents(fs.FindFile("Flight/nations.ini")), "lower");
    // No exact spelling: the first in byte order.
    EXPECT_EQ(Contents(fs.FindFile("Flight/Nations.ini")), "upper");
}

TEST_F(InstallFsTest, ListsSubFoldersSortedAsWindowsDoes) {
    dir.Write("Install/Objects/Aircraft/\xC9t\xE9/raw.ini", "cp1252 on disk");
    const InstallFs fs(Root() + "\\");
    const std::vector<std::string> expected = {"alpha", "Bravo", "F-8", "\xC9tendard", "\xC9t\xE9"};
    EXPECT_EQ(fs.ListFolders("objects\\aircraft"), expected);
    EXPECT_EQ(fs.ListFolders("OBJECTS/Aircraft/"), expected);
    // Every listed name finds its folder again, whatever form it was listed in.
    for (const std::string& name : expected)
        EXPECT_TRUE(fs.FindFolder("Objects/Aircraft/" + name)) << name;
    EXPECT_EQ(Contents(fs.FindFile("Objects/Aircraft/\xE9T\xC9/RAW.INI")), "cp1252 on disk");

    EXPECT_TRUE(fs.ListFolders("Objects/Missing").empty());
    EXPECT_TRUE(fs.ListFolders("Flight/Nations.ini").empty());
}
