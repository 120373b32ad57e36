/*
 * Exercises CAXW1Config, which is built on an application folder, reads options.ini from it if
 * present, and keeps general options, measure units and two target-type lists in memory. Setters
 * change only memory; SaveOptions writes OptionsText to the folder and returns an error text,
 * empty on success, and ReadOptions reads the file again into the same object.
 * AppFolderFromEnvironment picks the folder from CARTAVAL_HOME, then XDG_CONFIG_HOME, then HOME.
 * The install path also drives a scan of the installation's ship and formation lists, logged into
 * the folder. Each test points CARTAVAL_HOME at its own temporary folder.
 */
#include "config/axw1config.h"
#include "catwriter.h"
#include "io/fileio.h"
#include "msntext.h"
#include "scopedenv.h"
#include "tempdir.h"
#include "text/codepage.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Default general categories in the order OptionsText writes them; tests index into them, for
// example 13 is RADAR, 15 SAM_RADAR and 17 TOWER, and their count of 20 sets the expected list
// size.
const char* const kCategories[] = {
    "AAA",       "CHEMICAL_WEAPONS_PLANT", "CITY_BUILDING", "COMM_BUILDING", "COMMAND_BUILDING",
    "EW_RADAR",  "FUEL_STORAGE",           "HANGAR",        "LARGE_RUNWAY",  "MEDIUM_RUNWAY",
    "MISC",      "OIL_REFINERY",           "POWER_PLANT",   "RADAR",         "SAM_LAUNCHER",
    "SAM_RADAR", "SMALL_RUNWAY",           "TOWER",         "WAREHOUSE",     "WINDSOCK",
};

// Every test gets its own application folder; the real one is never touched.
class Config : public ::testing::Test {
protected:
    // dir_ is declared before home_, so it is constructed first and its path exists when
    // CARTAVAL_HOME is set to it.
    Config() : home_("CARTAVAL_HOME", dir_.Path().c_str()) {}

    // Writes options.ini directly, without the config, so each test controls the exact bytes read.
    void WriteOptions(const std::string& text) const { dir_.Write("options.ini", text); }
    // Gives the raw file for comparison with OptionsText.
    std::string ReadBack() const { return io::ReadWholeFile(dir_.Path() / "options.ini").bytes; }

    TempDir dir_;
    ScopedEnv home_;
};

// Each default category with value 1, each line ended by CRLF, as the general section is expected
// on a first start.
std::string DefaultTargetLines() {
    std::string lines;
    for (const char* c : kCategories)
        lines += std::string(c) + "=1\r\n";
    return lines;
}

} // namespace

// With no options.ini every getter returns its default, yet OptionsText still renders all four
// sections, the custom one empty.
TEST_F(Config, FirstRunWithoutOptionsFile) {
    CAXW1Config config(dir_.Path());
    EXPECT_TRUE(config.IsFirstStart());
    EXPECT_EQ(config.GetLanguage(), "");
    EXPECT_EQ(config.GetInstallPath(), "");
    EXPECT_FALSE(config.GetUpdateAtStartUp());
    // Kept at full size: a size of 0 would leave every target icon invisible.
    EXPECT_EQ(config.GetTargetsIconSizePercent(), 100);
    // The defaults follow kCategories in the same order, each with the value "1".
    ASSERT_EQ(config.GetGeneralTargetTypes().size(), std::size(kCategories));
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        EXPECT_EQ(config.GetGeneralTargetTypes()[i].category, kCategories[i]);
        EXPECT_EQ(config.GetGeneralTargetTypes()[i].value, "1");
    }
    EXPECT_TRUE(config.GetCustomTargetTypes().empty());
    // Each measure unit defaults to 1, and a blank CRLF line separates the sections.
    EXPECT_EQ(config.OptionsText(), "[GeneralOptions]\r\nlanguage=\r\nAXW1InstallPath=\r\n"
                                    "UpdateAtStartUp=0\r\nTargetsIconSizePercent=100\r\n\r\n"
                                    "[MeasureUnits]\r\nDistance=1\r\nSpeed=1\r\nAltitude=1\r\n\r\n"
                                    "[GeneralTargetTypes]\r\n" +
                                        DefaultTargetLines() + "\r\n[CustomTargetTypes]\r\n");
}

TEST_F(Config, SavedOptionsReadBackTheSame) {
    // The language is held as CP1252 bytes, which must reach the file and come back unchanged.
    const std::string language = text::Utf8ToCp1252("Français");
    const std::string path = "/jeux/AXW1 [copie]"; // stored as typed, no separator added
    {
        // The folder does not exist yet; a successful save must create it. The scope destroys this
        // object before a fresh one reads the file.
        CAXW1Config config(dir_.Path() / "new" / "folder");
        config.SetLanguage(language);
        config.SetInstallPath(path);
        config.SetUpdateAtStartUp(true);
        config.SetTargetsIconSizePercent(50);
        config.SetUnit(MeasureKind::Distance, 3);
        config.SetUnit(MeasureKind::Speed, 4);
        config.SetUnit(MeasureKind::Altitude, 2);
        // "radar" matches the general RADAR regardless of case, so only that entry changes; BUNKER
        // matches nothing and is added to the custom list.
        config.SetTargetTypeValue("radar", 0);
        config.SetTargetTypeValue("BUNKER", 1);
        ASSERT_EQ(config.SaveOptions(), "");
    }
    const auto saved = io::ReadWholeFile(dir_.Path() / "new" / "folder" / "options.ini");
    ASSERT_TRUE(saved.ok);
    std::string targets = DefaultTargetLines();
    // The leading newline keeps the pattern from matching EW_RADAR=1, which comes earlier; the
    // length 10 is 1 + 7 + 2.
    targets.replace(targets.find("\nRADAR=1\r\n"), 10, "\nRADAR=0\r\n");
    EXPECT_EQ(saved.bytes, "[GeneralOptions]\r\nlanguage=" + language +
                               "\r\nAXW1InstallPath=" + path +
                               "\r\nUpdateAtStartUp=1\r\nTargetsIconSizePercent=50\r\n\r\n"
                               "[MeasureUnits]\r\nDistance=3\r\nSpeed=4\r\nAltitude=2\r\n\r\n"
                               "[GeneralTargetTypes]\r\n" +
                               targets + "\r\n[CustomTargetTypes]\r\nBUNKER=1\r\n");

    // A fresh object on the same folder; its OptionsText equalling the saved bytes shows that a
    // save and a load lose nothing.
    const CAXW1Config read(dir_.Path() / "new" / "folder");
    EXPECT_FALSE(read.IsFirstStart());
    EXPECT_EQ(read.GetLanguage(), language);
    EXPECT_EQ(read.GetInstallPath(), path);
    EXPECT_TRUE(read.GetUpdateAtStartUp());
    EXPECT_EQ(read.GetTargetsIconSizePercent(), 50);
    // Unit positions map to symbols: distance 3 is mi(naut), speed 4 is nd, altitude 2 is ft.
    EXPECT_EQ(read.GetUnitSymbol(MeasureKind::Distance), "mi(naut)");
    EXPECT_EQ(read.GetUnitSymbol(MeasureKind::Speed), "nd");
    EXPECT_EQ(read.GetUnitSymbol(MeasureKind::Altitude), "ft");
    EXPECT_EQ(read.OptionsText(), saved.bytes);
}

TEST_F(Config, BracketInAValueDoesNotCutItsSection) {
    // A line is a header only when it is wholly bracketed, so the install path and the custom key
    // DEPOT [A] keep their brackets and the sections go on past them.
    WriteOptions(Crlf({"[GeneralOptions]", "language=", "AXW1InstallPath=/jeux/AXW1 [copie]/",
                       "UpdateAtStartUp=1", "TargetsIconSizePercent=30", "", "[CustomTargetTypes]",
                       "DEPOT [A]=0", "SILO=1"}));
    const CAXW1Config config(dir_.Path());
    EXPECT_EQ(config.GetInstallPath(), "/jeux/AXW1 [copie]/");
    EXPECT_TRUE(config.GetUpdateAtStartUp());
    EXPECT_EQ(config.GetTargetsIconSizePercent(), 30);
    ASSERT_EQ(config.GetCustomTargetTypes().size(), 2u);
    EXPECT_EQ(config.GetCustomTargetTypes()[0].category, "DEPOT [A]");
    // Lookup ignores case: silo finds SILO.
    EXPECT_EQ(config.GetTargetTypeValue("silo"), 1);
}

// A text editor may put a byte-order mark before the first header: the options still read.
TEST_F(Config, HeaderAfterAByteOrderMarkIsStillFound) {
    // A byte-order mark before the first header, and a header padded with spaces, which must still
    // open [MeasureUnits] for Distance=3 to be read.
    WriteOptions("\xEF\xBB\xBF" +
                 Crlf({"[GeneralOptions]", "language=English.qm", "AXW1InstallPath=/jeux/AXW1/",
                       " [MeasureUnits]  ", "Distance=3"}));
    const CAXW1Config config(dir_.Path());
    EXPECT_EQ(config.GetLanguage(), "English.qm");
    EXPECT_EQ(config.GetInstallPath(), "/jeux/AXW1/");
    EXPECT_FALSE(config.IsFirstStart());
    EXPECT_EQ(config.GetUnitIndex(MeasureKind::Distance), 3);
}

TEST_F(Config, GeneralOptionsRules) {
    // Each case is a [GeneralOptions] body with the expected first-start flag, update flag and
    // icon size.
    struct Case {
        const char* lines;
        bool firstStart;
        bool update;
        int iconSize;
    } cases[] = {
        {"LANGUAGE=Deutsch\r\nUpdateAtStartUp=1\r\nTargetsIconSizePercent=10\r\n", false, true, 10},
        {"AXW1InstallPath=C:\\AXW1\\\r\nUpdateAtStartUp=0\r\n", false, false, 100},
        {"language=\r\nUpdateAtStartUp=oui\r\nTargetsIconSizePercent=abc\r\n", true, false, 100},
        {"TargetsIconSizePercent=0\r\n", true, false, 100},
        {"TargetsIconSizePercent=250\r\n", true, false, 100},
        {"TargetsIconSizePercent=-5\r\n", true, false, 100},
    };
    // Keys match regardless of case (LANGUAGE). In these cases first start is false only when a
    // language or install path is non-empty; icon sizes 0, 250, -5 and abc are refused, leaving
    // 100, while 10 is kept; UpdateAtStartUp=oui is not read as set.
    for (const Case& c : cases) {
        WriteOptions(std::string("[GeneralOptions]\r\n") + c.lines);
        // A fresh config each round, so a refused value shows the default, not the previous case's
        // value.
        const CAXW1Config config(dir_.Path());
        EXPECT_EQ(config.IsFirstStart(), c.firstStart) << c.lines;
        EXPECT_EQ(config.GetUpdateAtStartUp(), c.update) << c.lines;
        EXPECT_EQ(config.GetTargetsIconSizePercent(), c.iconSize) << c.lines;
    }
}

TEST_F(Config, UnreadableUpdateValueKeepsTheCurrentFlag) {
    WriteOptions(Crlf({"[GeneralOptions]", "UpdateAtStartUp=1"}));
    CAXW1Config config(dir_.Path());
    ASSERT_TRUE(config.GetUpdateAtStartUp());
    WriteOptions(Crlf({"[GeneralOptions]", "UpdateAtStartUp=yes"}));
    // ReadOptions reads again into the same object; the unreadable yes leaves the true read
    // before, whereas a fresh object would show false.
    config.ReadOptions();
    EXPECT_TRUE(config.GetUpdateAtStartUp());
}

TEST_F(Config, MeasureUnitsAreOneBasedPositions) {
    // Positions are 1-based: Distance=4 is out of range and yields index 1, Speed=2 is km/h,
    // Altitude=2 is ft.
    WriteOptions(Crlf({"[MeasureUnits]", "Distance=4", "Speed=2", "Altitude=2"}));
    CAXW1Config config(dir_.Path());
    EXPECT_EQ(config.GetUnitIndex(MeasureKind::Distance), 1); // there is no fourth distance
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Speed), "km/h");
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Altitude), "ft");
    // An absent key changes nothing.
    WriteOptions(Crlf({"[MeasureUnits]", "Distance=2"}));
    config.ReadOptions();
    // Distance 2 is km, while Speed keeps the km/h from the first read.
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Distance), "km");
    EXPECT_EQ(config.GetUnitSymbol(MeasureKind::Speed), "km/h");
}

TEST_F(Config, TargetTypeSectionsMergeByCategory) {
    // Covers radar in lower case merging onto RADAR, a blank line that does not end its section, a
    // lone CR that separates NEW_GENERAL from TOWER, a custom RADAR that repeats a general one,
    // and a line without '='.
    WriteOptions("[GeneralTargetTypes]\r\nradar=0\r\n\r\nNEW_GENERAL=0\rTOWER=0\n"
                 "\r\n[CustomTargetTypes]\r\nRADAR=1\r\nBUNKER=0\r\nno equals sign\r\n");
    const CAXW1Config config(dir_.Path());
    const auto& general = config.GetGeneralTargetTypes();
    // 20 defaults plus NEW_GENERAL, appended at the end, make 21.
    ASSERT_EQ(general.size(), std::size(kCategories) + 1);
    EXPECT_EQ(general[13].category, "RADAR"); // written as the list has it
    EXPECT_EQ(general[13].value, "0");
    EXPECT_EQ(general[17].value, "0"); // TOWER, after a lone CR
    EXPECT_EQ(general.back().category, "NEW_GENERAL");
    const auto& custom = config.GetCustomTargetTypes();
    // The custom list keeps all three, the duplicate RADAR included; the line without '=' gets an
    // empty category and the whole line as its value.
    ASSERT_EQ(custom.size(), 3u);
    EXPECT_EQ(custom[0].category, "RADAR");
    EXPECT_EQ(custom[2].category, "");
    EXPECT_EQ(custom[2].value, "no equals sign");
    // The general entry is found first.
    EXPECT_EQ(config.GetTargetTypeValue("Radar"), 0);
    // bunker is found only in the custom list; HANGAR keeps its default 1.
    EXPECT_EQ(config.GetTargetTypeValue("bunker"), 0);
    EXPECT_EQ(config.GetTargetTypeValue("HANGAR"), 1);
}

TEST_F(Config, SetTargetTypeValueWritesTheFirstMatchOrAddsACustomOne) {
    // SAM_RADAR is present in both lists, since the general defaults already hold it.
    WriteOptions(Crlf({"[CustomTargetTypes]", "SAM_RADAR=1", "BUNKER=1"}));
    CAXW1Config config(dir_.Path());
    config.SetTargetTypeValue("sam_radar", 0);
    config.SetTargetTypeValue("bunker", 0);
    config.SetTargetTypeValue("Depot", 1);
    // sam_radar writes only the first match, general index 15, so the custom SAM_RADAR keeps 1.
    EXPECT_EQ(config.GetGeneralTargetTypes()[15].value, "0");
    ASSERT_EQ(config.GetCustomTargetTypes().size(), 3u);
    EXPECT_EQ(config.GetCustomTargetTypes()[0].value, "1"); // the general entry took the value
    EXPECT_EQ(config.GetCustomTargetTypes()[1].value, "0");
    // Depot, found in neither list, is appended to the custom list in the case given and is then
    // found as DEPOT; an unknown category reads as 0.
    EXPECT_EQ(config.GetCustomTargetTypes()[2].category, "Depot");
    EXPECT_EQ(config.GetTargetTypeValue("DEPOT"), 1);
    EXPECT_EQ(config.GetTargetTypeValue("UNKNOWN"), 0);
}

TEST_F(Config, FailedSaveIsReportedAndChangesNothingOnDisk) {
    // A folder stands where the options file should be written.
    fs::create_directories(dir_.Path() / "options.ini" / "keep");
    CAXW1Config config(dir_.Path());
    config.SetLanguage("Deutsch");
    // A non-empty return carries the error; the in-memory language stays as set.
    EXPECT_NE(config.SaveOptions(), "");
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "options.ini" / "keep"));
    EXPECT_EQ(config.GetLanguage(), "Deutsch");
    // Only the options file is in the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);

    // A file stands where the application folder should be created.
    dir_.Write("blocker", "x");
    // The application folder cannot be created beneath a regular file, so this save fails as well.
    CAXW1Config blocked(dir_.Path() / "blocker" / "cartaval");
    EXPECT_NE(blocked.SaveOptions(), "");
}

TEST_F(Config, SaveReplacesThePreviousFile) {
    // Obsolete is no known key; the saved file holds only what OptionsText renders.
    WriteOptions(Crlf({"[GeneralOptions]", "language=Deutsch", "Obsolete=1"}));
    CAXW1Config config(dir_.Path());
    config.SetLanguage("English");
    ASSERT_EQ(config.SaveOptions(), "");
    EXPECT_EQ(ReadBack(), config.OptionsText());
    EXPECT_EQ(ReadBack().find("Obsolete"), std::string::npos);
}

TEST_F(Config, VersionInfo) {
    const CAXW1Config config(dir_.Path());
    // Keys match regardless of case; Comments gives an empty string.
    EXPECT_EQ(config.GetVersionInfo("productname"), "Le Cartaval");
    EXPECT_EQ(config.GetVersionInfo("FILEVERSION"), "2006 SR2");
    EXPECT_EQ(config.GetVersionInfo("Comments"), "");
}

TEST_F(Config, TheApplicationFolderComesFromTheEnvironment) {
    WriteOptions(Crlf({"[GeneralOptions]", "language=Deutsch"}));
    // The fixture's CARTAVAL_HOME is read here, and the log file lives in that same folder.
    const CAXW1Config config(CAXW1Config::AppFolderFromEnvironment());
    EXPECT_EQ(config.GetAppFolder(), dir_.Path());
    EXPECT_EQ(config.GetLanguage(), "Deutsch");
    EXPECT_EQ(config.GetLogPath(), dir_.Path() / "log.txt");

    TempDir other;
    // A folder without options.ini is a first start whatever the fixture's folder holds.
    EXPECT_TRUE(CAXW1Config(other.Path()).IsFirstStart());
}

TEST_F(Config, ApplicationFolderFallsBackToTheUserConfigFolder) {
    TempDir home;
    ScopedEnv homeEnv("HOME", home.Path().c_str());
    // With CARTAVAL_HOME unset, an absolute XDG_CONFIG_HOME wins and gets cartaval appended; the
    // block ends its ScopedEnv before the loop.
    ScopedEnv noCartavalHome("CARTAVAL_HOME", nullptr);
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/srv/config");
        EXPECT_EQ(CAXW1Config::AppFolderFromEnvironment(), fs::path("/srv/config/cartaval"));
    }
    // Unset, empty or relative XDG_CONFIG_HOME values all fall back to HOME/.config/cartaval.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        ScopedEnv env("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(CAXW1Config::AppFolderFromEnvironment(), home.Path() / ".config" / "cartaval");
    }
    // An empty CARTAVAL_HOME is ignored the same way as an unset one.
    ScopedEnv empty("CARTAVAL_HOME", "");
    EXPECT_EQ(CAXW1Config::AppFolderFromEnvironment(), home.Path() / ".config" / "cartaval");
}

// The installation's lists are read at creation and again, from scratch, when the path
// changes; the scan leaves its trace in the application folder.
TEST_F(Config, InstallationCatalogsFollowTheInstallPath) {
    TempDir install;
    install.Write("Objects/GroundObject/Porteur/Porteur.ini",
                  IniSection("GroundObjectData",
                             {"ObjectFullName=Porte-avions", "ObjectDataFile=Porteur.dat"}));
    install.Write("Objects/GroundObject/Porteur/Porteur.dat",
                  IniSection("MissionData", {"GroundObjectRole=WARSHIP"}) +
                      IniSection("Pont", {"SystemType=FLIGHT_DECK"}) +
                      IniSection("Catapulte", {"SystemType=CATAPULT"}));
    install.Write("Flight/formation.ini", IniSection("FormationType001", {"Name=Echelon"}));
    // The path ends with a separator, as a stored install path may.
    WriteOptions(Crlf({"[GeneralOptions]", "AXW1InstallPath=" + install.Path().string() + "/"}));

    CAXW1Config config(dir_.Path());
    // IsCarrier ignores case and returns 1 for this ship with a flight deck; the ship list lines
    // end with CRLF, the formation list's with LF.
    EXPECT_EQ(config.IsCarrier("porteur"), 1);
    EXPECT_EQ(config.GetShipList(), "Porteur (Porte-avions)\r\n");
    EXPECT_EQ(config.GetFormationList(), "Echelon\n");
    EXPECT_NE(io::ReadWholeFile(config.GetLogPath()).bytes.find("Porteur"), std::string::npos);

    // SetInstallPath scans again from scratch: a folder that does not exist leaves nothing of the
    // earlier results.
    config.SetInstallPath((dir_.Path() / "nothing-here").string());
    EXPECT_EQ(config.IsCarrier("Porteur"), 0);
    EXPECT_EQ(config.GetShipList(), "");
    EXPECT_EQ(config.GetFormationList(), "");
}
