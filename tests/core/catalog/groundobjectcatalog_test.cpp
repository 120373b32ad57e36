/*
 * Builds small ground-object installations in a temporary folder and checks what
 * CGroundObjectCatalog makes of them. GroundInstall writes each object as a folder under
 * Objects/GroundObject holding "<name>.ini", which names a full name and a data file. That data
 * file is written loose beside it through Data, or put into Objects/ObjectData.cat through
 * Archive. Scan runs LoadGroundObjects over the folder with the log at logs/log.txt. The tests
 * compare the vehicle and ship lists, ship and carrier answers, texture lists and the log text,
 * and check that a second scan replaces the first and that broken files leave empty values instead
 * of stopping the scan.
 */
#include "catalog/groundobjectcatalog.h"
#include "catwriter.h"
#include "io/fileio.h"
#include "mission/groundmission.h"
#include "text/keyvalue.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// An installation whose ground objects the tests write one by one.
class GroundInstall {
public:
    std::string Path() const { return dir.Path().string(); }
    // The log goes under a "logs" folder; the last test makes a folder at this very path so that
    // the log file cannot be created.
    std::filesystem::path LogPath() const { return dir.Path() / "logs" / "log.txt"; }

    // The object's .ini file; `extra` is appended (texture sets).
    void Object(const std::string& name, const std::string& fullName, const std::string& dataFile,
                const std::string& extra = "") const {
        // `extra` follows the GroundObjectData section in the same file, so texture-set sections
        // written through it sit beside the object's own data.
        dir.Write(Folder(name) + name + ".ini",
                  IniSection("GroundObjectData",
                             {"ObjectFullName=" + fullName, "ObjectDataFile=" + dataFile}) +
                      extra);
    }
    void Data(const std::string& name, const std::string& file, const std::string& text) const {
        // Data files go into the object's own folder, the first place the scan looks for the
        // ObjectDataFile value; the log lines in the archive test show that path.
        dir.Write(Folder(name) + file, text);
    }
    void Archive(const CatWriter& cat) const {
        // Objects/ObjectData.cat is the one archive the scan falls back on when a data file is not
        // found loose.
        cat.WriteTo(dir.Path() / "Objects" / "ObjectData.cat");
    }
    CGroundObjectCatalog Scan() const {
        // Each call makes a new catalog, so one scan never sees another's objects.
        CGroundObjectCatalog catalog;
        catalog.LoadGroundObjects(Path(), LogPath());
        return catalog;
    }
    // The bytes are compared as written, CR LF line ends and Windows-1252 bytes included.
    std::string Log() const { return io::ReadWholeFile(LogPath()).bytes; }

    TempDir dir;

private:
    static std::string Folder(const std::string& name) {
        return "Objects/GroundObject/" + name + "/";
    }
};

std::string Role(const std::string& role) {
    // GroundObjectRole is what sorts an object into ships or vehicles.
    return IniSection("MissionData", {"GroundObjectRole=" + role});
}

std::string System(const std::string& section, const std::string& type) {
    // The section name is free ("System001", "Deck", "A"), so SystemType is taken from whatever
    // section holds it.
    return IniSection(section, {"SystemType=" + type});
}

} // namespace

// Roles are compared without case: "Warship" and "patrol_boat" count as ships. A flight deck alone
// does not make a carrier (Hermes), but a deck with an arrester cable (Essex) or a catapult
// (Kitty) does.
TEST(GroundObjectCatalog, SortsShipsFromVehiclesAndFindsCarriers) {
    GroundInstall install;
    install.Object("T-55", "Main battle tank", "t55.ini");
    install.Data("T-55", "t55.ini", Role("TANK"));
    install.Object("Essex", "Essex class carrier", "essex.ini");
    // "  flight_deck " still counts as a deck, so SystemType values are trimmed and read without
    // regard to case.
    install.Data("Essex", "essex.ini",
                 Role("WARSHIP") + System("System001", "  flight_deck ") +
                     System("System002", "RADAR") + System("System003", "ARRESTER_CABLE"));
    install.Object("Hermes", "Deck, no catapult", "hermes.ini");
    install.Data("Hermes", "hermes.ini", Role("Warship") + System("Deck", "FLIGHT_DECK"));
    install.Object("Kitty", "Catapult carrier", "kitty.ini");
    install.Data("Kitty", "kitty.ini",
                 Role("WARSHIP") + System("A", "CATAPULT") + System("B", "FLIGHT_DECK"));
    install.Object("PT-Boat", "Patrol boat", "pt.ini");
    install.Data("PT-Boat", "pt.ini", Role("patrol_boat"));
    install.Object("Freighter", "Cargo ship", "cargo.ini");
    install.Data("Freighter", "cargo.ini", Role("CARGO_SHIP"));
    // Only ships are looked at for carrier systems.
    install.Object("Truck", "Deck truck", "truck.ini");
    install.Data("Truck", "truck.ini",
                 Role("TRUCK") + System("A", "FLIGHT_DECK") + System("B", "CATAPULT"));

    const CGroundObjectCatalog catalog = install.Scan();
    // Each list holds "name (full name)" lines ending in CR LF, in name order: Freighter comes
    // between Essex and Hermes.
    EXPECT_EQ(catalog.GetVehicleList(), "T-55 (Main battle tank)\r\nTruck (Deck truck)\r\n");
    EXPECT_EQ(catalog.GetShipList(), "Essex (Essex class carrier)\r\n"
                                     "Freighter (Cargo ship)\r\n"
                                     "Hermes (Deck, no catapult)\r\n"
                                     "Kitty (Catapult carrier)\r\n"
                                     "PT-Boat (Patrol boat)\r\n");

    // The checks go through the GroundObjectLookup base, the same view the mission reader is given
    // below.
    const GroundObjectLookup& lookup = catalog;
    const struct Case {
        const char* name;
        bool ship, carrier;
    } cases[] = {
        {"essex", true, true},    {"HERMES", true, false},    {"Kitty", true, true},
        {"pt-boat", true, false}, {"Freighter", true, false}, {"Truck", false, false},
        {"T-55", false, false},   {"Unknown", false, false},  {"", false, false},
    };
    // Names match without case ("essex", "HERMES"), and an unknown or empty name answers false to
    // both questions.
    for (const Case& c : cases) {
        EXPECT_EQ(lookup.IsShip(c.name), c.ship) << c.name;
        EXPECT_EQ(lookup.IsCarrier(c.name), c.carrier) << c.name;
    }
}

// A data file missing from the object's folder is looked up in the archive by the whole
// ObjectDataFile value, without case: "BMP1.INI" serves "bmp1.ini". Each fallback is logged.
TEST(GroundObjectCatalog, DataFileOnlyInTheArchiveIsReadFromItAndLogged) {
    GroundInstall install;
    install.Object("BMP-1", "Infantry vehicle", "bmp1.ini");
    install.Object("Kresta", "Cruiser", "kresta.ini");
    install.Data("Kresta", "kresta.ini", Role("WARSHIP"));
    // Ghost's data file is in neither place: the object is still listed, with an empty role and no
    // line saying the archive held it.
    install.Object("Ghost", "", "ghost_data.ini");
    // The member is named by the whole value, sub-folder included (unlike aircraft files).
    install.Object("M113", "APC", "Sub/M113_Data.ini");
    // "M113_Data.ini" is not taken for "Sub/M113_Data.ini": only the member named with its
    // sub-folder, "sub/m113_data.ini", gives M113 its role.
    install.Archive(CatWriter()
                        .Add("BMP1.INI", Role("IFV"))
                        .Add("kresta.ini", Role("CARGO_SHIP")) // the loose file wins
                        .Add("bmp1.ini", Role("SECOND"))       // the first name wins
                        .Add("M113_Data.ini", Role("BARE_NAME"))
                        .Add("sub/m113_data.ini", Role("APC")));

    const CGroundObjectCatalog catalog = install.Scan();
    // The objects come in name order: BMP-1, Ghost, Kresta, M113.
    ASSERT_EQ(catalog.Objects().size(), 4u);
    EXPECT_EQ(catalog.Objects()[0].role, "IFV");
    EXPECT_EQ(catalog.Objects()[1].role, "");
    // Kresta's loose file gives WARSHIP, though the archive holds CARGO_SHIP under the same name.
    EXPECT_EQ(catalog.Objects()[2].role, "WARSHIP");
    EXPECT_EQ(catalog.Objects()[3].role, "APC");

    const std::string base = install.Path() + "/Objects/GroundObject/";
    // For each object the log gives a header, the .ini opened, the full name and data file, the
    // fallback lines when needed, the role, and a line more for a ship; only Kresta gets that
    // line.
    const std::string lines[] = {
        "Nouveau Ground Unit : BMP-1",
        "\tOuverture du fichier : " + base + "BMP-1/BMP-1.ini",
        "\tFullName : Infantry vehicle - ObjDataFile : bmp1.ini",
        "\tFichier ini non trouv\xE9 : " + base + "BMP-1/bmp1.ini - on cherche dans le .CAT.",
        "\tFichier ini dans le .CAT.",
        "\tROLE : IFV",
        "Nouveau Ground Unit : Ghost",
        "\tOuverture du fichier : " + base + "Ghost/Ghost.ini",
        "\tFullName :  - ObjDataFile : ghost_data.ini",
        "\tFichier ini non trouv\xE9 : " + base + "Ghost/ghost_data.ini - on cherche dans le .CAT.",
        "\tROLE : ",
        "Nouveau Ground Unit : Kresta",
        "\tOuverture du fichier : " + base + "Kresta/Kresta.ini",
        "\tFullName : Cruiser - ObjDataFile : kresta.ini",
        "\tROLE : WARSHIP",
        "\tIl s'agit d'un navire.",
        "Nouveau Ground Unit : M113",
        "\tOuverture du fichier : " + base + "M113/M113.ini",
        "\tFullName : APC - ObjDataFile : Sub/M113_Data.ini",
        "\tFichier ini non trouv\xE9 : " + base +
            "M113/Sub/M113_Data.ini - on cherche dans le .CAT.",
        "\tFichier ini dans le .CAT.",
        "\tROLE : APC",
    };
    std::string expected;
    // Every line ends in CR LF, the last included.
    for (const std::string& line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(install.Log(), expected);
}

// Any section whose name begins with TextureSet, in any case and with any suffix or none, is one
// set, kept in file order as "Directory (Nation - Name)". Keys are read without case and values
// are trimmed, and a missing nation leaves the text before " - " empty. A section named plain
// "Texture" is not a set.
TEST(GroundObjectCatalog, TextureSetsPutTheNationBeforeTheName) {
    GroundInstall install;
    install.Object(
        "T-55", "Tank", "t55.ini",
        IniSection("TextureSet001", {"Directory= green ", "Name=Summer", "Nation=USSR"}) +
            IniSection("TextureSetLate", {"NAME=Winter\t", "DIRECTORY=white"}) +
            IniSection("Texture", {"Directory=not a set", "Name=x", "Nation=y"}) +
            IniSection("TEXTURESET9", {"Nation=Egypt", "Name=Desert", "Directory=sand"}) +
            IniSection("TextureSet", {"Directory=bare", "Name=Plain", "Nation=Syria"}));
    install.Object("Jeep", "Jeep", "jeep.ini");
    const CGroundObjectCatalog catalog = install.Scan();
    EXPECT_EQ(catalog.GetGroundObjectTextures("t-55"), "green (USSR - Summer)\r\n"
                                                       "white ( - Winter)\r\n"
                                                       "sand (Egypt - Desert)\r\n"
                                                       "bare (Syria - Plain)\r\n");
    // An object without sets and a name that is not in the catalog both give an empty string.
    EXPECT_EQ(catalog.GetGroundObjectTextures("Jeep"), "");
    EXPECT_EQ(catalog.GetGroundObjectTextures("Nothing"), "");
}

// Both folders are scanned and listed, but every lookup by name answers for Essex, the carrier
// without texture sets, never for the jeep folder.
TEST(GroundObjectCatalog, NamesEqualButForCaseAnswerForTheFirstListed) {
    GroundInstall install;
    install.Object("Essex", "Carrier", "e.ini");
    install.Data("Essex", "e.ini",
                 Role("WARSHIP") + System("A", "FLIGHT_DECK") + System("B", "CATAPULT"));
    install.Object("essex", "Jeep", "j.ini", IniSection("TextureSet1", {"Directory=d"}));
    install.Data("essex", "j.ini", Role("JEEP"));
    const CGroundObjectCatalog catalog = install.Scan();
    ASSERT_EQ(catalog.Objects().size(), 2u);
    EXPECT_TRUE(catalog.IsShip("ESSEX"));
    EXPECT_TRUE(catalog.IsCarrier("essex"));
    EXPECT_EQ(catalog.GetGroundObjectTextures("essex"), "");
}

// CGroundMission::Read takes a section body and the catalog as its lookup; "ESSEX" finds Essex
// without case, and both the ship and carrier flags are set to 1.
TEST(GroundObjectCatalog, MissionReaderAsksTheCatalog) {
    GroundInstall install;
    install.Object("Essex", "Carrier", "e.ini");
    install.Data("Essex", "e.ini",
                 Role("WARSHIP") + System("A", "FLIGHT_DECK") + System("B", "ARRESTER_CABLE"));
    const CGroundObjectCatalog catalog = install.Scan();
    // The body begins with CR LF, as the text after a section header line does.
    const std::string raw = "\r\nGroundObjectType=ESSEX\r\n";
    const SectionBody body(raw);
    CGroundMission mission;
    mission.Read(body.View(), catalog);
    EXPECT_EQ(mission.NavalObject, 1);
    EXPECT_EQ(mission.Carrier, 1);
}

// The second scan reuses the first installation's log path: the log then starts with M60 and no
// longer names T-55, so the file is rewritten, not appended to.
TEST(GroundObjectCatalog, ScanReplacesTheListAndTheLog) {
    GroundInstall first;
    first.Object("T-55", "Tank", "t.ini");
    GroundInstall second;
    second.Object("M60", "Patton", "m.ini");

    CGroundObjectCatalog catalog;
    catalog.LoadGroundObjects(first.Path(), first.LogPath());
    // An installation path ending with a backslash names the same folders.
    catalog.LoadGroundObjects(second.Path() + "\\", first.LogPath());
    EXPECT_EQ(catalog.GetVehicleList(), "M60 (Patton)\r\n");
    EXPECT_FALSE(catalog.IsShip("T-55"));
    EXPECT_EQ(first.Log().rfind("Nouveau Ground Unit : M60\r\n", 0), 0u);
    EXPECT_EQ(first.Log().find("T-55"), std::string::npos);

    // Clear empties the lists without a new scan.
    catalog.Clear();
    EXPECT_EQ(catalog.GetVehicleList(), "");
}

TEST(GroundObjectCatalog, BadInstallationsGiveEmptyValuesWithoutStopping) {
    GroundInstall install;
    install.Object("Ship", "Boat", "ship.ini");
    // A NUL ends the text: the systems after it are not seen.
    constexpr char kShip[] = "[MissionData]\r\nGroundObjectRole=WARSHIP\r\n[A]\r\n\0"
                             "[B]\r\nSystemType=FLIGHT_DECK\r\n[C]\r\nSystemType=CATAPULT\r\n";
    install.Data("Ship", "ship.ini", std::string(kShip, sizeof kShip - 1));
    // An empty data file name still lists the object, as a vehicle with its full name.
    install.Object("Odd", "No data file", "");
    // A folder without its .ini is still listed, with an empty full name ("NoIni ()").
    std::filesystem::create_directories(install.dir.Path() / "Objects/GroundObject/NoIni");
    // A plain file among the object folders is not an object.
    install.dir.Write("Objects/GroundObject/file.txt", "not a folder");
    // The archive loses its last 20 bytes, and the scan goes on past it.
    std::string truncated = CatWriter().Add("missing.ini", Role("WARSHIP")).Bytes();
    truncated.resize(truncated.size() - 20);
    install.dir.Write("Objects/ObjectData.cat", truncated);

    // The log cannot be created where a folder stands: the scan goes on without it.
    std::filesystem::create_directories(install.LogPath());
    const CGroundObjectCatalog catalog = install.Scan();
    // Three objects: NoIni, Odd and Ship; file.txt is not counted.
    ASSERT_EQ(catalog.Objects().size(), 3u);
    EXPECT_EQ(catalog.GetVehicleList(), "NoIni ()\r\nOdd (No data file)\r\n");
    EXPECT_EQ(catalog.GetShipList(), "Ship (Boat)\r\n");
    EXPECT_FALSE(catalog.IsCarrier("Ship"));

    EXPECT_EQ(CGroundObjectCatalog().GetShipList(), "");
    CGroundObjectCatalog empty;
    // Empty installation and log paths give no objects, and nothing fails.
    empty.LoadGroundObjects("", "");
    EXPECT_TRUE(empty.Objects().empty());
}
