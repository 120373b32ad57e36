// The demo installation read end to end by the editor's own readers: every catalog list,
// both theaters (loose files and archive), their map picture files and the carrier detection.
#include "catalog/aircraftcatalog.h"
#include "config/axw1config.h"
#include "install/catfile.h"
#include "catalog/flightlistcatalog.h"
#include "catalog/groundobjectcatalog.h"
#include "install/installfs.h"
#include "install/measureunit.h"
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "theater/theaterlist.h"
#include "demotestsupport.h"
#include "map/mapimagefile.h"
#include "recordingprompter.h"
#include "tempdir.h"
#include "text/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// Records every category the theater registers, keyed in upper case so lookups ignore case. An
// unknown category reads as 0, so the test can tell which custom categories a load added.
class CategoryValues final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view category) const override {
        const auto it = values.find(text::ToUpper(category));
        return it == values.end() ? 0 : it->second;
    }
    void SetTargetTypeValue(std::string_view category, int value) override {
        values[text::ToUpper(category)] = value;
    }
    std::map<std::string, int> values;
};

// The twenty general categories every theater must list. The expected total of 22 below leaves
// room for exactly two more.
const char* const kGeneralCategories[] = {
    "AAA",       "CHEMICAL_WEAPONS_PLANT", "CITY_BUILDING", "COMM_BUILDING", "COMMAND_BUILDING",
    "EW_RADAR",  "FUEL_STORAGE",           "HANGAR",        "LARGE_RUNWAY",  "MEDIUM_RUNWAY",
    "MISC",      "OIL_REFINERY",           "POWER_PLANT",   "RADAR",         "SAM_LAUNCHER",
    "SAM_RADAR", "SMALL_RUNWAY",           "TOWER",         "WAREHOUSE",     "WINDSOCK",
};

// Path of demo installation A as a string. DemoInstallA generates the installation first when its
// marker file is missing.
std::string Install() {
    return DemoInstallA().string();
}

// Loads a theater of the demo installation and checks what every theater must offer.
void ExpectRichTheater(const std::string& name) {
    // Labels failures with the theater name, since this helper runs for both theaters.
    SCOPED_TRACE(name);
    CTheater theater;
    theater.SetName(name);
    CategoryValues options;
    RecordingPrompter prompter;
    // An ASSERT inside a void helper returns only from the helper, and the calling test goes on.
    ASSERT_TRUE(theater.Load(Install(), options, prompter));
    // No message may reach the prompter while a demo theater loads.
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_FALSE(theater.GetFullName().empty());
    // Square maps of at least 300000 units a side. The area and waypoint bounds checks rely on
    // these limits.
    EXPECT_GE(theater.GetWidth(), 300000.0);
    EXPECT_EQ(theater.GetWidth(), theater.GetHeight());

    std::set<std::string> categories;
    // Reads the list as alternating entries and collects every second one, starting at index 1.
    // For {a, X, b, Y} that gives X and Y. The set removes duplicates before the count of 22.
    for (size_t i = 1; i < theater.GetTargetTypes().size(); i += 2)
        categories.insert(theater.GetTargetTypes()[i]);
    for (const char* c : kGeneralCategories)
        EXPECT_TRUE(categories.count(c)) << c;
    // The set holds distinct categories only, so 20 general plus the 2 custom ones gives 22.
    EXPECT_EQ(categories.size(), 22u); // and two custom ones, registered with the options
    EXPECT_TRUE(options.values.count("BRIDGE"));
    EXPECT_TRUE(options.values.count("NAVAL_PIER"));

    const auto& areas = theater.GetTargetAreas();
    EXPECT_GE(areas.size(), 30u);
    std::set<std::string> sides;
    int small = 0, large = 0, airfields = 0;
    for (const auto& a : areas) {
        sides.insert(a->alignment);
        EXPECT_FALSE(a->targets.empty()) << a->name;
        EXPECT_GE(a->positionX, 0.0);
        EXPECT_LE(a->positionX, theater.GetWidth());
        EXPECT_GE(a->positionY, 0.0);
        EXPECT_LE(a->positionY, theater.GetHeight());
        // Booleans add as 0 or 1. An area counts as small only at exactly the minimum radius, and
        // as large only above it.
        small += a->radius == CTargetArea::kMinimumRadius;
        large += a->radius > CTargetArea::kMinimumRadius;
        airfields += a->isAirfield;
    }
    EXPECT_TRUE(sides.count("FRIENDLY") && sides.count("ENEMY"));
    EXPECT_GT(small, 3);
    EXPECT_GT(large, 10);
    EXPECT_GE(airfields, 6);

    // Each side must appear in the runway text between semicolons.
    const std::string runways = theater.GetRunwayList();
    for (const char* kind : {";FRIENDLY;", ";ENEMY;"})
        EXPECT_NE(runways.find(kind), std::string::npos) << kind;
    // Each runway size must occur as a target with a non-empty heading in at least one area.
    for (const char* category : {"SMALL_RUNWAY", "MEDIUM_RUNWAY", "LARGE_RUNWAY"})
        EXPECT_NE(std::find_if(areas.begin(), areas.end(),
                               [&](const auto& a) {
                                   return std::any_of(
                                       a->targets.begin(), a->targets.end(), [&](const auto& t) {
                                           return t->category == category && !t->heading.empty();
                                       });
                               }),
                  areas.end())
            << category;
    EXPECT_GE(theater.GetNations().size(), 2u);
    // The nation list must name at least one friendly and one enemy nation in the " - SIDE ("
    // form.
    EXPECT_NE(theater.GetNationList().find(" - FRIENDLY ("), std::string::npos);
    EXPECT_NE(theater.GetNationList().find(" - ENEMY ("), std::string::npos);
}

// Replaces only the first "%d" with the level, e.g. "Map%d.bmp" and 3 give "Map3.bmp". Without
// "%d", find returns npos and std::string::replace throws out_of_range.
std::string LevelFile(const std::string& format, int level) {
    std::string path = format;
    path.replace(path.find("%d"), 2, std::to_string(level));
    return path;
}

// For "a\\b\\c.bmp" this gives "c.bmp". With no backslash, npos + 1 wraps to 0 and the whole
// string comes back.
std::string AfterLastBackslash(const std::string& path) {
    return path.substr(path.find_last_of('\\') + 1);
}

} // namespace

TEST(DemoInstallReads, TheaterListNamesBothTheaters) {
    // Both names in this order, each ended with CR LF.
    EXPECT_EQ(GetTheaterList(Install()), "Ostrande\r\nValmerie\r\n");
}

TEST(DemoInstallReads, LooseTheaterLoadsWithEverythingADesignerNeeds) {
    // Precondition: Valmerie's data lies in loose files, so this load reads no archive.
    ASSERT_TRUE(fs::exists(DemoInstallA() / "Terrain/Valmerie/Valmerie_Targets.ini"));
    ExpectRichTheater("Valmerie");
}

TEST(DemoInstallReads, ArchivedTheaterLoadsFromItsArchiveAlone) {
    // With none of Ostrande's three INI files present loose, a successful load can only come from
    // its archive.
    for (const char* loose : {"Ostrande_Types.ini", "Ostrande_Targets.ini", "Ostrande_Nations.ini"})
        ASSERT_FALSE(fs::exists(DemoInstallA() / "Terrain/Ostrande" / loose)) << loose;
    ExpectRichTheater("Ostrande");
}

TEST(DemoInstallReads, MapPicturesAreWhereTheTheatersSayAtEachLevel) {
    CategoryValues options;
    RecordingPrompter prompter;
    CTheater valmerie;
    valmerie.SetName("Valmerie");
    ASSERT_TRUE(valmerie.Load(Install(), options, prompter));
    InstallFs files(Install());
    // Valmerie ships loose pictures for levels 1 to 3 only, and levels 4 to 9 must be absent.
    for (int level = 1; level <= 9; ++level) {
        const bool present =
            files.FindFilePath(LevelFile(valmerie.GetTileNameFormat(), level)).has_value();
        EXPECT_EQ(present, level <= 3) << "Valmerie level " << level;
    }
    CTheater ostrande;
    ostrande.SetName("Ostrande");
    ASSERT_TRUE(ostrande.Load(Install(), options, prompter));
    CCatFile archive;
    // The archive is located through the installation's file lookup, using the name the theater
    // gives.
    ASSERT_TRUE(archive.Open(*files.FindFilePath(ostrande.GetCatFile())));
    for (int level = 1; level <= 9; ++level) {
        const std::string file = LevelFile(ostrande.GetTileNameFormat(), level);
        // Loose lookup uses the full formatted path, while archive members are looked up by bare
        // file name. Ostrande has pictures for levels 1 and 2 only.
        EXPECT_FALSE(files.FindFilePath(file).has_value()) << "loose Ostrande level " << level;
        EXPECT_EQ(archive.Exists(AfterLastBackslash(file)), level <= 2)
            << "Ostrande level " << level;
    }
}

TEST(DemoInstallReads, EveryAircraftTypeHasTexturesRolesAndLoadouts) {
    // Newline-separated with LF alone, unlike the CR LF theater list.
    const CAircraftCatalog aircraft(Install());
    EXPECT_EQ(aircraft.GetAircraftList(), "Ardane\nBelvix\nCorsane\nDravik\nEssan\nFyrel\n");
    std::set<std::string> roles;
    for (const char* type : {"Ardane", "Belvix", "Corsane", "Dravik", "Essan", "Fyrel"}) {
        SCOPED_TRACE(type);
        const AircraftDetailsResult r = aircraft.ReadAircraftDetails(type);
        EXPECT_TRUE(r.ok);
        EXPECT_GE(r.details.textureSets.size(), 2u); // the empty entry and at least one set
        EXPECT_FALSE(r.details.roles.empty());
        EXPECT_FALSE(r.details.loadouts.empty());
        roles.insert(r.details.roles.begin(), r.details.roles.end());
    }
    // The union of roles over all six types must equal exactly these ten.
    EXPECT_EQ(roles,
              (std::set<std::string>{"CAP", "SWEEP", "ESCORT", "INTERCEPT", "CAS", "ANTI_SHIP",
                                     "ARMED_RECON", "STRIKE", "RECON", "SEAD"}));
}

TEST(DemoInstallReads, GroundObjectsTellVehiclesShipsAndTheCarrier) {
    CGroundObjectCatalog ground;
    TempDir log;
    // The catalog writes its log into a temporary folder.
    ground.LoadGroundObjects(Install(), log.Path() / "log.txt");
    // Each entry is "name (display name)", ended with CR LF, in this order.
    EXPECT_EQ(ground.GetVehicleList(),
              "Flakvel (Canon antia\xE9rien Flakvel)\r\nLorvan (Camion Lorvan 6x6)\r\n"
              "Mavrin (Transport de troupes Mavrin)\r\nSarnet (Lanceur de missiles Sarnet)\r\n"
              "SarnetRadar (Radar de tir Sarnet)\r\nTarask (Char Tarask)\r\n"
              "Vigie (Radar de veille Vigie)\r\n");
    EXPECT_EQ(ground.GetShipList(), "Albatrane (Porte-avions Albatrane)\r\n"
                                    "Brisant (Fr\xE9gate Brisant)\r\nKelvoran (Cargo Kelvoran)\r\n"
                                    "Sterne (Patrouilleur Sterne)\r\n");
    // The carrier's data file lies only in the archive; a deck without catapult or cable
    // does not make a carrier.
    EXPECT_TRUE(ground.IsCarrier("Albatrane"));
    // The lower-case name still matches, so ship lookup ignores case.
    EXPECT_TRUE(ground.IsShip("brisant"));
    EXPECT_FALSE(ground.IsCarrier("Brisant"));
    EXPECT_FALSE(ground.IsShip("Sarnet")); // data file from the archive too
    // Every ground object must offer at least one texture set.
    for (const GroundObjectInfo& g : ground.Objects())
        EXPECT_FALSE(g.textureSets.empty()) << g.name;
}

TEST(DemoInstallReads, FlightListsComeFromTheArchiveAndTheNewerLooseSquadronList) {
    CFlightListCatalog lists;
    // Each list has its own loader, and all four are called before reading.
    lists.LoadNations(Install());
    lists.LoadSquadrons(Install());
    lists.LoadCallsigns(Install());
    lists.LoadFormations(Install());
    EXPECT_EQ(lists.GetNations().size(), 5u);
    EXPECT_EQ(lists.GetNations().front().displayName, "R\xE9publique de Lestrie");
    EXPECT_EQ(lists.GetSquadrons().size(), 8u); // PilotData's list wins over the archive's
    EXPECT_EQ(lists.GetCallsigns().size(), 28u);
    EXPECT_EQ(lists.GetFormationList(), "Echelon\nTrail\nLineAbreast\nWedge\nDiamond\n");

    // Without the loose list the archive's older one is read.
    TempDir copy;
    // Only the archive is copied into a fresh folder, so the loose squadron list is absent and the
    // archive's 6 entries are read instead of 8.
    fs::create_directories(copy.Path() / "Flight");
    fs::copy_file(DemoInstallA() / "Flight/MissionData.cat",
                  copy.Path() / "Flight/MissionData.cat");
    CFlightListCatalog archived;
    archived.LoadSquadrons(copy.Path().string());
    EXPECT_EQ(archived.GetSquadrons().size(), 6u);
}

TEST(DemoInstallReads, DemoOptionsOpenTheDemoWithItsLanguageUnitsAndCatalogs) {
    // Runs the options script through bash. Its standard output is the options text.
    const CommandRun options = RunProgram("bash", {DEMO_OPTIONS_SCRIPT, Install()});
    ASSERT_EQ(options.exitCode, 0) << options.err;
    TempDir app;
    // Written where CAXW1Config looks for it, in the application folder given to its constructor.
    app.Write("options.ini", options.out);
    CAXW1Config config(app.Path());
    EXPECT_FALSE(config.IsFirstStart());
    EXPECT_EQ(config.GetInstallPath(), Install());
    // The literal is split because a hex escape takes every following hex digit, and "a" would
    // otherwise join the escape.
    EXPECT_EQ(config.GetLanguage(), "Fran\xE7"
                                    "ais");
    EXPECT_FALSE(config.GetUpdateAtStartUp());
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Distance), "km");
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Speed), "km/h");
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Altitude), "m");
    // The script sets the two custom categories and SAM_RADAR to 1.
    EXPECT_EQ(config.GetTargetTypeValue("BRIDGE"), 1);
    EXPECT_EQ(config.GetTargetTypeValue("NAVAL_PIER"), 1);
    EXPECT_EQ(config.GetTargetTypeValue("SAM_RADAR"), 1);
    // The installation's catalogs come with it.
    EXPECT_EQ(config.GetTheaterList(), "Ostrande\r\nValmerie\r\n");
    EXPECT_NE(config.GetShipList().find("Albatrane"), std::string::npos);
    EXPECT_EQ(config.GetFlightLists().GetSquadrons().size(), 8u);
    // Saving writes the same options back.
    ASSERT_EQ(config.SaveOptions(), "");
    EXPECT_EQ(Slurp(app.Path() / "options.ini"), options.out);
}

// What the map view will open: Valmerie's highest loose level, Ostrande's extracted from its
// archive into a scratch folder and removed after use.
TEST(DemoInstallReads, MapPictureLookupTakesTheHighestLevel) {
    CategoryValues options;
    RecordingPrompter prompter;
    TempDir scratch;
    CTheater valmerie;
    valmerie.SetName("Valmerie");
    ASSERT_TRUE(valmerie.Load(Install(), options, prompter));
    // Valmerie's best picture is loose level 3, used in place without extraction.
    const auto loose = MapImageFile::Find(valmerie, Install(), scratch.Path());
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->Level(), 3);
    EXPECT_FALSE(loose->Extracted());

    CTheater ostrande;
    ostrande.SetName("Ostrande");
    ASSERT_TRUE(ostrande.Load(Install(), options, prompter));
    fs::path extractedPath;
    {
        const auto archived = MapImageFile::Find(ostrande, Install(), scratch.Path());
        ASSERT_TRUE(archived);
        EXPECT_EQ(archived->Level(), 2);
        EXPECT_TRUE(archived->Extracted());
        extractedPath = archived->Path();
        // The first two bytes must be the BMP signature "BM".
        std::ifstream bmp(extractedPath, std::ios::binary);
        char magic[2] = {};
        bmp.read(magic, 2);
        EXPECT_EQ(std::string(magic, 2), "BM");
    }
    EXPECT_FALSE(fs::exists(extractedPath));
}
