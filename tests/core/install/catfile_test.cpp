// CAT archives: directory, lookups without regard to case, text and extraction, and archives
// that are truncated or lie about their contents.
#include "install/catfile.h"
#include "catwriter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Lists member names in directory order, duplicates included, so a test can compare the whole
// directory in one assertion.
std::vector<std::string> Names(const CCatFile& cat) {
    std::vector<std::string> names;
    for (const CatEntry& e : cat.Entries())
        names.push_back(e.name);
    return names;
}

// Collects every path below dir, relative to it and sorted, so two snapshots compare equal only if
// nothing was created, removed or renamed anywhere in the tree.
std::vector<std::string> FolderContents(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(e.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(CatFile, ReadsTheDirectoryAndFindsMembersWhateverTheirCase) {
    TempDir dir;
    // The trailer follows the last member with no directory entry of its own, so it is read as
    // part of that member.
    const std::string archive = CatWriter()
                                    .Add("Nations.ini", "[Nation001]\r\n")
                                    .Add("CallSignsUS.lst", "Alpha\r\nBravo\r\n")
                                    .Add("\xC9t\xE9.ini", "summer")
                                    .Trailer("TRAILING")
                                    .Bytes();
    const fs::path path = dir.Write("MissionData.cat", archive);
    CCatFile cat;
    ASSERT_TRUE(cat.Open(path));
    EXPECT_TRUE(cat.IsOpen());
    EXPECT_EQ(cat.Path(), path);

    ASSERT_EQ(Names(cat),
              (std::vector<std::string>{"Nations.ini", "CallSignsUS.lst", "\xC9t\xE9.ini"}));
    const auto& e = cat.Entries();
    // Each directory entry takes 8 bytes plus a name field holding the name and its NUL: 28 + (8 +
    // 12) + (8 + 16) + (8 + 8) puts the first member at 88.
    EXPECT_EQ(e[0].offset, 28u + (8 + 12) + (8 + 16) + (8 + 8));
    // A member's size is the distance to the next entry's offset: "[Nation001]\r\n" is 13 bytes,
    // so the second member starts at 101.
    EXPECT_EQ(e[1].offset, e[0].offset + 13);
    EXPECT_EQ(e[0].size, 13u);
    EXPECT_EQ(e[1].size, 14u);
    // The last member runs to the end of the file, trailing bytes included.
    EXPECT_EQ(e[2].size, 6u + 8u);
    EXPECT_EQ(e[2].offset + e[2].size, archive.size());

    for (const char* name : {"CallSignsUS.lst", "callsignsus.lst", "CALLSIGNSUS.LST"}) {
        EXPECT_TRUE(cat.Exists(name)) << name;
        EXPECT_EQ(cat.ReadText(name), "Alpha\r\nBravo\r\n") << name;
    }
    // Accented letters fold as Windows-1252 does.
    EXPECT_EQ(cat.ReadText("\xE9T\xC9.INI"), "summerTRAILING");
    // A different name that shares most of its letters with a stored one finds nothing, and
    // ReadText answers an unknown name with an empty string.
    EXPECT_FALSE(cat.Exists("CallSigns.lst"));
    EXPECT_EQ(cat.ReadText("Missing.ini"), "");
}

TEST(CatFile, FirstOfTwoNamesDifferingByCaseWinsAndTextStopsAtNul) {
    TempDir dir;
    const fs::path path = dir.Write("a.cat", CatWriter()
                                                 .Add("data.ini", std::string("first\0hidden", 12))
                                                 .Add("DATA.INI", "second")
                                                 .Bytes());
    CCatFile cat;
    ASSERT_TRUE(cat.Open(path));
    // Both spellings fold to the same letters as both stored names, so the first directory entry
    // answers and the member holding "second" cannot be reached by name.
    EXPECT_EQ(cat.ReadText("Data.Ini"), "first");
    EXPECT_EQ(cat.ReadText("DATA.INI"), "first");
    // Extraction copies every byte, the NUL and what follows it included.
    ASSERT_TRUE(cat.ExtractToFolder("DATA.INI", dir.Path()));
    // The written file takes the caller's spelling, while its bytes come from the first entry.
    EXPECT_EQ(Slurp(dir.Path() / "DATA.INI"), std::string("first\0hidden", 12));
}

TEST(CatFile, ArchivesThatCannotBeOpenedOrAreClosedFindNothing) {
    TempDir dir;
    CCatFile missing;
    // A failed Open leaves the object closed, and every later query then answers false or an empty
    // string.
    EXPECT_FALSE(missing.Open(dir.Path() / "none.cat"));
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Exists("x"));
    EXPECT_EQ(missing.ReadText("x"), "");
    EXPECT_FALSE(missing.ExtractToFolder("x", dir.Path()));

    CCatFile folder;
    EXPECT_FALSE(folder.Open(dir.Path()));

    const fs::path path = dir.Write("a.cat", CatWriter().Add("x", "1").Bytes());
    const fs::path other = dir.Write("b.cat", CatWriter().Add("y", "2").Bytes());
    CCatFile cat;
    ASSERT_TRUE(cat.Open(path));
    // One object reads one archive: opening another one is refused.
    EXPECT_FALSE(cat.Open(other));
    EXPECT_EQ(cat.ReadText("x"), "1");
    // After Close the directory is emptied, not merely hidden, so Entries and the lookups all
    // answer as if the object had never opened.
    cat.Close();
    EXPECT_FALSE(cat.IsOpen());
    EXPECT_FALSE(cat.Exists("x"));
    EXPECT_EQ(cat.ReadText("x"), "");
    EXPECT_TRUE(cat.Entries().empty());
}

// Each archive is built by hand; the reader must keep what is sound and drop the rest,
// without reading outside the file.
TEST(CatFile, BrokenDirectoriesKeepOnlyEntriesInsideTheFile) {
    // Builds an archive from a header with any count followed by hand-made directory entries, so
    // the count can disagree with the entries that follow.
    const auto withEntries = [](std::int32_t count, std::initializer_list<std::string> entries,
                                std::string tail) {
        std::string out = CatHeader(count);
        for (const std::string& entry : entries)
            out += entry;
        return out + tail;
    };
    // Member bytes start at 100 in the archives below; they are padded up to there.
    const auto pad = [](std::string bytes, size_t to) {
        // Pads with '.' bytes so declared offsets fall inside the file; the padding holds no NUL,
        // so ReadText can be compared byte for byte with the raw bytes.
        bytes.resize(to, '.');
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
    };
    // Worked cases: with offsets 80, 70 and 90 in a 100-byte file, "a" would end before it starts
    // and is dropped, while "b" keeps 70..90 and "c" keeps 90..100. With offsets 60 and 5000, "a"
    // would run past the end, so nothing survives. The long-name directory ends at 28 + 8 + 10000
    // + 8 + 2 = 10046, before the first member at 10050.
    const std::vector<Case> cases = {
        // Sound archives at the edges: a member may be empty, and nothing needs to follow the
        // directory.
        {"empty members in the middle and at the end",
         CatWriter().Add("a", "x").Add("b", "").Add("c", "y").Add("d", "").Bytes(),
         {"a", "b", "c", "d"}},
        {"directory ending at the end of the file",
         CatWriter().Add("a", "").Add("b", "").Bytes(),
         {"a", "b"}},
        {"10 bytes", "CATALOG FI", {}},
        {"header only, no count", std::string(20, '\0'), {}},
        {"count 0", withEntries(0, {CatDirectoryEntry(28, "a\0"s)}, ""), {}},
        {"negative count", withEntries(-3, {CatDirectoryEntry(28, "a\0"s)}, ""), {}},
        {"count past the end of the directory",
         pad(withEntries(1000000, {CatDirectoryEntry(50, "a\0"s)}, ""), 60),
         {"a"}},
        {"huge count and huge name length",
         pad(withEntries(0x7FFFFFFF,
                         {CatDirectoryEntry(60, "a\0"s),
                          [] {
                              // An entry at offset 70 whose name length, 0xFFFFFFFF, reaches far
                              // past the 80-byte file: it is dropped, and the earlier entry "a"
                              // still survives.
                              std::string e;
                              AppendU32(e, 70);
                              AppendU32(e, 0xFFFFFFFFu);
                              return e;
                          }()},
                         ""),
             80),
         {"a"}},
        {"offset past the end",
         pad(withEntries(2, {CatDirectoryEntry(60, "a\0"s), CatDirectoryEntry(5000, "b\0"s)}, ""),
             100),
         {}},
        {"offsets going backwards",
         pad(withEntries(3,
                         {CatDirectoryEntry(80, "a\0"s), CatDirectoryEntry(70, "b\0"s),
                          CatDirectoryEntry(90, "c\0"s)},
                         ""),
             100),
         {"b", "c"}},
        {"name without NUL",
         pad(withEntries(2, {CatDirectoryEntry(70, "abc"), CatDirectoryEntry(80, "d\0"s)}, ""),
             100),
         {"d"}},
        {"a long name field is skipped past its NUL",
         pad(withEntries(2,
                         {CatDirectoryEntry(10050, "a\0"s + std::string(9998, 'x')),
                          CatDirectoryEntry(10060, "b\0"s)},
                         ""),
             10070),
         {"a", "b"}},
        {"name running past the end of the file",
         withEntries(1, {},
                     [] {
                         // Offset 28 and a name length of 50, but only the 5 bytes of "short"
                         // follow, so the name field runs past the end of the file and no entry is
                         // kept.
                         std::string e;
                         AppendU32(e, 28);
                         AppendU32(e, 50);
                         return e + "short";
                     }()),
         {}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const fs::path path = dir.Write("broken.cat", c.bytes);
        CCatFile cat;
        ASSERT_TRUE(cat.Open(path)) << c.what;
        EXPECT_EQ(Names(cat), c.names) << c.what;
        for (const CatEntry& e : cat.Entries()) {
            // The sum is taken in 64 bits so that an offset and a size near the 32-bit limit
            // cannot wrap around and pass the check.
            EXPECT_LE(std::uint64_t{e.offset} + e.size, c.bytes.size()) << c.what;
            EXPECT_EQ(cat.ReadText(e.name), c.bytes.substr(e.offset, e.size)) << c.what;
        }
    }
}

TEST(CatFile, ExtractToFolderWritesTheNameAsGivenWithOneSlash) {
    TempDir dir;
    const fs::path path = dir.Write(
        "a.cat", CatWriter().Add("Tile5.bmp", "BM-pixels").Add("Caf\xE9.ini", "cafe").Bytes());
    CCatFile cat;
    ASSERT_TRUE(cat.Open(path));
    fs::create_directory(dir.Path() / "out");

    const std::string folder = (dir.Path() / "out").string();
    ASSERT_TRUE(cat.ExtractToFolder("TILE5.BMP", folder));
    EXPECT_EQ(Slurp(dir.Path() / "out" / "TILE5.BMP"), "BM-pixels");
    // With a final "/" the same file is written again, replaced rather than appended to.
    dir.Write("out/TILE5.BMP", "an older and much longer file");
    // With or without the folder's final "/", one separator joins folder and name, so both calls
    // write the same path.
    ASSERT_TRUE(cat.ExtractToFolder("TILE5.BMP", folder + "/"));
    EXPECT_EQ(Slurp(dir.Path() / "out" / "TILE5.BMP"), "BM-pixels");

    // The Windows-1252 name is written in UTF-8, as Wine names files.
    ASSERT_TRUE(cat.ExtractToFolder("CAF\xC9.INI", folder));
    // The u8 literal names the UTF-8 spelling on disk, so the file is found only if the
    // Windows-1252 name was converted when written.
    EXPECT_EQ(Slurp(dir.Path() / "out" / fs::path(u8"CAFÉ.INI")), "cafe");

    if (fs::path::preferred_separator == '/') {
        // A final backslash is part of the folder's name here; a "/" still follows it.
        fs::create_directory(dir.Path() / "back\\");
        ASSERT_TRUE(cat.ExtractToFolder("Tile5.bmp", (dir.Path() / "back\\").string()));
        EXPECT_EQ(Slurp(dir.Path() / "back\\" / "Tile5.bmp"), "BM-pixels");
    }
}

TEST(CatFile, ExtractToFolderNeverWritesOutsideTheFolderNorLeavesPartialFiles) {
    TempDir dir;
    const fs::path path = dir.Write("a.cat", CatWriter()
                                                 .Add("../escape.txt", "x")
                                                 .Add("..", "x")
                                                 .Add("sub\\file.txt", "x")
                                                 .Add("C:file.txt", "x")
                                                 .Add("good.txt", "good")
                                                 .Bytes());
    // "out/sub" exists so that a backslash taken as a separator would find a real folder to write
    // into. "taken.txt" is a folder, so a file of that name cannot replace it.
    fs::create_directories(dir.Path() / "out" / "sub");
    fs::create_directory(dir.Path() / "out" / "taken.txt");
    CCatFile cat;
    ASSERT_TRUE(cat.Open(path));
    const auto before = FolderContents(dir.Path());

    // Each name passes Exists first, so the refusal comes from the name's form (a "..", a
    // backslash, a drive colon) and not from a failed lookup.
    for (const char* name : {"../escape.txt", "..", "sub\\file.txt", "C:file.txt"}) {
        ASSERT_TRUE(cat.Exists(name)) << name;
        EXPECT_FALSE(cat.ExtractToFolder(name, dir.Path() / "out")) << name;
    }
    EXPECT_FALSE(cat.ExtractToFolder("missing.txt", dir.Path() / "out"));
    EXPECT_FALSE(cat.ExtractToFolder("good.txt", dir.Path() / "no" / "such" / "folder"));
    EXPECT_FALSE(cat.ExtractToFolder("good.txt", ""));
    EXPECT_EQ(FolderContents(dir.Path()), before);

    // A destination that cannot be replaced (a folder of that name) fails and leaves no
    // temporary file beside it.
    CCatFile taken;
    const fs::path takenArchive = dir.Write("t.cat", CatWriter().Add("taken.txt", "x").Bytes());
    ASSERT_TRUE(taken.Open(takenArchive));
    const auto beforeTaken = FolderContents(dir.Path() / "out");
    EXPECT_FALSE(taken.ExtractToFolder("taken.txt", dir.Path() / "out"));
    EXPECT_EQ(FolderContents(dir.Path() / "out"), beforeTaken);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "out" / "taken.txt"));
}
