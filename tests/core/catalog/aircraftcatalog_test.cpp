/*
 * Tests CAircraftCatalog against temporary installations. AircraftInstall writes loose files under
 * Objects/Aircraft and an archive at Objects/ObjectData.cat, then reads back the folder list or
 * one type's details. The cases pin down listing order, case-insensitive type lookup, where
 * texture-set numbering stops, how role lists are split, loadouts taken from section names, loose
 * files beating archive members, the ok flag, and how damaged or odd input is handled.
 */
#include "catalog/aircraftcatalog.h"
#include "catwriter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// An installation with one aircraft folder, written file by file by the tests.
class AircraftInstall {
public:
    // The installation root as a string, which is the form the CAircraftCatalog constructor takes.
    std::string Path() const { return dir.Path().string(); }
    void Write(const std::string& relative, const std::string& text) const {
        dir.Write("Objects/Aircraft/" + relative, text);
    }
    void WriteArchive(const CatWriter& cat) const {
        cat.WriteTo(dir.Path() / "Objects" / "ObjectData.cat");
    }
    // Each call builds a fresh catalog, so a test can write more files and read again to see them.
    AircraftDetailsResult Read(const std::string& type) const {
        return CAircraftCatalog(Path()).ReadAircraftDetails(type);
    }

    // Public so tests can write outside the aircraft folder, such as a damaged archive, or create
    // an empty folder.
    TempDir dir;
};

// The main file names the data and loadout files and carries texture set 001. As the expectations
// show, that set appears as "Camo1 (SEA - USAF)", in the form "Directory (Name - Nation)".
std::string MainFile(const std::string& dataFile, const std::string& loadoutFile) {
    return IniSection("AircraftData",
                      {"AircraftDataFile=" + dataFile, "LoadoutFile=" + loadoutFile}) +
           IniSection("TextureSet001", {"Directory=Camo1", "Name=SEA", "Nation=USAF"});
}

// Loadouts are the section names, so the empty "Strike" section still counts.
const std::string kLoadouts = IniSection("CAP", {"Station1=AIM-9"}) + IniSection("Strike", {});

} // namespace

// Only folders are listed, the empty MiG-21 included and readme.txt left out. Each name ends with
// "\n", in an order that ignores case (a-4b before F-4E).
TEST(AircraftCatalog, ListsTheAircraftFoldersOnly) {
    AircraftInstall install;
    install.Write("F-4E/F-4E.ini", "");
    install.Write("a-4b/a-4b.ini", "");
    install.Write("readme.txt", "not an aircraft");
    std::filesystem::create_directories(install.dir.Path() / "Objects/Aircraft/MiG-21");
    EXPECT_EQ(CAircraftCatalog(install.Path()).GetAircraftList(), "a-4b\nF-4E\nMiG-21\n");
    // An installation path written with a final backslash names the same folder.
    EXPECT_EQ(CAircraftCatalog(install.Path() + "\\").GetAircraftList(), "a-4b\nF-4E\nMiG-21\n");
    // An empty installation path and a missing folder both give an empty list.
    EXPECT_EQ(CAircraftCatalog("").GetAircraftList(), "");
    EXPECT_EQ(CAircraftCatalog((install.dir.Path() / "nowhere").string()).GetAircraftList(), "");
}

TEST(AircraftCatalog, ReadsTexturesRolesAndLoadoutsOfLooseFiles) {
    AircraftInstall install;
    install.Write("F-4E/F-4E.ini",
                  MainFile("F-4E_data.ini", "F-4E_loadouts.ini") +
                      IniSection("TextureSet002", {"Directory=Navy", "Name=Gray", "Nation=USN"}));
    install.Write(
        "F-4E/F-4E_data.ini",
        IniSection("MissionData", {"PrimaryRoles=CAP, ESCORT,,SWEEP", "SecondaryRoles=STRIKE"}));
    install.Write("F-4E/F-4E_loadouts.ini", kLoadouts);

    // The type name is matched without regard to case, like the folders of Windows.
    const AircraftDetailsResult r = install.Read("f-4e");
    EXPECT_TRUE(r.ok);
    // The list always starts with an empty entry, before the numbered sets.
    EXPECT_EQ(r.details.textureSets, (Lines{"", "Camo1 (SEA - USAF)", "Navy (Gray - USN)"}));
    // Primary roles come before secondary ones. Items are split at commas, the empty one is
    // dropped, and leading spaces are kept (" ESCORT").
    EXPECT_EQ(r.details.roles, (Lines{"CAP", " ESCORT", "SWEEP", "STRIKE"}));
    EXPECT_EQ(r.details.loadouts, (Lines{"CAP", "Strike"}));
}

// Set 003 is always written; each case varies set 002. Only a 002 with a Nation (even with no Name
// or Directory) lets the list go on to 003. A 002 with a Directory alone, a missing 002, or a
// two-digit section name all end the list after 001.
TEST(AircraftCatalog, TextureSetsEndAtTheFirstSetWithoutNameAndNation) {
    const struct Case {
        std::string second;
        Lines expected;
    } cases[] = {
        {IniSection("TextureSet002", {"Directory=Navy"}), {"", "Camo1 (SEA - USAF)"}},
        {"", {"", "Camo1 (SEA - USAF)"}},
        {IniSection("TextureSet002", {"Nation=USN"}),
         {"", "Camo1 (SEA - USAF)", " ( - USN)", "Late (Wrap - USAF)"}},
        // A section number must have three digits.
        {IniSection("TextureSet2", {"Directory=Navy", "Name=Gray", "Nation=USN"}),
         {"", "Camo1 (SEA - USAF)"}},
    };
    for (const Case& c : cases) {
        AircraftInstall install;
        const std::string third =
            IniSection("TextureSet003", {"Directory=Late", "Name=Wrap", "Nation=USAF"});
        install.Write("F-4E/F-4E.ini", MainFile("d.ini", "l.ini") + c.second + third);
        EXPECT_EQ(install.Read("F-4E").details.textureSets, c.expected) << c.second;
    }
}

TEST(AircraftCatalog, FilesMissingAsLooseFilesComeFromTheSharedArchive) {
    AircraftInstall install;
    // The values name a sub-folder, and no loose files exist there at first, so both files must
    // come from the archive.
    install.Write("F-4E/F-4E.ini", MainFile("Data/F4E.INI", "Data/F-4E_loadouts.ini"));
    // Both f4e.ini and F4E.INI match the data name ignoring case. F-4E_LOADOUTS.ini matches
    // F-4E_loadouts.ini the same way.
    install.WriteArchive(
        CatWriter()
            .Add("f4e.ini", IniSection("MissionData", {"PrimaryRoles=CAS"}))
            .Add("F4E.INI", IniSection("MissionData", {"PrimaryRoles=SECOND"}))
            .Add("F-4E_LOADOUTS.ini", IniSection("Ferry", {}) + IniSection("FromArchive", {})));

    const AircraftDetailsResult fromArchive = install.Read("F-4E");
    EXPECT_TRUE(fromArchive.ok);
    // Members named by the part after the last "/", first of the names equal but for case.
    EXPECT_EQ(fromArchive.details.roles, Lines{"CAS"});
    EXPECT_EQ(fromArchive.details.loadouts, (Lines{"Ferry", "FromArchive"}));

    // Looked up in the sub-folder the values name, the loose files win over the members.
    install.Write("F-4E/Data/F4E.INI", IniSection("MissionData", {"PrimaryRoles=LOOSE"}));
    install.Write("F-4E/Data/F-4E_loadouts.ini", kLoadouts);
    const AircraftDetailsResult loose = install.Read("F-4E");
    EXPECT_EQ(loose.details.roles, Lines{"LOOSE"});
    EXPECT_EQ(loose.details.loadouts, (Lines{"CAP", "Strike"}));
}

// ok turns false only when a needed loose file is missing and no archive exists, or when the main
// file is missing. An archive that opens keeps ok true even when it lacks the member, leaving the
// roles empty. Texture sets hold the empty entry, plus set 001 when the main file exists.
TEST(AircraftCatalog, TellsWhenTheTypeIsNotProperlyInstalled) {
    const std::string data = IniSection("MissionData", {"PrimaryRoles=CAP"});
    const struct Case {
        const char* what;
        bool mainFile, looseData, looseLoadouts, archive;
        const char* archivedData; // member of the archive holding the roles, if any
        bool ok;
        Lines roles;
    } cases[] = {
        {"everything loose, no archive", true, true, true, false, nullptr, true, {"CAP"}},
        {"data only in the archive", true, false, true, true, "F-4E_data.ini", true, {"CAP"}},
        {"absent from an archive that opens", true, false, false, true, nullptr, true, {}},
        {"not loose and no archive", true, false, true, false, nullptr, false, {}},
        {"loadouts not loose and no archive", true, true, false, false, nullptr, false, {"CAP"}},
        // The archive opening does not make up for a missing main file, nor do roles found
        // under the name an absent AircraftDataFile gives (empty).
        {"no main file", false, false, false, true, "F-4E_data.ini", false, {}},
        {"no main file, roles under an empty name", false, false, false, true, "", false, {}},
    };
    for (const Case& c : cases) {
        AircraftInstall install;
        if (c.mainFile)
            install.Write("F-4E/F-4E.ini", MainFile("F-4E_data.ini", "F-4E_loadouts.ini"));
        if (c.looseData)
            install.Write("F-4E/F-4E_data.ini", data);
        if (c.looseLoadouts)
            install.Write("F-4E/F-4E_loadouts.ini", kLoadouts);
        // other.ini gives every written archive at least one member, so the archive cases differ
        // only in whether the data member is present.
        CatWriter cat;
        cat.Add("other.ini", "");
        if (c.archivedData)
            cat.Add(c.archivedData, data);
        if (c.archive)
            install.WriteArchive(cat);

        const AircraftDetailsResult r = install.Read("F-4E");
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.details.roles, c.roles) << c.what;
        EXPECT_EQ(r.details.textureSets.size(), c.mainFile ? 2u : 1u) << c.what;
        EXPECT_EQ(r.details.textureSets.front(), "") << c.what;
    }
}

// The archive is cut to 40 bytes, so it opens but yields no usable member.
TEST(AircraftCatalog, DamagedArchiveOrOddTextGivesEmptyDetails) {
    AircraftInstall install;
    install.Write("F-4E/F-4E.ini", MainFile("F-4E_data.ini", "l.ini"));
    std::string truncated = CatWriter().Add("F-4E_data.ini", "[MissionData]").Bytes();
    truncated.resize(40);
    install.dir.Write("Objects/ObjectData.cat", truncated);
    const AircraftDetailsResult damaged = install.Read("F-4E");
    EXPECT_TRUE(damaged.ok); // the archive opened; it just holds nothing usable
    EXPECT_TRUE(damaged.details.roles.empty());
    EXPECT_TRUE(damaged.details.loadouts.empty());

    // Binary junk, a NUL cutting the text short, no line ends: nothing is invented.
    install.Write("F-4E/F-4E_data.ini",
                  std::string("[MissionData]\r\nPrimaryRoles=CAP\0,SEAD\r\n", 40) + "\xff[\x01");
    install.Write("F-4E/l.ini", "[unclosed");
    const AircraftDetailsResult odd = install.Read("F-4E");
    EXPECT_EQ(odd.details.roles, Lines{"CAP"});
    EXPECT_TRUE(odd.details.loadouts.empty());
}
