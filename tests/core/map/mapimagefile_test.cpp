/*
 * Checks how MapImageFile::Find picks a theater's map picture. Loose picture files on disk win
 * over pictures held in the theater's CAT archive, and among the candidates the highest level
 * wins. An archived picture is copied into a scratch folder and lasts only as long as the returned
 * object. The fixture builds an installation in one temporary directory, loads the theater from it
 * with Install, and then Find searches that installation using a second temporary directory as
 * scratch space. Install must run before Find, because Find reads the loaded theater.
 */
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "catwriter.h"
#include "map/mapimagefile.h"
#include "recordingprompter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Options stub that CTheater::Load needs: every target type reads as 1 and writes are ignored, so
// options play no part in these tests.
class NoOptions final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view) const override { return 1; }
    void SetTargetTypeValue(std::string_view, int) override {}
};

// A theater "Vallee" whose pictures are "Cartes\Vallee%d.bmp"; `loose` levels exist as files,
// `archived` levels only in Vallee.CAT.
class MapImage : public ::testing::Test {
protected:
    // Loose pictures are written in an upper-case folder and name, such as "cartes/VALLEE2.BMP",
    // while the INI gives "Cartes\Vallee%d.bmp", so Find must match names without regard to case.
    void Install(std::initializer_list<int> loose, std::initializer_list<int> archived) {
        install.Write("Terrain/Vallee/Vallee_types.INI", "");
        install.Write("Terrain/Vallee/Vallee.INI",
                      IniSection("Terrain", {"TargetFile=Cibles.ini"}) +
                          IniSection("Map", {"FileNameFormat=Cartes\\Vallee%d.bmp"}));
        install.Write("Terrain/Vallee/Cibles.ini", "");
        for (int level : loose)
            install.Write("Terrain/Vallee/cartes/VALLEE" + std::to_string(level) + ".BMP", "BM");
        // The archive is written even when `archived` is empty, so every installation has a
        // Vallee.CAT; each entry's contents differ by level.
        CatWriter archive;
        for (int level : archived)
            archive.Add("Vallee" + std::to_string(level) + ".bmp", "BM" + std::to_string(level));
        archive.WriteTo(install.Path() / "Terrain/Vallee/Vallee.CAT");
        theater.SetName("Vallee");
        RecordingPrompter prompter;
        NoOptions options;
        // A fatal assertion inside a helper only returns from Install; the calling test goes on
        // running.
        ASSERT_TRUE(theater.Load(install.Path().string(), options, prompter));
    }

    std::unique_ptr<MapImageFile> Find() {
        return MapImageFile::Find(theater, install.Path().string(), scratch.Path());
    }

    TempDir install;
    TempDir scratch;
    CTheater theater;
};

} // namespace

TEST_F(MapImage, TheHighestLooseLevelWins) {
    struct Case {
        std::initializer_list<int> loose;
        int level;
    } cases[] = {{{2}, 2}, {{3, 7}, 7}, {{1, 9}, 9}};
    for (const auto& c : cases) {
        Install(c.loose, {5});
        const auto image = Find();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Level(), c.level);
        EXPECT_FALSE(image->Extracted());
        // Deletes the theater files so that the next case's Install writes and loads a fresh tree;
        // the temporary directories themselves remain.
        fs::remove_all(install.Path() / "Terrain");
    }
}

// Without loose pictures the archive's highest level is extracted, then removed again.
TEST_F(MapImage, AnArchivedPictureIsExtractedForItsUseOnly) {
    Install({}, {1, 4, 2});
    fs::path extracted;
    {
        const auto image = Find();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Level(), 4);
        EXPECT_TRUE(image->Extracted());
        extracted = image->Path();
        EXPECT_EQ(extracted.parent_path(), scratch.Path());
        EXPECT_TRUE(fs::exists(extracted));
    }
    EXPECT_FALSE(fs::exists(extracted));
    // The installation itself is left as it was.
    EXPECT_FALSE(fs::exists(install.Path() / "Terrain/Vallee/Vallee4.bmp"));
}

TEST_F(MapImage, NoPictureAnywhereFindsNothing) {
    Install({}, {});
    // MapImageName puts the level where %d stands and leaves the rest of the format unchanged.
    EXPECT_FALSE(Find());
    EXPECT_EQ(MapImageName("a\\b%d.bmp", 7), "a\\b7.bmp");
}
