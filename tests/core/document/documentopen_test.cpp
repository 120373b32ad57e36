// Opening a mission against an installation: the theater check, the theater load and what
// survives each failure.
#include "catwriter.h"
#include "config/axw1config.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "msntext.h"
#include "recordingprompter.h"
#include "tempdir.h"

#include <gtest/gtest.h>

namespace {

// An installation with one theater, "Vallee", its folders spelled as Windows would.
class DocumentOpen : public ::testing::Test {
protected:
    // Builds a fake installation on disk: the theater's types file, its main file, which names the
    // target file, one target area, and a ground object type whose data file gives it a warship
    // role.
    void SetUp() override {
        // The terrain folder is spelled "TERRAIN/Vallee", while the missions below spell the
        // theater as VALLEE, Vallee or vallee; each of these spellings is expected to load it.
        install.Write("TERRAIN/Vallee/Vallee_types.INI",
                      IniSection("TargetType001", {"Name=Piste", "TargetType=SMALL_RUNWAY"}));
        install.Write(
            "TERRAIN/Vallee/Vallee.INI",
            IniSection("Terrain", {"TerrainFullName=La Vallee", "TargetFile=Cibles.ini"}));
        // This file is named by TargetFile= in Vallee.INI.
        install.Write("TERRAIN/Vallee/Cibles.ini",
                      IniSection("TargetArea001",
                                 {"Name=Base Nord", "Position=100,200", "Target[001].Type=Piste"}));
        // GroundMission001 uses GroundObjectType=PORTEUR; this folder and its data file give it
        // the WARSHIP role, which the first test expects to set NavalObject to 1.
        install.Write("Objects/GroundObject/Porteur/Porteur.ini",
                      IniSection("GroundObjectData", {"ObjectDataFile=Porteur.dat"}));
        install.Write("Objects/GroundObject/Porteur/Porteur.dat",
                      IniSection("MissionData", {"GroundObjectRole=WARSHIP"}));
        // The install path is passed with a trailing separator.
        options.SetInstallPath(install.Path().string() + "/");
    }

    // Cible (CAP) and Escorte (escort of 1) name each other, Escorte is the client flight, and the
    // fog value lets a test see whether the weather was reset.
    static std::string Mission(const char* theater) {
        return Crlf({"[MissionHeader]",
                     std::string("MissionMap=") + theater,
                     "",
                     "[MissionData]",
                     "PlayerMissionID=2",
                     "",
                     "[AircraftMission001]",
                     "Name=Cible",
                     "MissionType=CAP",
                     "ObjectiveID=2",
                     "",
                     "[AircraftMission002]",
                     "Name=Escorte",
                     "MissionType=ESCORT",
                     "ObjectiveID=1",
                     "",
                     "[GroundMission001]",
                     "GroundObjectType=PORTEUR",
                     "",
                     "[Weather]",
                     "FogAmount=4"});
    }

    // Members are built in declaration order, so home exists before options is created from its
    // path, and options exists before config takes it.
    TempDir home;
    TempDir install;
    CAXW1Config options{home.Path()};
    ConfigInstallation config{options};
    COrvaneDoc doc;
    RecordingPrompter prompter;
};

} // namespace

TEST_F(DocumentOpen, InstalledTheaterIsLoadedAndReferencesResolved) {
    ASSERT_TRUE(doc.OpenMissionText(Mission("VALLEE"), config, prompter));
    // A successful open shows no message.
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(doc.Theater().GetFullName(), "La Vallee");
    ASSERT_EQ(doc.Theater().GetTargetAreas().size(), 1u);
    ASSERT_NE(doc.PlayerFlight(), nullptr);
    EXPECT_EQ(doc.PlayerFlight()->Name, "Escorte");
    // Escorte's ObjectiveID=1 resolves to Cible, the first mission.
    EXPECT_EQ(doc.PlayerFlight()->ObjectiveMission, doc.Missions()[0].get());
    // Ground missions learn from the installation what their type is.
    EXPECT_EQ(doc.GroundMissions().at(0)->NavalObject, 1);
}

// A name that only ends an installed theater's name is not that theater.
TEST_F(DocumentOpen, UninstalledTheaterLeavesANewMission) {
    // "Vallee2" extends the installed name and "" is empty; neither may match the installed
    // theater either.
    for (const char* theater : {"allee", "Vallee2", ""}) {
        prompter.shown.clear();
        // The start date is changed before each attempt so the test can see it reset to the
        // new-document default.
        doc.SetHeaderText(&CMissionHeader::StartDate, "1/1/1970");
        EXPECT_FALSE(doc.OpenMissionText(Mission(theater), config, prompter));
        ASSERT_EQ(prompter.Ids(), std::vector<int>{StringId::TheaterNotInstalled});
        // The message inserts the theater name exactly as the mission spells it.
        EXPECT_EQ(prompter.shown[0].text,
                  std::string("La mission que vous souhaitez ouvrir utilise le terrain ") +
                      theater +
                      ", or ce terrain n'est pas install\xE9 sur la version de AXW1/QVL "
                      "actuellement s\xE9lectionn\xE9"
                      "e.");
        // A refused theater leaves a new mission, with no missions, the default title, the default
        // start date and the weather cleared.
        EXPECT_TRUE(doc.Missions().empty());
        EXPECT_EQ(doc.Title(), "Nouvelle Mission");
        EXPECT_EQ(doc.Header().StartDate, "05/15/1968");
        EXPECT_EQ(doc.Weather().FogAmount, "");
    }
}

// The folder is there but the theater cannot be read: reported, the missions stay.
TEST_F(DocumentOpen, BrokenTheaterKeepsTheOpenedMissions) {
    // The folder and the other files remain; only the main file is missing, so the theater is
    // found but cannot be read.
    std::filesystem::remove(install.Path() / "TERRAIN/Vallee/Vallee.INI");
    // The open still succeeds: only the theater load is reported, and the missions and client
    // flight remain.
    EXPECT_TRUE(doc.OpenMissionText(Mission("Vallee"), config, prompter));
    EXPECT_EQ(prompter.Ids(), std::vector<int>{StringId::TheaterNotLoaded});
    EXPECT_EQ(doc.Missions().size(), 3u);
    EXPECT_NE(doc.PlayerFlight(), nullptr);
}

TEST_F(DocumentOpen, ChangeTheaterForgetsATheaterThatDoesNotLoad) {
    // The header keeps the spelling given, lowercase here.
    EXPECT_TRUE(doc.ChangeTheater("vallee", config, prompter));
    EXPECT_EQ(doc.Header().MissionMap, "vallee");
    EXPECT_TRUE(doc.IsModified());
    doc.NewDocument();
    // A theater that does not load leaves the map and the theater name empty, yet the document
    // counts as modified.
    EXPECT_FALSE(doc.ChangeTheater("Absent", config, prompter));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Header().MissionMap, "");
    EXPECT_EQ(doc.Theater().GetName(), "");
    EXPECT_EQ(prompter.Ids(), std::vector<int>{StringId::TheaterNotLoaded});
}

namespace {
struct CountingObserver final : DocumentObserver {
    void OnDocumentChanged(const DocumentChange& change) override { kinds.push_back(change.kind); }
    std::vector<ChangeKind> kinds;
};
} // namespace

TEST_F(DocumentOpen, FilesOpenSaveAndTellTheViews) {
    CountingObserver views;
    doc.AddObserver(&views);
    // The file is written in the home folder; its name becomes the document title.
    const auto path = home.Write("Sortie 1.msn", Mission("Vallee"));
    ASSERT_TRUE(doc.OpenFile(path, config, prompter));
    EXPECT_EQ(doc.Title(), "Sortie 1.msn");
    EXPECT_EQ(doc.PathName(), path);
    EXPECT_FALSE(doc.IsModified());
    // Opening a file is reported as a single Everything change.
    EXPECT_EQ(views.kinds, std::vector<ChangeKind>{ChangeKind::Everything});

    // Save As elsewhere, then a failed save over a folder leaves the old file untouched.
    const auto copy = home.Path() / "copie.msn";
    doc.SetWeatherText(&CWeather::FogAmount, "1");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.SaveFile(copy, prompter));
    EXPECT_EQ(doc.Title(), "copie.msn");
    EXPECT_FALSE(doc.IsModified());
    const std::string saved = Slurp(copy);
    // rfind with position 0 only matches at the start, so this checks that the saved text begins
    // with the program's comment line.
    EXPECT_EQ(saved.rfind("// ### Mission cr\xE9\xE9"
                          "e avec",
                          0),
              0u);
    // The theater is written with the spelling the mission used, on a line of its own terminated
    // by CRLF.
    EXPECT_NE(saved.find("\r\nMissionMap=Vallee\r\n"), std::string::npos);
    const auto folder = home.Path() / "dossier.msn";
    std::filesystem::create_directory(folder);
    // Counts the entries in the home folder before the failed save, so that any leftover temporary
    // file shows up.
    const auto before = std::distance(std::filesystem::directory_iterator(home.Path()), {});
    EXPECT_FALSE(doc.SaveFile(folder, prompter));
    EXPECT_EQ(prompter.Ids(), std::vector<int>{StringId::CannotSaveFile});
    // After the failed save the document keeps the path of its last good save.
    EXPECT_EQ(doc.PathName(), copy);
    // Nothing written in its place, no temporary file left behind.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.Path()), {}), before);

    // An unreadable file changes nothing.
    prompter.shown.clear();
    EXPECT_FALSE(doc.OpenFile(home.Path() / "absent.msn", config, prompter));
    EXPECT_EQ(prompter.Ids(), std::vector<int>{StringId::CannotOpenFile});
    EXPECT_EQ(doc.Missions().size(), 3u);
    // The failed open sent no change: only the open and the fog edit are counted.
    EXPECT_EQ(views.kinds.size(), 2u); // the open, then the fog
    doc.RemoveObserver(&views);
}

// Whether the file's theater is installed or not, the opened (or new) mission is unmodified.
TEST_F(DocumentOpen, OpeningOverAnEditedMissionLeavesItUnmodified) {
    for (const bool installed : {true, false}) {
        doc.SetWeatherText(&CWeather::FogAmount, installed ? "8" : "9");
        ASSERT_TRUE(doc.IsModified());
        const auto path = home.Write("over.msn", Mission(installed ? "Vallee" : "Ailleurs"));
        // The open reports success only for the installed theater, yet both cases end unmodified.
        EXPECT_EQ(doc.OpenFile(path, config, prompter), installed);
        EXPECT_FALSE(doc.IsModified()) << installed;
    }
}

TEST_F(DocumentOpen, AFailedTheaterCheckLeavesAnUntitledMission) {
    const auto path = home.Write("ailleurs.msn", Mission("Ailleurs"));
    EXPECT_FALSE(doc.OpenFile(path, config, prompter));
    EXPECT_EQ(doc.Title(), "Nouvelle Mission");
    // The refused file's path is not kept either.
    EXPECT_TRUE(doc.PathName().empty());
}

TEST_F(DocumentOpen, SavingNeedsAClientFlightAndDeletingAsksFirst) {
    doc.NewDocument();
    // A new document has no client flight, so saving is refused with a message.
    EXPECT_FALSE(doc.SaveCommand(prompter));
    EXPECT_EQ(prompter.Ids(), std::vector<int>{StringId::ClientFlightNeeded});

    ASSERT_TRUE(doc.OpenMissionText(Mission("Vallee"), config, prompter));
    const CMission* client = doc.PlayerFlight();
    EXPECT_TRUE(doc.SaveCommand(prompter));
    // The prompter returns its answers in order: No to the first confirmation, Yes to the second.
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    EXPECT_FALSE(doc.DeleteMission(client, prompter, StringId::ConfirmDeleteMissionTree, "x"));
    EXPECT_EQ(doc.Missions().size(), 3u);
    // Deleting the client flight leaves the document with no client flight.
    EXPECT_TRUE(doc.DeleteMission(client, prompter, StringId::ConfirmDeleteMissionTree, "x"));
    EXPECT_EQ(doc.Missions().size(), 2u);
    EXPECT_EQ(doc.PlayerFlight(), nullptr);
    EXPECT_TRUE(doc.IsModified());
    // The confirmation text names the mission with the string passed to DeleteMission.
    EXPECT_EQ(prompter.shown.back().text, "Etes vous s\xFBr de vouloir supprimer la mission x ?");
}
