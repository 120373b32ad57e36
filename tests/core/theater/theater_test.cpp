/*
 * Builds small installations on disk and loads a CTheater from them. Each one has a terrain
 * description, a target-type file, a target file and a nations file, either loose or inside the
 * theater's CAT archive, and a loose file wins over the archived one. TheaterTest keeps one
 * installation, one FakeTargetTypes, one RecordingPrompter and one theater per test, so repeated
 * Load calls reuse them and the options keep what earlier loads registered. Other tests cover
 * failed loads, the runway and start-position lists, the section reader against a slow reference
 * on random texts, and GetTheaterList.
 */
#include "catwriter.h"
#include "document/startpositions.h"
#include "ids/stringids.h"
#include "mission/groundmission.h"
#include "msntext.h"
#include "recordingprompter.h"
#include "tempdir.h"
#include "text/bytes.h"
#include "text/stringtable.h"
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "theater/theaterlist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The options' category values as a plain list: a few general categories, then the custom
// ones the theaters add.
class FakeTargetTypes final : public TargetTypeOptions {
public:
    using List = std::vector<std::pair<std::string, int>>;

    // Looks in either list without regard to letter case; a category never registered reads 0.
    int GetTargetTypeValue(std::string_view category) const override {
        if (const auto* entry = Find(category))
            return entry->second;
        return 0;
    }
    // An entry already present in either list is updated in place. Only an unknown category is
    // appended to custom, so custom shows exactly what the theater added.
    void SetTargetTypeValue(std::string_view category, int value) override {
        if (auto* entry = Find(category))
            entry->second = value;
        else
            custom.emplace_back(std::string(category), value);
    }

    // These starting values are compared after a load to show that known categories keep theirs.
    List general{{"SMALL_RUNWAY", 1}, {"HANGAR", 1}, {"RADAR", 0}};
    List custom;

private:
    // Self is deduced as const or not, so one body serves both Find overloads and the returned
    // pointer keeps the object's constness. The cast gives nullptr the entries' pointer type,
    // because auto* needs one type for every return.
    template <class Self> static auto* FindIn(Self& self, std::string_view category) {
        for (auto* list : {&self.general, &self.custom})
            for (auto& entry : *list)
                if (text::EqualsNoCase(entry.first, category))
                    return &entry;
        return static_cast<decltype(&self.general[0])>(nullptr);
    }
    std::pair<std::string, int>* Find(std::string_view c) { return FindIn(*this, c); }
    const std::pair<std::string, int>* Find(std::string_view c) const { return FindIn(*this, c); }
};

// Names map to categories in file order. "Dirt strip" maps to a lower-case category, which the
// tests use to show that a runway needs capitals to make an airfield.
const std::string kTypes =
    IniSection("TargetType001", {"Name=Small Runway", "TargetType=SMALL_RUNWAY"}) +
    IniSection("TargetType002",
               {"DisplayName=Hangar building", "Name=Hangar", "TargetType=HANGAR"}) +
    IniSection("TargetType003", {"Name=Bunker", "TargetType=BUNKER"}) +
    // A later declaration of the same type, in other letters, is ignored.
    IniSection("TargetType004", {"NAME=hangar", "TARGETTYPE=WAREHOUSE"}) +
    IniSection("TargetType005", {"Name=Dirt strip", "TargetType=small_runway"});

// The keys spell file names in other letters than the files on disk ("Test_types.INI" against
// "test_types.ini"), the tile format holds a backslash, and the height has a fraction.
const std::string kTerrain =
    IniSection("Terrain", {"TerrainFullName=Test Valley", "DataFile=Test.dat",
                           "TargetFile=TestTargets.ini", "TargetTypeFile=Test_types.INI",
                           "MovementFile=TestMove.ini", "NationsFile=TestNations.ini"}) +
    "\r\n" +
    IniSection("Map", {"NumZoomLevels=5", "FileNameFormat=Maps\\TestMap%d.bmp", "Width=400000",
                       "Height=300000.5"});

// Alpha's radius of 500 is raised to the 1250 minimum; "Mystery" names no declared type, so its
// category stays empty.
const std::string kTargets =
    IniSection("TargetArea001",
               {"Name=Alpha AB", "Position=1000,2000", "Radius=500", "Location=Germany",
                "Alignment=friendly", "Target[001].Type= Small Runway ",
                "Target[001].Offset=10,-20", "Target[001].Heading=270", "Target[002].Type=HANGAR",
                "Target[002].Offset=1,1"}) +
    IniSection("TargetArea002", {"Name=Dirt Field", "Position=5000,6000", "Alignment=ENEMY",
                                 "Target[001].Type=Dirt strip", "Target[001].Heading=45",
                                 "Target[002].Type=Mystery"});

// Nation002's Name key plays no part in the list, and Nation009 has no Location009, so only two
// nations appear.
const std::string kNations =
    IniSection("Theater", {"Location001=Germany", "Location002=Russia"}) +
    IniSection("Nation001", {"DisplayName=Allemagne", "Alignment=FRIENDLY"}) +
    IniSection("Nation002", {"Name=Ignored", "DisplayName=Russie", "Alignment=ENEMY"}) +
    IniSection("Nation009", {"DisplayName=Nobody", "Alignment=NEUTRAL"});

// A test installation. Folder names on disk are spelled unlike the loader's, as they often
// are in installations copied from Windows.
class Installation {
public:
    // Files go under "Terrain", yet loads succeed and report paths spelled "\\TERRAIN\\", as
    // Folder() shows.
    std::string Path() const { return (dir_.Path() / "AXW1").string(); }
    fs::path TheaterFolder(std::string_view name = "Test") const {
        return dir_.Path() / "AXW1" / "Terrain" / name;
    }
    void Loose(std::string_view file, std::string_view text, std::string_view theater = "Test") {
        dir_.Write(TheaterFolder(theater) / file, text);
    }
    void Remove(std::string_view file, std::string_view theater = "Test") {
        fs::remove(TheaterFolder(theater) / file);
    }
    // The archive is named after the theater with ".CAT", the name GetCatFile reports when the
    // terrain has no CATFILE key.
    void Archive(const CatWriter& cat, std::string_view theater = "Test") {
        cat.WriteTo(TheaterFolder(theater) / (std::string(theater) + ".CAT"));
    }
    // Every file loose.
    void WriteStandard() {
        Loose("test_types.ini", kTypes);
        Loose("Test.ini", kTerrain);
        Loose("TestTargets.ini", kTargets);
        Loose("TestNations.ini", kNations);
    }

private:
    TempDir dir_;
};

class TheaterTest : public ::testing::Test {
protected:
    // SetName must come before Load. The fixture's options and prompter are passed on each call,
    // so what they record accumulates over every load in a test.
    bool Load(std::string name = "Test") {
        theater.SetName(std::move(name));
        return theater.Load(install.Path(), targetTypes, prompter);
    }
    // Reported file paths start with backslashes up to the theater's name, then a forward slash
    // before the name as the terrain key writes it.
    std::string Folder() const { return install.Path() + "\\TERRAIN\\Test/"; }

    Installation install;
    FakeTargetTypes targetTypes;
    RecordingPrompter prompter;
    CTheater theater;
};

// Expectations shared by every load of kTargets with kTypes: the alignment is upper-cased, the
// type is trimmed before its category is looked up, and a SMALL_RUNWAY target makes Alpha an
// airfield.
void ExpectStandardAreas(const CTheater& theater) {
    const auto& areas = theater.GetTargetAreas();
    ASSERT_EQ(areas.size(), 2u);
    const CTargetArea& alpha = *areas[0];
    EXPECT_EQ(alpha.name, "Alpha AB");
    EXPECT_EQ(alpha.alignment, "FRIENDLY");
    EXPECT_DOUBLE_EQ(alpha.radius, 1250.0);
    ASSERT_EQ(alpha.targets.size(), 2u);
    EXPECT_EQ(alpha.targets[0]->type, "Small Runway"); // trimmed
    EXPECT_EQ(alpha.targets[0]->category, "SMALL_RUNWAY");
    EXPECT_EQ(alpha.targets[1]->category, "HANGAR"); // the first declaration of "hangar"
    EXPECT_EQ(alpha.isAirfield, 1);

    const CTargetArea& dirt = *areas[1];
    ASSERT_EQ(dirt.targets.size(), 2u);
    // "RUNWAY" must be written in capitals to make an airfield.
    EXPECT_EQ(dirt.targets[0]->category, "small_runway");
    EXPECT_EQ(dirt.targets[1]->category, ""); // unknown type
    EXPECT_EQ(dirt.isAirfield, 0);
}

} // namespace

TEST_F(TheaterTest, LoadsLooseFiles) {
    install.WriteStandard();
    ASSERT_TRUE(Load());
    EXPECT_TRUE(prompter.shown.empty());

    EXPECT_EQ(theater.GetFullName(), "Test Valley");
    EXPECT_EQ(theater.GetDataFile(), Folder() + "Test.dat");
    EXPECT_EQ(theater.GetTargetFile(), Folder() + "TestTargets.ini");
    EXPECT_EQ(theater.GetTargetTypeFile(), Folder() + "Test_types.INI");
    EXPECT_EQ(theater.GetMovementFile(), Folder() + "TestMove.ini");
    EXPECT_EQ(theater.GetNationsFile(), Folder() + "TestNations.ini");
    EXPECT_EQ(theater.GetCatFile(), Folder() + "Test.CAT"); // no CATFILE key
    // The tile format is joined with backslashes throughout, unlike the other files.
    EXPECT_EQ(theater.GetTileNameFormat(), install.Path() + "\\TERRAIN\\Test\\Maps\\TestMap%d.bmp");
    EXPECT_DOUBLE_EQ(theater.GetWidth(), 400000.0);
    EXPECT_DOUBLE_EQ(theater.GetHeight(), 300000.5);

    // Name and category alternate in file order, with the redeclared "hangar" and the lower-case
    // category kept as written.
    EXPECT_EQ(
        theater.GetTargetTypes(),
        (std::vector<std::string>{"Small Runway", "SMALL_RUNWAY", "Hangar", "HANGAR", "Bunker",
                                  "BUNKER", "hangar", "WAREHOUSE", "Dirt strip", "small_runway"}));
    // New categories become custom ones shown as 0; known ones keep their value.
    EXPECT_EQ(targetTypes.custom, (FakeTargetTypes::List{{"BUNKER", 0}, {"WAREHOUSE", 0}}));
    EXPECT_EQ(targetTypes.general,
              (FakeTargetTypes::List{{"SMALL_RUNWAY", 1}, {"HANGAR", 1}, {"RADAR", 0}}));

    ExpectStandardAreas(theater);

    ASSERT_EQ(theater.GetNations().size(), 2u);
    EXPECT_EQ(theater.GetNations()[1].number, 2);
    // One "DisplayName - Alignment (Location)" line per nation, each ended by CR LF, then " -----
    // ".
    EXPECT_EQ(theater.GetNationList(),
              "Allemagne - FRIENDLY (Germany)\r\nRussie - ENEMY (Russia)\r\n ----- ");
}

// Categories are matched in any letter case; listing the runways (the dialogs do it on a const
// theater) leaves them as read.
TEST_F(TheaterTest, RunwayListMatchesCategoriesInAnyCase) {
    install.WriteStandard();
    ASSERT_TRUE(Load());
    // Each runway gives its area's name, the alignment, the area position plus the target offset
    // to six decimals (1000 + 10, 2000 - 20) and the heading. Dirt Field's lower-case small_runway
    // is listed even though it makes no airfield.
    EXPECT_EQ(theater.GetRunwayList(), "Alpha AB;FRIENDLY;1010.000000;1980.000000;270\n"
                                       "Dirt Field;ENEMY;5000.000000;6000.000000;45\n");
    EXPECT_EQ(theater.GetTargetAreas()[1]->targets[0]->category, "small_runway");
}

// A flight's side picks its runways, in the theater's order, then the carriers of that side;
// the side is compared without regard to case, and a side that is neither has no airbase.
TEST_F(TheaterTest, StartPositionsOfASide) {
    install.WriteStandard();
    ASSERT_TRUE(Load());
    std::vector<Owned<CMission>> missions;
    // Only a ship with Carrier set becomes a start position; every ship stands at 300, 400.
    const auto addShip = [&](const char* name, const char* side, int carrier) {
        auto ship = std::make_unique<CGroundMission>();
        ship->Name = name;
        ship->UnitType = "CVN";
        ship->Alignment = side;
        ship->Carrier = carrier;
        ship->Position = {300.0, 400.0, 0.0};
        ship->Heading = "90";
        missions.emplace_back(std::move(ship));
    };
    addShip("Nimitz", "friendly", 1);
    addShip("Tanker", "FRIENDLY", 0);
    addShip("Kiev", "ENEMY", 1);
    // "Friendly" matches both "friendly" and "FRIENDLY", yet the Tanker is left out because its
    // Carrier is 0.
    const std::vector<StartPosition> friendly = StartPositions(theater, missions, "Friendly");
    ASSERT_EQ(friendly.size(), 2u);
    EXPECT_EQ(friendly[0].name, "Alpha AB");
    EXPECT_DOUBLE_EQ(friendly[0].x, 1010.0);
    EXPECT_DOUBLE_EQ(friendly[0].y, 1980.0);
    EXPECT_EQ(friendly[0].heading, "270");
    EXPECT_FALSE(friendly[0].carrier);
    // A carrier is listed as its name followed by its unit type in parentheses.
    EXPECT_EQ(friendly[1].name, "Nimitz (CVN)");
    EXPECT_TRUE(friendly[1].carrier);
    // sqrt(300² + 400²) = 500 from the origin.
    EXPECT_DOUBLE_EQ(DistanceTo(friendly[1], 0.0, 0.0), 500.0);
    const std::vector<StartPosition> enemy = StartPositions(theater, missions, "ENEMY");
    ASSERT_EQ(enemy.size(), 2u);
    EXPECT_EQ(enemy[0].name, "Dirt Field");
    EXPECT_EQ(enemy[1].name, "Kiev (CVN)");
    EXPECT_TRUE(StartPositions(theater, missions, "NEUTRAL").empty());
}

TEST_F(TheaterTest, LoadsFromTheArchive) {
    install.Loose("Test.ini", kTerrain);
    // Archive members match the names in any letter case. "Other.ini" is never asked for, so its
    // area named Wrong never appears.
    install.Archive(CatWriter()
                        .Add("Other.ini", "[TargetArea001]\r\nName=Wrong\r\n")
                        .Add("TEST_TYPES.INI", kTypes)
                        .Add("testtargets.ini", kTargets)
                        .Add("TestNations.ini", kNations));
    ASSERT_TRUE(Load());
    EXPECT_TRUE(prompter.shown.empty());
    ExpectStandardAreas(theater);
    EXPECT_EQ(theater.GetNations().size(), 2u);
}

// Each file is taken loose when it exists: the loose targets give "Loose", the loose types give
// ten entries rather than the archive's one, and the loose nations give two rather than none.
TEST_F(TheaterTest, LooseFileWinsOverArchive) {
    install.WriteStandard();
    install.Loose("TestTargets.ini", IniSection("TargetArea001", {"Name=Loose"}));
    install.Archive(CatWriter()
                        .Add("Test_types.INI", "[TargetType001]\r\nName=X\r\n")
                        .Add("TestTargets.ini", IniSection("TargetArea001", {"Name=Archived"}))
                        .Add("TestNations.ini", ""));
    ASSERT_TRUE(Load());
    ASSERT_EQ(theater.GetTargetAreas().size(), 1u);
    EXPECT_EQ(theater.GetTargetAreas()[0]->name, "Loose");
    EXPECT_EQ(theater.GetTargetTypes().size(), 10u);
    EXPECT_EQ(theater.GetNations().size(), 2u);
}

TEST_F(TheaterTest, ArchiveMemberIsThePathAfterItsLastSlash) {
    install.WriteStandard();
    install.Remove("TestTargets.ini");
    // The terrain now names a target file in a subfolder that exists only as the archive member
    // "Areas.ini", and it has no NationsFile key.
    install.Loose("Test.ini", IniSection("Terrain", {"TargetFile=Data/Sub/Areas.ini"}));
    install.Archive(CatWriter().Add("Areas.ini", kTargets));
    ASSERT_TRUE(Load());
    // The reported path keeps the subfolder as written.
    EXPECT_EQ(theater.GetTargetFile(), Folder() + "Data/Sub/Areas.ini");
    EXPECT_EQ(theater.GetTargetAreas().size(), 2u);
    // A nations file that cannot be found is no error: the theater has no nations.
    EXPECT_TRUE(theater.GetNations().empty());
    // With no nations, the list is only the closing " ----- ".
    EXPECT_EQ(theater.GetNationList(), " ----- ");
}

// Each case breaks one part of a fresh installation. The load must fail, show exactly one
// TheaterNotLoaded message formatted with the name, and leave every list and path empty while the
// name stays.
TEST_F(TheaterTest, FailuresShowMessageAndLeaveTheaterCleared) {
    const struct {
        const char* what;
        void (*breakIt)(Installation&);
    } cases[] = {
        {"no target types", [](Installation& i) { i.Remove("test_types.ini"); }},
        {"types not in archive",
         [](Installation& i) {
             i.Remove("test_types.ini");
             // An archived types file under another theater's name does not stand in for the
             // missing one.
             i.Archive(CatWriter().Add("Other_types.INI", kTypes));
         }},
        {"no terrain description", [](Installation& i) { i.Remove("Test.ini"); }},
        {"terrain description only archived",
         [](Installation& i) {
             i.Remove("Test.ini");
             // Unlike the other files, the terrain description is not taken from the archive.
             i.Archive(CatWriter().Add("Test.INI", kTerrain));
         }},
        {"no target file", [](Installation& i) { i.Remove("TestTargets.ini"); }},
        {"no TARGETFILE key",
         [](Installation& i) { i.Loose("Test.ini", IniSection("Terrain", {"DataFile=x"})); }},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh installation, options, prompter and theater, so no break carries
        // over to the next case.
        Installation broken;
        broken.WriteStandard();
        c.breakIt(broken);
        FakeTargetTypes types;
        RecordingPrompter shown;
        CTheater t;
        t.SetName("Test");
        EXPECT_FALSE(t.Load(broken.Path(), types, shown)) << c.what;
        ASSERT_EQ(shown.Ids(), std::vector<int>{StringId::TheaterNotLoaded}) << c.what;
        EXPECT_EQ(shown.shown[0].text, text::FormatString(StringId::TheaterNotLoaded, {"Test"}));
        EXPECT_TRUE(t.GetTargetAreas().empty()) << c.what;
        EXPECT_TRUE(t.GetTargetTypes().empty()) << c.what;
        EXPECT_TRUE(t.GetNations().empty()) << c.what;
        EXPECT_EQ(t.GetFullName(), "") << c.what;
        EXPECT_EQ(t.GetCatFile(), "") << c.what;
        EXPECT_EQ(t.GetName(), "Test") << c.what;
    }
}

// A TargetType section without a name or without a category declares nothing: its targets
// keep an empty category and a later complete declaration of the name counts.
TEST_F(TheaterTest, TypeSectionsMissingAPartDeclareNothing) {
    install.WriteStandard();
    // One section gives a name without a category and another a category without a name, both
    // before kTypes; "Hangar" must still get HANGAR from the later complete declaration.
    install.Loose("test_types.ini", IniSection("TargetType000", {"Name=Hangar"}) +
                                        IniSection("TargetType099", {"TargetType=LONELY"}) +
                                        kTypes);
    ASSERT_TRUE(Load());
    // Incomplete sections add no pair; the category alone is still made known to the options.
    EXPECT_EQ(theater.GetTargetTypes().size(), 10u);
    // LONELY is read before the other types, so it is the first custom category registered.
    EXPECT_EQ(targetTypes.custom.front(), (std::pair<std::string, int>{"LONELY", 0}));
    ExpectStandardAreas(theater);

    // A second load into the same theater and options: the incomplete "Mystery" comes first and
    // the complete one last, and the two extra entries raise the count from ten to twelve.
    install.Loose("test_types.ini",
                  IniSection("TargetType000", {"Name=Mystery"}) + kTypes +
                      IniSection("TargetType100", {"Name=Mystery", "TargetType=DEPOT"}));
    ASSERT_TRUE(Load());
    EXPECT_EQ(theater.GetTargetTypes().size(), 12u);
    // Dirt Field's "Mystery" target now resolves to DEPOT.
    EXPECT_EQ(theater.GetTargetAreas()[1]->targets[1]->category, "DEPOT");
}

TEST_F(TheaterTest, NamesLeadingOutOfTheTerrainFolderAreRefused) {
    install.WriteStandard();
    // A whole theater where "." and ".." would lead: the names alone are refused.
    for (const char* name : {".", ".."}) {
        // For "." and ".." the theater folder is Terrain itself or its parent, so a complete set
        // of files waits where those names would lead; the loads must fail anyway.
        install.Loose(std::string(name) + "_types.ini", kTypes, name);
        install.Loose(std::string(name) + ".ini", kTerrain, name);
        install.Loose("TestTargets.ini", kTargets, name);
    }
    // An empty name, the dot names, a path that climbs out, a trailing slash and a trailing
    // backslash-dot each fail with one message.
    for (const char* name : {"", ".", "..", "../Terrain/Test", "Test/", "Test\\."}) {
        RecordingPrompter shown;
        theater.SetName(name);
        EXPECT_FALSE(theater.Load(install.Path(), targetTypes, shown)) << name;
        EXPECT_EQ(shown.Ids(), std::vector<int>{StringId::TheaterNotLoaded}) << name;
    }
}

// The same theater loads Test and then Other, whose terrain has only TargetFile and CatFile.
TEST_F(TheaterTest, ReloadKeepsNothingOfThePreviousTheater) {
    install.WriteStandard();
    ASSERT_TRUE(Load());
    install.Loose("Other_types.INI", IniSection("TargetType001", {"Name=A", "TargetType=AAA"}),
                  "Other");
    install.Loose("Other.INI", IniSection("Terrain", {"TargetFile=T.ini", "CatFile=Own.cat"}),
                  "Other");
    install.Loose("T.ini", IniSection("TargetArea001", {"Name=Only"}), "Other");
    ASSERT_TRUE(Load("Other"));
    // Values Other does not set must come back empty or zero, not keep Test's values.
    EXPECT_EQ(theater.GetFullName(), "");
    EXPECT_EQ(theater.GetDataFile(), "");
    EXPECT_EQ(theater.GetTileNameFormat(), "");
    // The CatFile key replaces the default name and is joined after the forward slash like the
    // other files.
    EXPECT_EQ(theater.GetCatFile(), install.Path() + "\\TERRAIN\\Other/Own.cat");
    EXPECT_DOUBLE_EQ(theater.GetWidth(), 0.0);
    EXPECT_EQ(theater.GetTargetTypes(), (std::vector<std::string>{"A", "AAA"}));
    ASSERT_EQ(theater.GetTargetAreas().size(), 1u);
    EXPECT_EQ(theater.GetTargetAreas()[0]->name, "Only");
    // Other has no NationsFile key, and Test's nations do not remain.
    EXPECT_TRUE(theater.GetNations().empty());
}

// The expected order of names shows the terrain file's areas first, then the targets file's, then
// the nations file's.
TEST_F(TheaterTest, SectionReaderRules) {
    install.WriteStandard();
    // Sections count in whichever file they stand; section names match case-sensitively.
    install.Loose("Test.ini", kTerrain +
                                  IniSection("TargetArea900", {"Name=From terrain",
                                                               "Target[001].Type=Small Runway"}) +
                                  IniSection("targetarea901", {"Name=Lower case"}) +
                                  IniSection("Theater", {"location007=Wales"}));
    // Areas of the nations file are read after categories are given: theirs stay empty.
    install.Loose("TestNations.ini",
                  kNations + IniSection("TargetArea950",
                                        {"Name=From nations", "Target[001].Type= Small Runway "}));
    install.Loose("TestTargets.ini",
                  // The first of two equal headers is read twice.
                  IniSection("TargetArea001", {"Name=First", "Comment=see [TargetArea003]"}) +
                      IniSection("TargetArea001", {"Name=Second"}) +
                      // Its header stands first inside a value: the body is read from there.
                      IniSection("TargetArea003", {"Name=Third"}) +
                      IniSection(" TargetArea002 ", {"Name=Spaced"}) +
                      "[TargetArea004]\r\nName=Value with [bracket] and more\r\nRadius=4000");
    ASSERT_TRUE(Load());
    std::vector<std::string> names;
    for (const auto& area : theater.GetTargetAreas())
        names.push_back(area->name);
    // " TargetArea002 " is looked up as "[TargetArea002]", which the text does not hold.
    EXPECT_EQ(names, (std::vector<std::string>{"From terrain", "First", "First", "",
                                               "Value with [bracket] and more", "From nations"}));
    // The last line without a line end is ignored.
    EXPECT_DOUBLE_EQ(theater.GetTargetAreas()[4]->radius, 1250.0);
    // The terrain file's area does get its category and so becomes an airfield.
    const CTargetArea& fromTerrain = *theater.GetTargetAreas()[0];
    ASSERT_EQ(fromTerrain.targets.size(), 1u);
    EXPECT_EQ(fromTerrain.targets[0]->category, "SMALL_RUNWAY");
    EXPECT_EQ(fromTerrain.isAirfield, 1);
    const CTargetArea& fromNations = *theater.GetTargetAreas()[5];
    ASSERT_EQ(fromNations.targets.size(), 1u);
    EXPECT_EQ(fromNations.targets[0]->type, " Small Runway "); // not even trimmed
    EXPECT_EQ(fromNations.targets[0]->category, "");
    EXPECT_EQ(fromNations.isAirfield, 0);
    // Without a category, the nations file's target is left out of the runway list.
    EXPECT_EQ(theater.GetRunwayList().find("From nations"), std::string::npos);
    // The Theater section of the nations file adds to the one read before.
    ASSERT_EQ(theater.GetNations().size(), 3u);
    // Wales stands first because the terrain's Theater section is read before the nations file's;
    // "location007" counts in lower case and gives number 7.
    EXPECT_EQ(theater.GetNations()[0].name, "Wales");
    EXPECT_EQ(theater.GetNations()[0].number, 7);
}

// Two Location003 lines in different letters give two nations numbered 3, and Nation003 completes
// only the first. "NotLocation004" gives no nation, "nation005" is not read because section names
// match case, and Nation777 has no location.
TEST_F(TheaterTest, NationSectionsCompleteTheFirstNationWithTheirNumber) {
    install.WriteStandard();
    install.Loose("TestNations.ini",
                  IniSection("Theater", {"Location003=France", "LOCATION003=Gaul",
                                         "NotLocation004=Spain", "Location5=Five"}) +
                      IniSection("Nation003", {"DisplayName=La France", "Alignment=friendly"}) +
                      IniSection("nation005", {"DisplayName=Ignored"}) +
                      IniSection("Nation777", {"DisplayName=Nobody"}));
    ASSERT_TRUE(Load());
    const auto& nations = theater.GetNations();
    ASSERT_EQ(nations.size(), 3u);
    EXPECT_EQ(nations[0].displayName, "La France");
    EXPECT_EQ(nations[0].alignment, "friendly"); // as written
    EXPECT_EQ(nations[1].name, "Gaul");
    EXPECT_EQ(nations[1].displayName, "");
    // "Location5": the three characters before "=" are "on5", which reads as 0.
    EXPECT_EQ(nations[2].name, "Five");
    EXPECT_EQ(nations[2].number, 0);
    // A nation without a section leaves its display name and alignment empty, which gives " -
    // (Gaul)".
    EXPECT_EQ(theater.GetNationList(), "La France - friendly (France)\r\n -  (Gaul)\r\n -  "
                                       "(Five)\r\n ----- ");
}

namespace {

// The section reader written the slow way, one search of the whole text per section, as
// the reference for the one-pass lookup of the loader.
std::vector<std::string> AreaNamesTheSlowWay(std::string_view text) {
    // Headers are taken in turn: first the earliest '[' anywhere, then each '[' right after a CR
    // LF. Each name is trimmed and looked up as "[name]" at its first occurrence in the whole
    // text. A name starting with "TargetArea", matched case-sensitively, adds an area whose body
    // runs from the first CR after that occurrence to the next "\n[".
    std::vector<std::string> names;
    size_t start = text.find('[');
    while (start != std::string_view::npos) {
        ++start;
        const size_t close = text.find(']', start);
        if (close == std::string_view::npos)
            break;
        std::string name(text.substr(start, close - start));
        const size_t first = name.find_first_not_of(" \t\r\n\v\f");
        name = first == std::string::npos
                   ? ""
                   : name.substr(first, name.find_last_not_of(" \t\r\n\v\f") - first + 1);
        const size_t at = text.find("[" + name + "]");
        if (at != std::string_view::npos && name.rfind("TargetArea", 0) == 0) {
            // Adding two to the name's length skips both brackets, so the body starts at the CR
            // that ends the header's line.
            const size_t begin = text.find('\r', at + name.size() + 2);
            if (begin == std::string_view::npos) {
                // A header with no CR after it still adds an area; "(empty)" stands for its name,
                // the same mark AreaNames gives an empty name.
                names.push_back("(empty)");
            } else {
                const size_t end = text.find("\n[", begin);
                CTargetArea area;
                // npos as the length takes the rest of the text.
                area.Parse(text.substr(begin, end == std::string_view::npos ? end : end - begin));
                names.push_back(area.name);
            }
        }
        // Searching from the closing bracket for "\r\n[" means a '[' inside a line is never taken
        // as the next header.
        start = text.find("\r\n[", close);
        if (start != std::string_view::npos)
            start += 2;
    }
    return names;
}

std::string RandomTargetText(std::mt19937& rng) {
    // Near-miss headers (lower case, spaced, an extra digit, an unclosed bracket), duplicates, and
    // lone CR or LF let random texts reach every rule.
    static const char* const kPieces[] = {
        "[TargetArea001]",
        "[TargetArea002]",
        "[ TargetArea003 ]",
        "[TargetArea0010]",
        "[targetarea001]",
        "[Other]",
        "[TargetArea",
        "Name=",
        "Name=A",
        "Name=B",
        "Name=C",
        "\r\n",
        "\r\n",
        "\r\n",
        "\n",
        "\r",
        "]",
        "[",
        " ",
        "x",
    };
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    // Up to 60 pieces, so the text may be empty, and Load must still succeed.
    std::uniform_int_distribution<int> length(0, 60);
    std::string text;
    for (int i = length(rng); i > 0; --i)
        text += kPieces[piece(rng)];
    return text;
}

std::vector<std::string> AreaNames(const CTheater& theater) {
    std::vector<std::string> names;
    for (const auto& area : theater.GetTargetAreas())
        names.push_back(area->name.empty() ? "(empty)" : area->name);
    return names;
}

} // namespace

TEST_F(TheaterTest, OnePassLookupGivesTheFirstOccurrenceOfEveryHeader) {
    install.WriteStandard();
    std::mt19937 rng(20061);
    int roundsWithAreas = 0;
    // Each round rewrites the target file and reloads the same theater, which must then hold only
    // that text's areas.
    for (int round = 0; round < 400; ++round) {
        const std::string text = RandomTargetText(rng);
        install.Loose("TestTargets.ini", text);
        ASSERT_TRUE(Load()) << round;
        auto expected = AreaNamesTheSlowWay(text);
        for (auto& name : expected)
            if (name.empty())
                name = "(empty)";
        ASSERT_EQ(AreaNames(theater), expected) << "round " << round << ": " << text;
        // Counts the rounds with two or more areas, so the check below shows the texts exercise
        // several headers.
        roundsWithAreas += expected.size() >= 2;
    }
    // The texts must be varied enough to hold several areas most of the time.
    EXPECT_GT(roundsWithAreas, 100);
}

// Theater names are the folders under TERRAIN, sorted without regard to case and each followed by
// CR LF; plain files are skipped.
TEST(TheaterList, ListsTheFoldersOfTheTerrainFolder) {
    TempDir dir;
    for (const char* name : {"Zulu", "alpha", "Bravo"})
        fs::create_directories(dir.Path() / "AXW1" / "TERRAIN" / name);
    dir.Write("AXW1/TERRAIN/readme.txt", "not a theater");
    const std::string install = (dir.Path() / "AXW1").string();
    EXPECT_EQ(GetTheaterList(install), "alpha\r\nBravo\r\nZulu\r\n");
    // A trailing backslash on the installation path gives the same list; a missing or empty path
    // gives an empty one.
    EXPECT_EQ(GetTheaterList(install + "\\"), "alpha\r\nBravo\r\nZulu\r\n");
    EXPECT_EQ(GetTheaterList((dir.Path() / "elsewhere").string()), "");
    EXPECT_EQ(GetTheaterList(""), "");
}
