// The installation commands of cartaval-cli on a small installation written by the test.
#include "catwriter.h"
#include "clirunner.h"
#include "msntext.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// One theater ("Vallee", files partly in its archive), one aircraft, one carrier, one tank,
// flight lists in MissionData.cat.
class InstallCli : public ::testing::Test {
protected:
    // The files are split on purpose: the theater's INI and nations file are loose while its
    // target types and areas exist only inside Vallee.cat, and Porteur's data file exists only in
    // Objects/ObjectData.cat, so each command must combine archives with loose files to pass.
    void SetUp() override {
        const auto terrain = install.Path() / "Terrain" / "Vallee";
        // TargetFile and NationsFile point to Cibles.ini and Pays.ini, so the theater loads the
        // files its INI names. The full name is written here in a single-byte encoding, and the
        // theater test expects it back as UTF-8.
        install.Write(
            "Terrain/Vallee/Vallee.INI",
            IniSection("Terrain", {"TerrainFullName=La Vall\xE9"
                                   "e",
                                   "TargetFile=Cibles.ini", "NationsFile=Pays.ini"}) +
                IniSection("Map", {"FileNameFormat=Carte%d.bmp", "Width=400000", "Height=300000"}));
        // One area, Base Nord, at 100,200 with a Piste target offset by 10,20 and heading 90; the
        // theater test expects the runway at 100+10, 200+20 with that heading.
        CatWriter()
            .Add("Vallee_types.INI",
                 IniSection("TargetType001", {"Name=Piste", "TargetType=SMALL_RUNWAY"}))
            .Add("Cibles.ini",
                 IniSection("TargetArea001",
                            {"Name=Base Nord", "Position=100,200", "Alignment=friendly",
                             "Location=Nord", "Target[001].Type=Piste", "Target[001].Offset=10,20",
                             "Target[001].Heading=90"}))
            .WriteTo(terrain / "Vallee.cat");
        install.Write("Terrain/Vallee/Pays.ini",
                      IniSection("Theater", {"Location001=Nord"}) +
                          IniSection("Nation001", {"DisplayName=Nordistes", "Alignment=FRIENDLY"}));
        // The Faucon's texture set and roles feed the catalog's per-aircraft part, asked for with
        // --aircraft.
        install.Write(
            "Objects/Aircraft/Faucon/Faucon.ini",
            IniSection("AircraftData",
                       {"AircraftDataFile=Faucon.dat", "LoadoutFile=Faucon_Loadout.ini"}) +
                IniSection("TextureSet001", {"Directory=Gris", "Name=Gris", "Nation=Nord"}));
        // Primary roles CAP,ESCORT and secondary role STRIKE are expected together in one Roles
        // list, in that order.
        install.Write(
            "Objects/Aircraft/Faucon/Faucon.dat",
            IniSection("MissionData", {"PrimaryRoles=CAP,ESCORT", "SecondaryRoles=STRIKE"}));
        // Only the INI is loose; Porteur.dat is added to ObjectData.cat below.
        install.Write("Objects/GroundObject/Porteur/Porteur.ini",
                      IniSection("GroundObjectData",
                                 {"ObjectFullName=Porte-avions", "ObjectDataFile=Porteur.dat"}));
        // Char's data file is loose, unlike Porteur's, and gives it a TANK role; the catalog
        // expects it under Vehicles with its full name in parentheses.
        install.Write("Objects/GroundObject/Char/Char.ini",
                      IniSection("GroundObjectData",
                                 {"ObjectFullName=Char lourd", "ObjectDataFile=Char.dat"}));
        install.Write("Objects/GroundObject/Char/Char.dat",
                      IniSection("MissionData", {"GroundObjectRole=TANK"}));
        // A WARSHIP with flight deck and arrester cable systems; the catalog expects Porteur under
        // Ships with the [carrier] tag.
        CatWriter()
            .Add("Porteur.dat", IniSection("MissionData", {"GroundObjectRole=WARSHIP"}) +
                                    IniSection("Pont", {"SystemType=FLIGHT_DECK"}) +
                                    IniSection("Brin", {"SystemType=ARRESTER_CABLE"}))
            .WriteTo(install.Path() / "Objects" / "ObjectData.cat");
        // Nations and callsigns come from the flight archive; the callsign line without '=' and
        // the one with it are both expected printed as written.
        CatWriter()
            .Add("Nations.ini", IniSection("Nation001", {"Name=Nord", "DisplayName=Nordistes"}))
            .Add("CallSignsUS.lst", IniSection("DefaultCallsign", {"Aigle", "Corbeau=1"}))
            .WriteTo(install.Path() / "Flight" / "MissionData.cat");
    }

    // Starts with a space so it can be appended to any command, with the folder quoted by Q.
    std::string Install() const { return " --install " + Q(install.Path()); }

    // Holds the captured outputs and any mission files, kept apart from the installation folder.
    TempDir dir;
    TempDir install;
};

} // namespace

TEST_F(InstallCli, CatalogListsWhatTheDialogsOffer) {
    // --aircraft Faucon adds the texture sets and roles of that aircraft to the listing.
    const CliRun r = RunCli(dir, "catalog" + Install() + " --aircraft Faucon");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Each block is matched as a substring, so other lines and the order of sections do not
    // matter; the texture list is expected to begin with an empty entry before Gris.
    for (const char* line :
         {"Theaters:\n  Vallee\n", "Aircraft:\n  Faucon\n", "Vehicles:\n  Char (Char lourd)\n",
          "Ships:\n  Porteur (Porte-avions) [carrier]\n", "Nations:\n  Nord: Nordistes\n",
          "Callsigns:\n  Aigle\n  Corbeau=1\n", " Texture sets:\n  \n  Gris (Gris - Nord)\n",
          " Roles:\n  CAP\n  ESCORT\n  STRIKE\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n---\n" << r.out;
}

TEST_F(InstallCli, CatalogReportsABrokenAircraft) {
    // An aircraft that does not exist is reported, not fatal: the exit code stays 0.
    const CliRun r = RunCli(dir, "catalog" + Install() + " --aircraft Absent");
    EXPECT_EQ(r.exitCode, 0);
    // rfind with position 0 succeeds only at the start, so this requires stderr to begin with
    // message 5023.
    EXPECT_EQ(r.err.rfind("5023: Attention! Une erreur", 0), 0u) << r.err;
}

TEST_F(InstallCli, TheaterShowsAreasRunwaysAndNations) {
    // The theater is named in lower case, so the name must match the Vallee folder without regard
    // to case.
    const CliRun r = RunCli(dir, "theater" + Install() + " vallee");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* line :
         {"Full name: La Vall\xC3\xA9"
          "e\n",
          "Size: 400000.000000 x 300000.000000\n", "  Piste = SMALL_RUNWAY\n",
          "  Base Nord: position 100.000000,200.000000, radius 1250.000000, year , location "
          "Nord, side FRIENDLY, airfield\n",
          "    Target 1: SMALL_RUNWAY, Piste, offset 10.000000,20.000000, heading 90\n",
          "Runways:\n  Base Nord;FRIENDLY;110.000000;220.000000;90\n",
          "Nations:\n  Nordistes - FRIENDLY (Nord)\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n---\n" << r.out;

    // An unknown theater fails with exit code 1 and stderr beginning with message 5073.
    const CliRun missing = RunCli(dir, "theater" + Install() + " Absent");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.rfind("5073: Le th\xC3\xA9\xC3\xA2tre Absent n'a pas", 0), 0u)
        << missing.err;
}

TEST_F(InstallCli, CheckOpensTheMissionAsTheEditorDoes) {
    // The map VALLEE and the ground type porteur differ in case from the installation's names and
    // must still be found; PlayerMissionID=1 makes the flight Un the client flight.
    const auto good =
        dir.Write("good.msn", Crlf({"[MissionHeader]", "MissionMap=VALLEE", "", "[MissionData]",
                                    "PlayerMissionID=1", "", "[AircraftMission001]", "Name=Un",
                                    "AircraftType=Faucon", "MissionType=CAS", "ObjectiveID=1", "",
                                    "[GroundMission001]", "Name=Cv", "GroundObjectType=porteur"}));
    // The mission file comes first and --install after it.
    const CliRun ok = RunCli(dir, "check " + Q(good) + Install());
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(ok.err, "");
    EXPECT_NE(ok.out.find("Can be saved: yes"), std::string::npos) << ok.out;

    // A map the installation lacks, and no flights or PlayerMissionID at all.
    const auto elsewhere =
        dir.Write("elsewhere.msn", Crlf({"[MissionHeader]", "MissionMap=Ailleurs"}));
    const CliRun bad = RunCli(dir, "check " + Q(elsewhere) + Install());
    EXPECT_EQ(bad.exitCode, 1);
    // The first message is 5043; 5046, about the missing client flight, must also appear on its
    // own line.
    EXPECT_EQ(bad.err.substr(0, 6), "5043: ");
    EXPECT_NE(bad.err.find("\n5046: Veuillez sp\xC3\xA9"
                           "cifier la mission cliente.\n"),
              std::string::npos)
        << bad.err;
    // Without --install, check exits with 2.
    EXPECT_EQ(RunCli(dir, "check " + Q(good)).exitCode, 2);
}

// An installation folder that does not exist is a mistake on the command line: said, and the
// command fails instead of printing empty lists.
TEST_F(InstallCli, MissingInstallationFolderFailsEveryCommand) {
    // One mission is reused so the three commands differ only in what the absent folder breaks.
    const auto mission = dir.Write("m.msn", "[MissionHeader]\r\nMissionMap=vallee\r\n");
    const std::string absent = " --install " + Q(dir.Path() / "absent");
    for (const std::string& command :
         {"catalog" + absent, "theater" + absent + " vallee", "check " + Q(mission) + absent}) {
        const CliRun r = RunCli(dir, command);
        EXPECT_EQ(r.exitCode, 1) << command;
        // The message ends with the quoted folder path followed by its complaint, so the path's
        // last component and closing quote are matched.
        EXPECT_NE(r.err.find("absent\" n'existe pas."), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << command;
    }
}
