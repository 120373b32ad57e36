// The generated demo installation as files: the same bytes on every run, the names a Windows
// installation has, CR LF text, the archives' members, sound map pictures, and a generator
// that never wipes a folder that is not its own.
#include "install/catfile.h"
#include "demotestsupport.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace fs = std::filesystem;

namespace {

// The list is in byte order, so "Ostrande.CAT" comes before "Ostrande.ini". Since it is compared
// whole with ListFiles, both order and letter case count. Ostrande keeps its terrain files and
// maps inside its archive, while Valmerie has them as loose files.
const std::vector<std::string> kExpectedFiles = {
    "Cartaval_Demo.txt",
    "Flight/MissionData.cat",
    "Missions/Ostrande_PatrouilleCotiere.msn",
    "Missions/Valmerie_OperationTonnerre.msn",
    "Objects/Aircraft/Ardane/Ardane.ini",
    "Objects/Aircraft/Ardane/Ardane_Data.ini",
    "Objects/Aircraft/Ardane/Ardane_Loadout.ini",
    "Objects/Aircraft/Belvix/Belvix.ini",
    "Objects/Aircraft/Belvix/Belvix_Loadout.ini",
    "Objects/Aircraft/Corsane/Corsane.ini",
    "Objects/Aircraft/Corsane/Corsane_Data.ini",
    "Objects/Aircraft/Dravik/Dravik.ini",
    "Objects/Aircraft/Essan/Essan.ini",
    "Objects/Aircraft/Essan/Essan_Data.ini",
    "Objects/Aircraft/Essan/Essan_Loadout.ini",
    "Objects/Aircraft/Fyrel/Fyrel.ini",
    "Objects/Aircraft/Fyrel/Fyrel_Data.ini",
    "Objects/Aircraft/Fyrel/Fyrel_Loadout.ini",
    "Objects/GroundObject/Albatrane/Albatrane.ini",
    "Objects/GroundObject/Brisant/Brisant.ini",
    "Objects/GroundObject/Brisant/Brisant_Data.ini",
    "Objects/GroundObject/Flakvel/Flakvel.ini",
    "Objects/GroundObject/Flakvel/Flakvel_Data.ini",
    "Objects/GroundObject/Kelvoran/Kelvoran.ini",
    "Objects/GroundObject/Kelvoran/Kelvoran_Data.ini",
    "Objects/GroundObject/Lorvan/Lorvan.ini",
    "Objects/GroundObject/Mavrin/Mavrin.ini",
    "Objects/GroundObject/Mavrin/Mavrin_Data.ini",
    "Objects/GroundObject/Sarnet/Sarnet.ini",
    "Objects/GroundObject/SarnetRadar/SarnetRadar.ini",
    "Objects/GroundObject/SarnetRadar/SarnetRadar_Data.ini",
    "Objects/GroundObject/Sterne/Sterne.ini",
    "Objects/GroundObject/Sterne/Sterne_Data.ini",
    "Objects/GroundObject/Tarask/Tarask.ini",
    "Objects/GroundObject/Tarask/Tarask_Data.ini",
    "Objects/GroundObject/Vigie/Vigie.ini",
    "Objects/GroundObject/Vigie/Vigie_Data.ini",
    "Objects/ObjectData.cat",
    "PilotData/SquadronList.ini",
    "Terrain/Ostrande/Ostrande.CAT",
    "Terrain/Ostrande/Ostrande.ini",
    "Terrain/Valmerie/Valmerie.cat",
    "Terrain/Valmerie/Valmerie.ini",
    "Terrain/Valmerie/Valmerie_Map1.bmp",
    "Terrain/Valmerie/Valmerie_Map2.bmp",
    "Terrain/Valmerie/Valmerie_Map3.bmp",
    "Terrain/Valmerie/Valmerie_Nations.ini",
    "Terrain/Valmerie/Valmerie_Targets.ini",
    "Terrain/Valmerie/Valmerie_Types.ini",
};

bool IsText(const std::string& name) {
    // A case-sensitive suffix match, so ".CAT", ".cat", ".bmp" and ".tfd" never count as text.
    for (const char* ext : {".ini", ".lst", ".msn", ".txt"}) {
        const std::string e = ext;
        if (name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0)
            return true;
    }
    return false;
}

// Empty when every line ends in CR LF, the last one included; otherwise what is wrong.
std::string LineEndProblem(const std::string& text) {
    // The ending is checked first, so empty or one-byte text fails there. Then each LF must follow
    // a CR and each CR must precede an LF: "a\nb\r\n" reports a bare LF at byte 1.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        return "does not end with CR LF";
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return "bare LF at byte " + std::to_string(i);
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return "bare CR at byte " + std::to_string(i);
    }
    return {};
}

std::vector<std::string> MemberNames(const fs::path& archive) {
    CCatFile cat;
    // EXPECT rather than ASSERT: a failed open still returns, with an empty list, and the caller's
    // comparison then reports it.
    EXPECT_TRUE(cat.Open(archive)) << archive;
    std::vector<std::string> names;
    // Names come in archive order, and the callers compare that order too.
    for (const CatEntry& e : cat.Entries())
        names.push_back(e.name);
    return names;
}

std::uint32_t U32(const std::string& b, size_t at) {
    // Reads four bytes little-endian starting at `at`, with no bounds check, so callers make sure
    // the data is long enough first.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Checks a map picture: an uncompressed 24-bit bitmap `size` pixels square that shows both
// sea and land in many shades rather than a flat or random picture.
void ExpectMapPicture(const std::string& bmp, int size, const std::string& what) {
    SCOPED_TRACE(what);
    // 54 bytes are the BMP file and info headers, which hold every field read below.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Offset 2 holds the whole file size, offset 10 the pixel data start, 18 and 22 width and
    // height, 28 the bit count and 30 the compression.
    EXPECT_EQ(U32(bmp, 2), bmp.size());
    const std::uint32_t offset = U32(bmp, 10);
    EXPECT_EQ(U32(bmp, 18), static_cast<std::uint32_t>(size));
    EXPECT_EQ(U32(bmp, 22), static_cast<std::uint32_t>(size));
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24);
    EXPECT_EQ(U32(bmp, 30), 0u); // no compression
    // Rows are padded to a multiple of 4 bytes: 5 pixels would take 15 bytes, stored as 16. 512
    // pixels take 1536, already a multiple.
    const size_t stride = (static_cast<size_t>(size) * 3 + 3) & ~size_t{3};
    // The pixel rows must fill the file exactly to its end.
    ASSERT_EQ(bmp.size(), offset + stride * size);
    int water = 0, green = 0, samples = 0;
    std::set<std::uint32_t> shades;
    // Every seventh pixel on both axes: 512 gives 74 per axis, 5476 samples.
    for (int y = 0; y < size; y += 7) {
        for (int x = 0; x < size; x += 7) {
            const size_t at = offset + y * stride + x * 3;
            // Bitmap pixels are stored blue, green, red.
            const int b = static_cast<unsigned char>(bmp[at]);
            const int g = static_cast<unsigned char>(bmp[at + 1]);
            const int r = static_cast<unsigned char>(bmp[at + 2]);
            // Sea means blue more than 30 above red and above green. Land means green above both
            // other channels.
            water += b > r + 30 && b > g;
            green += g > r && g > b;
            shades.insert(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
            ++samples;
        }
    }
    // For 512 pixels this asks for more than 547 sea samples, more than 1369 green ones, and over
    // 2000 distinct colours.
    EXPECT_GT(water, samples / 10) << "too little sea";
    EXPECT_GT(green, samples / 4) << "too little green land";
    EXPECT_GT(shades.size(), 2000u) << "too few shades for a relief map";
}

} // namespace

TEST(DemoInstall, TwoRunsWriteTheSameBytes) {
    // File lists must match first, then every file's bytes.
    const std::vector<std::string> a = ListFiles(DemoInstallA());
    ASSERT_EQ(a, ListFiles(DemoInstallB()));
    for (const std::string& f : a)
        EXPECT_TRUE(Slurp(DemoInstallA() / f) == Slurp(DemoInstallB() / f)) << f << " differs";
}

TEST(DemoInstall, WritesExactlyTheExpectedFilesWithTheirLetterCase) {
    EXPECT_EQ(ListFiles(DemoInstallA()), kExpectedFiles);
}

TEST(DemoInstall, TextFilesUseCrLfLineEnds) {
    // Loose text files first, then the text members inside each archive.
    for (const std::string& f : ListFiles(DemoInstallA())) {
        if (IsText(f)) {
            EXPECT_EQ(LineEndProblem(Slurp(DemoInstallA() / f)), "") << f;
        }
    }
    for (const char* archive : {"Flight/MissionData.cat", "Objects/ObjectData.cat",
                                "Terrain/Ostrande/Ostrande.CAT", "Terrain/Valmerie/Valmerie.cat"}) {
        CCatFile cat;
        ASSERT_TRUE(cat.Open(DemoInstallA() / archive));
        for (const CatEntry& e : cat.Entries()) {
            if (IsText(e.name)) {
                EXPECT_EQ(LineEndProblem(cat.ReadText(e.name)), "") << archive << ": " << e.name;
            }
        }
    }
}

TEST(DemoInstall, ArchivesHoldTheExpectedMembers) {
    const fs::path& root = DemoInstallA();
    // Member order is compared as well as the names.
    EXPECT_EQ(MemberNames(root / "Flight/MissionData.cat"),
              (std::vector<std::string>{"Nations.ini", "SquadronList.ini", "CallSignsUS.lst",
                                        "formation.ini"}));
    EXPECT_EQ(MemberNames(root / "Objects/ObjectData.cat"),
              (std::vector<std::string>{"Belvix_Data.ini", "Corsane_Loadout.ini", "Dravik_Data.ini",
                                        "Dravik_Loadout.ini", "Lorvan_Data.ini", "Sarnet_Data.ini",
                                        "Albatrane_Data.ini"}));
    EXPECT_EQ(MemberNames(root / "Terrain/Valmerie/Valmerie.cat"),
              (std::vector<std::string>{"Valmerie.tfd", "Valmerie_Movement.ini"}));
    EXPECT_EQ(
        MemberNames(root / "Terrain/Ostrande/Ostrande.CAT"),
        (std::vector<std::string>{"Ostrande.tfd", "Ostrande_Movement.ini", "Ostrande_Types.ini",
                                  "Ostrande_Targets.ini", "Ostrande_Nations.ini",
                                  "Ostrande_Map1.bmp", "Ostrande_Map2.bmp"}));
}

// Valmerie's three levels double from 512 to 2048 pixels. Ostrande's two levels are 1024 and 2048.
TEST(DemoInstall, MapPicturesAreReliefMapsAtEveryLevel) {
    const fs::path valmerie = DemoInstallA() / "Terrain/Valmerie";
    ExpectMapPicture(Slurp(valmerie / "Valmerie_Map1.bmp"), 512, "Valmerie level 1");
    ExpectMapPicture(Slurp(valmerie / "Valmerie_Map2.bmp"), 1024, "Valmerie level 2");
    ExpectMapPicture(Slurp(valmerie / "Valmerie_Map3.bmp"), 2048, "Valmerie level 3");
    CCatFile cat;
    ASSERT_TRUE(cat.Open(DemoInstallA() / "Terrain/Ostrande/Ostrande.CAT"));
    // ReadText stops at a NUL, so the pictures are copied out whole.
    TempDir dir;
    ASSERT_TRUE(cat.ExtractToFolder("Ostrande_Map1.bmp", dir.Path()));
    ASSERT_TRUE(cat.ExtractToFolder("Ostrande_Map2.bmp", dir.Path()));
    ExpectMapPicture(Slurp(dir.Path() / "Ostrande_Map1.bmp"), 1024, "Ostrande level 1");
    ExpectMapPicture(Slurp(dir.Path() / "Ostrande_Map2.bmp"), 2048, "Ostrande level 2");
}

TEST(DemoInstall, NeverEmptiesAFolderThatIsNotADemoInstallation) {
    // The folder holds one unrelated mission. The generator must fail, say "not empty", and leave
    // that file as the only one in the folder.
    TempDir dir;
    const fs::path mine = dir.Write("Missions/mine.msn", "[MissionHeader]\r\n");
    const CommandRun run = RunProgram(MAKE_DEMO_INSTALL, {dir.Path().string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("not empty"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_EQ(ListFiles(dir.Path()), std::vector<std::string>{"Missions/mine.msn"});
}
