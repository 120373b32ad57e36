/*
 * Tests CFlightListCatalog's nation, squadron, callsign and formation loaders on temporary
 * installations. Loose files sit under Flight and PilotData, and a Flight/MissionData.cat archive
 * is built with CatWriter. LoadAll runs the four loaders on one path, and NationLines and
 * SquadronLines join each entry's fields with "|" so a whole list compares in one expectation. The
 * cases cover which section names count, entry order, loose files beating archive members, missing
 * or damaged sources, and reloading replacing earlier lists.
 */
#include "catalog/flightlistcatalog.h"
#include "catwriter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each loader takes the installation path on its own; all four are run so every list reflects the
// same installation.
CFlightListCatalog LoadAll(const std::string& installPath) {
    CFlightListCatalog catalog;
    catalog.LoadNations(installPath);
    catalog.LoadSquadrons(installPath);
    catalog.LoadCallsigns(installPath);
    catalog.LoadFormations(installPath);
    return catalog;
}

// "name|displayName" per nation, so an empty field shows as nothing beside the bar.
Lines NationLines(const CFlightListCatalog& catalog) {
    Lines lines;
    for (const NationInfo& n : catalog.GetNations())
        lines.push_back(n.name + "|" + n.displayName);
    return lines;
}

Lines SquadronLines(const CFlightListCatalog& catalog) {
    Lines lines;
    for (const SquadronInfo& s : catalog.GetSquadrons())
        lines.push_back(s.name + "|" + s.displayName + "|" + s.nation);
    return lines;
}

// Per the expectation below, NationData and Natio give no entry, while Nationality, the upper-case
// NATION002 and the bare Nation each give one.
const std::string kNations = IniSection("NationData", {"Name=not a nation"}) +
                             IniSection("Nation001", {"Name=USAF", "DisplayName=US Air Force"}) +
                             IniSection("NATION002", {"DisplayName=Soviet Air Force", "Name=VVS"}) +
                             IniSection("Nationality", {"Name=N3"}) +
                             IniSection("Natio", {"Name=short"}) +
                             IniSection("Nation", {"Name=N4"});

// Per the expectation below, Wing001 is skipped, the lower-case squadron002 gives an entry with
// empty name and display name, and the bare Squadron section counts.
const std::string kSquadrons =
    IniSection("Squadron001", {"Name=VF-96", "DisplayName=Fighting Falcons", "Nation=USN"}) +
    IniSection("Wing001", {"Name=none"}) + IniSection("squadron002", {"Nation=USAF"}) +
    IniSection("SQUADRON003", {"DisplayName=Red Devils", "Name=VMFA-232", "Nation=USMC"}) +
    IniSection("Squadron", {"Name=VA-34", "Nation=USN"});

// Section lines are taken whole, "Dodge=1" and leading spaces included, and the empty line is
// dropped. Per the expectation, set 006 is read although 003 to 005 are absent, while set 007
// yields nothing.
const std::string kCallsigns = IniSection("CallsignSet002", {"Ford", "Chevy"}) +
                               IniSection("DefaultCallsign", {"Dodge=1", "", "  Buick"}) +
                               IniSection("CallsignSet007", {"Never"}) +
                               IniSection("CallsignSet006", {"Jeep"});

// The lower-case formationtype002 and the bare FormationType count; "Formation" does not.
const std::string kFormations = IniSection("FormationType001", {"Name=Wedge"}) +
                                IniSection("formationtype002", {"Name=Echelon"}) +
                                IniSection("Formation", {"Name=no"}) +
                                IniSection("FormationType", {"Name=Trail"});

} // namespace

TEST(FlightListCatalog, ReadsTheLooseListFiles) {
    TempDir dir;
    dir.Write("Flight/Nations.ini", kNations);
    dir.Write("PilotData/SquadronList.ini", kSquadrons);
    // The file name differs in case from CallSignsUS.lst used elsewhere, yet it is still found.
    dir.Write("Flight/callsignsus.LST", kCallsigns);
    dir.Write("Flight/formation.ini", kFormations);

    const CFlightListCatalog catalog = LoadAll(dir.Path().string());
    // A DisplayName line before the Name line is what a lookup of Name finds.
    EXPECT_EQ(NationLines(catalog),
              (Lines{"USAF|US Air Force", "Soviet Air Force|Soviet Air Force", "N3|", "N4|"}));
    EXPECT_EQ(SquadronLines(catalog), (Lines{"VF-96|Fighting Falcons|USN", "||USAF",
                                             "Red Devils|Red Devils|USMC", "VA-34||USN"}));
    // Default set first, then the numbered sets in order; lines kept whole.
    EXPECT_EQ(catalog.GetCallsignList(), "Dodge=1\n  Buick\nFord\nChevy\nJeep\n");
    // A section named exactly as the prefix ("Nation", "Squadron", "FormationType") counts.
    EXPECT_EQ(catalog.GetFormationList(), "Wedge\nEchelon\nTrail\n");
}

TEST(FlightListCatalog, FilesMissingAsLooseFilesComeFromMissionDataCat) {
    TempDir dir;
    // The member names differ in case from the loose names the loaders look for, as with
    // NATIONS.INI, and still match.
    CatWriter()
        .Add("NATIONS.INI", IniSection("Nation001", {"Name=FromCat", "DisplayName=Cat"}))
        .Add("SquadronList.ini", IniSection("Squadron001", {"Name=CatSquadron"}))
        .Add("CallSignsUS.lst", IniSection("DefaultCallsign", {"Cat"}))
        .Add("formation.ini", kFormations)
        .WriteTo(dir.Path() / "Flight" / "MissionData.cat");
    // The loose file wins over the member, even when it holds nothing.
    dir.Write("PilotData/SquadronList.ini", "");
    dir.Write("Flight/Formation.INI", IniSection("FormationType001", {"Name=Loose"}));

    // An installation path ending with a backslash names the same files.
    const CFlightListCatalog catalog = LoadAll(dir.Path().string() + "\\");
    EXPECT_EQ(NationLines(catalog), Lines{"FromCat|Cat"});
    EXPECT_TRUE(catalog.GetSquadrons().empty());
    EXPECT_EQ(catalog.GetCallsignList(), "Cat\n");
    EXPECT_EQ(catalog.GetFormationList(), "Loose\n");
}

TEST(FlightListCatalog, MissingOrDamagedSourcesLeaveTheListsEmpty) {
    TempDir dir;
    // The archive is cut to 33 bytes, so the nations member cannot be read. The callsign file has
    // no complete section header, so it gives no line either.
    std::string truncated = CatWriter().Add("Nations.ini", kNations).Bytes();
    truncated.resize(33);
    dir.Write("Flight/MissionData.cat", truncated);
    dir.Write("Flight/CallSignsUS.lst", "no section at all\r\n[DefaultCallsign");
    // The same empty results are expected with no installation path at all.
    for (const std::string& path : {dir.Path().string(), std::string()}) {
        const CFlightListCatalog catalog = LoadAll(path);
        EXPECT_TRUE(catalog.GetNations().empty());
        EXPECT_TRUE(catalog.GetSquadrons().empty());
        EXPECT_EQ(catalog.GetCallsignList(), "");
        EXPECT_EQ(catalog.GetFormationList(), "");
    }
}

TEST(FlightListCatalog, LoadingAgainReplacesTheLists) {
    TempDir first;
    first.Write("Flight/Nations.ini", kNations);
    first.Write("Flight/CallSignsUS.lst", kCallsigns);
    TempDir second;
    // The second installation has only a nations file, so reloading must clear the callsigns read
    // from the first rather than keep them.
    second.Write("Flight/Nations.ini", IniSection("Nation009", {"Name=Other"}));

    CFlightListCatalog catalog = LoadAll(first.Path().string());
    catalog.LoadNations(second.Path().string());
    catalog.LoadCallsigns(second.Path().string());
    EXPECT_EQ(NationLines(catalog), Lines{"Other|"});
    EXPECT_EQ(catalog.GetCallsignList(), "");

    // Reloading everything, then Clear, must empty the lists again, callsigns included.
    catalog = LoadAll(first.Path().string());
    catalog.Clear();
    EXPECT_TRUE(catalog.GetNations().empty());
    EXPECT_TRUE(catalog.GetCallsigns().empty());
}
