// The demo missions: written exactly as the editor saves them, clean when opened against the
// demo installation, and rich enough to show every kind of mission the editor knows.
#include "catalog/aircraftcatalog.h"
#include "catalog/flightlistcatalog.h"
#include "catalog/groundobjectcatalog.h"
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "demotestsupport.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "recordingprompter.h"
#include "tempdir.h"
#include "text/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace fs = std::filesystem;

namespace {

// The two demo missions, as paths relative to the installation root.
const char* const kMissions[] = {"Missions/Valmerie_OperationTonnerre.msn",
                                 "Missions/Ostrande_PatrouilleCotiere.msn"};

// Ignores category registrations and reports 0 for every category.
class NoCategories final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view) const override { return 0; }
    void SetTargetTypeValue(std::string_view, int) override {}
};

// Linear search for an exact match.
bool Has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The mission opened as the editor opens it, with the demo installation's ground catalog.
struct OpenedMission {
    // Declared before doc so it is constructed first and destroyed last, outliving the pointer doc
    // receives below.
    CGroundObjectCatalog ground;
    MissionModel doc;
    RecordingPrompter prompter;

    explicit OpenedMission(const char* file) {
        TempDir log;
        // The catalog is loaded before the mission text is read, and the player flight is resolved
        // before objectives. Objective messages go to the prompter.
        ground.LoadGroundObjects(DemoInstallA().string(), log.Path() / "log.txt");
        doc.SetGroundCatalog(&ground);
        doc.ReadMissionText(Slurp(DemoInstallA() / file));
        doc.ResolvePlayerFlight();
        doc.ResolveObjectives(prompter);
    }
};

// Every name a mission uses is one the installation and its theater offer.
void ExpectNamesFromTheInstallation(OpenedMission& m) {
    const std::string install = DemoInstallA().string();
    CTheater theater;
    // The theater is chosen by the mission header's map name.
    theater.SetName(m.doc.Header.MissionMap);
    NoCategories options;
    // Uses the mission's prompter, so theater-load messages join those the caller checks
    // afterwards.
    ASSERT_TRUE(theater.Load(install, options, m.prompter));
    std::set<std::string> areas;
    for (const auto& a : theater.GetTargetAreas())
        areas.insert(a->name);
    std::set<std::string> nations;
    for (const TheaterNation& n : theater.GetNations())
        nations.insert(n.name);
    const CAircraftCatalog aircraft(install);
    for (CAircraftMission* f : m.doc.AirMissions()) {
        SCOPED_TRACE(f->Name);
        const AircraftDetailsResult r = aircraft.ReadAircraftDetails(f->UnitType);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(Has(r.details.roles, f->MissionType));
        EXPECT_TRUE(Has(r.details.loadouts, f->Loadout));
        // A texture set matches when it starts with "<Texture> (". For example, "Camo" matches
        // "Camo (Desert)" but not "Camo2 (Desert)".
        EXPECT_TRUE(
            std::any_of(r.details.textureSets.begin(), r.details.textureSets.end(),
                        [&](const std::string& t) { return t.rfind(f->Texture + " (", 0) == 0; }));
        EXPECT_TRUE(nations.count(f->Nation));
        // Flights that target an area must name an existing area. Other air or ground objective
        // flights must have their objective mission resolved.
        if (f->TargetsArea()) {
            EXPECT_TRUE(areas.count(f->TargetArea)) << f->TargetArea;
        } else if (IsAirObjectiveType(f->MissionType) || IsGroundObjectiveType(f->MissionType)) {
            EXPECT_NE(f->ObjectiveMission, nullptr);
        }
        for (const auto& w : f->Waypoints) {
            EXPECT_GE(w->Position.x, 0.0);
            EXPECT_LE(w->Position.x, theater.GetWidth());
            EXPECT_GE(w->Position.y, 0.0);
            EXPECT_LE(w->Position.y, theater.GetHeight());
        }
    }
    for (CGroundMission* g : m.doc.GroundMissions()) {
        SCOPED_TRACE(g->Name);
        // The stored 1 or 0 flags must agree with what the ground catalog says of the unit type.
        EXPECT_EQ(g->NavalObject, m.ground.IsShip(g->UnitType) ? 1 : 0);
        EXPECT_EQ(g->Carrier, m.ground.IsCarrier(g->UnitType) ? 1 : 0);
        // The texture must appear as "<Texture> (" in the catalog's texture text.
        EXPECT_NE(m.ground.GetGroundObjectTextures(g->UnitType).find(g->Texture + " ("),
                  std::string::npos);
        EXPECT_TRUE(nations.count(g->Nation));
    }
}

} // namespace

TEST(DemoMissions, RoundTripThroughTheCliUnchangedAndSilently) {
    TempDir dir;
    for (const char* file : kMissions) {
        SCOPED_TRACE(file);
        // The same output path is reused and overwritten on each pass.
        const fs::path out = dir.Path() / "out.msn";
        const CommandRun run = RunProgram(
            CARTAVAL_CLI, {"rewrite", (DemoInstallA() / file).string(), "-o", out.string()});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        // Byte-for-byte comparison with the file in the installation.
        EXPECT_TRUE(Slurp(out) == Slurp(DemoInstallA() / file));
    }
}

TEST(DemoMissions, OpenAgainstTheDemoInstallationWithoutAnyMessage) {
    for (const char* file : kMissions) {
        SCOPED_TRACE(file);
        // On failure, the checker's standard output is printed with the exit code.
        const CommandRun run = RunProgram(CARTAVAL_CLI, {"check", (DemoInstallA() / file).string(),
                                                         "--install", DemoInstallA().string()});
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.err, "");
        // After the command-line check, the mission is opened again in process.
        OpenedMission m(file);
        EXPECT_TRUE(m.prompter.shown.empty());
        ASSERT_NE(m.doc.PlayerFlight, nullptr);
        ExpectNamesFromTheInstallation(m);
        // Checked again because loading the theater used the same prompter.
        EXPECT_TRUE(m.prompter.shown.empty());
    }
}

TEST(DemoMissions, RichMissionShowsEveryKindOfMission) {
    // The first mission is the rich one.
    OpenedMission m(kMissions[0]);
    const auto air = m.doc.AirMissions();
    const auto ground = m.doc.GroundMissions();
    EXPECT_GE(air.size(), 12u);
    std::set<std::string> types;
    for (CAircraftMission* f : air)
        types.insert(f->MissionType);
    EXPECT_EQ(types,
              (std::set<std::string>{"CAP", "SWEEP", "ESCORT", "INTERCEPT", "CAS", "ANTI_SHIP",
                                     "ARMED_RECON", "STRIKE", "RECON", "SEAD"}));
    // A flight launched from the carrier, its take-off on the carrier's deck.
    const auto carrier = std::find_if(ground.begin(), ground.end(),
                                      [](CGroundMission* g) { return g->Carrier == 1; });
    ASSERT_NE(carrier, ground.end());
    // A carrier launch is a carrier-based ground start whose first waypoint is TAKEOFF at exactly
    // the carrier's position. The comparison is exact floating-point equality.
    const bool launched = std::any_of(air.begin(), air.end(), [&](CAircraftMission* f) {
        return f->CarrierBased == "TRUE" && f->StartOnGround == "TRUE" && !f->Waypoints.empty() &&
               f->Waypoints.front()->Command == "TAKEOFF" &&
               f->Waypoints.front()->Position.x == (*carrier)->Position.x &&
               f->Waypoints.front()->Position.y == (*carrier)->Position.y;
    });
    EXPECT_TRUE(launched);
    EXPECT_TRUE(std::any_of(air.begin(), air.end(), [](CAircraftMission* f) {
        return !f->Waypoints.empty() && f->Waypoints.back()->Command == "LAND_TOUCHDOWN";
    }));
    EXPECT_TRUE(std::any_of(air.begin(), air.end(), [](CAircraftMission* f) {
        return f->MissionType == "ESCORT" && f->ObjectiveMission != nullptr;
    }));
    EXPECT_TRUE(std::any_of(ground.begin(), ground.end(),
                            [](CGroundMission* g) { return g->FormationType == "TruckConvoy"; }));
    // At least three naval units.
    EXPECT_GE(std::count_if(ground.begin(), ground.end(),
                            [](CGroundMission* g) { return g->NavalObject == 1; }),
              3);
    // At least one enemy unit on land.
    EXPECT_TRUE(std::any_of(ground.begin(), ground.end(), [](CGroundMission* g) {
        return g->Alignment == "ENEMY" && g->NavalObject == 0;
    }));
    // The player flight must be the first air mission.
    EXPECT_EQ(m.doc.PlayerFlight, air.front());
}
