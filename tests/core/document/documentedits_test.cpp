// Every change to the model goes through one operation of the document: each reaches the
// observers as one typed change, marks the document modified once, and the model handed out
// cannot be written around the document.
#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/waypoint.h"
#include "msntext.h"
#include "recordingprompter.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace {

// What a view writing around the document would need: none of it is writable.
template <class T> constexpr bool IsConst = std::is_const_v<std::remove_reference_t<T>>;
// The doubled parentheses make decltype give the type of the member access expression, a
// reference, instead of the member's declared type. Each assertion then requires that what a const
// document hands out for the header, data and weather fields cannot be assigned through.
static_assert(IsConst<decltype((std::declval<const COrvaneDoc&>().Header().StartDate))>);
static_assert(IsConst<decltype((std::declval<const COrvaneDoc&>().Data().MissionNumber))>);
static_assert(IsConst<decltype((std::declval<const COrvaneDoc&>().Weather().FogAmount))>);
// Dereferencing an element of Missions(), the player flight or an element of AirMissions() must
// give a const mission, so holding the lists gives no way to edit a mission in place.
static_assert(IsConst<decltype((*std::declval<const COrvaneDoc&>().Missions()[0]))>);
static_assert(IsConst<decltype((*std::declval<const COrvaneDoc&>().PlayerFlight()))>);
static_assert(IsConst<decltype((*std::declval<const COrvaneDoc&>().AirMissions()[0]))>);
// Following a mission's links, to its waypoints or to the mission an aircraft mission aims at,
// also ends at const objects, so even a chain of links gives no write access.
static_assert(IsConst<decltype((*std::declval<const CMission&>().Waypoints[0]))>);
static_assert(IsConst<decltype((*std::declval<const CAircraftMission&>().ObjectiveMission))>);

// Observer for the edit tests: keeps every change in the order it arrives and counts only the
// notifications that set the flag, so a notification that clears it adds nothing.
struct Recorder : DocumentObserver {
    std::vector<DocumentChange> changes;
    int modifiedCalls = 0;
    void OnDocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
    void OnModifiedChanged(bool modified) override { modifiedCalls += modified ? 1 : 0; }
};

// Parsed in file order this gives Missions() as A, B, G at indexes 0 to 2, and AirMissions() as A,
// B. A is the client flight, escorts ID 2 and holds three waypoints; B has none.
const std::string kTwoFlights =
    Crlf({"[MissionData]", "PlayerMissionID=1", "", "[AircraftMission001]", "Name=A",
          "MissionType=ESCORT", "ObjectiveID=2", "Waypoint[01].Position=1,1,0",
          "Waypoint[02].Position=2,2,0", "Waypoint[03].Position=3,3,0", "", "[AircraftMission002]",
          "Name=B", "MissionType=STRIKE", "", "[GroundMission001]", "Name=G", ""});

// The waypoint's own number is left to the document: in the renumbering test one inserted at index
// 0 comes back numbered 1.
std::unique_ptr<CWaypoint> Waypoint(double x) {
    auto w = std::make_unique<CWaypoint>(0);
    w->Position = {x, x, 0};
    return w;
}

} // namespace

// Each case edits a freshly read document and names the change it must produce: its kind, the
// mission by index and the waypoint by index.
TEST(DocumentEdits, EachOperationTellsOneTypedChangeAndMarksModifiedOnce) {
    struct Case {
        const char* what;
        std::function<void(COrvaneDoc&)> edit;
        ChangeKind kind;
        // The index is looked up in Missions() after the edit, so for "add mission" at 1 it names
        // the newly added mission, which now sits at 1.
        int missionIndex; // the mission the change names, -1 none
        // Waypoint index inside the named mission, -1 when the change names none; B has no
        // waypoints, so appending to it names index 0.
        int waypoint;
    } cases[] = {
        {"header field",
         [](COrvaneDoc& d) { d.SetHeaderText(&CMissionHeader::StartDate, "6/1/1968"); },
         ChangeKind::Header, -1, -1},
        {"data field", [](COrvaneDoc& d) { d.SetDataText(&CMissionData::MissionNumber, "7"); },
         ChangeKind::MissionData, -1, -1},
        {"weather field", [](COrvaneDoc& d) { d.SetWeatherText(&CWeather::FogAmount, "2"); },
         ChangeKind::Weather, -1, -1},
        {"client flight", [](COrvaneDoc& d) { d.SetPlayerFlight(d.AirMissions()[1]); },
         ChangeKind::ClientFlight, 1, -1},
        {"visible", [](COrvaneDoc& d) { d.SetMissionVisible(d.Missions()[2].get(), false); },
         ChangeKind::Mission, 2, -1},
        {"several visible",
         [](COrvaneDoc& d) {
             // Two missions changed by one call still give a single Mission change, and it names
             // no mission because it cannot name both.
             d.SetMissionsVisible({{d.Missions()[0].get(), false}, {d.Missions()[2].get(), false}});
         },
         ChangeKind::Mission, -1, -1},
        {"move mission",
         [](COrvaneDoc& d) {
             d.MoveMission(d.Missions()[0].get(), {5, 6, 0});
         },
         ChangeKind::Mission, 0, -1},
        {"escort's objective",
         [](COrvaneDoc& d) { d.SetObjective(d.AirMissions()[0], {}, d.Missions()[2].get()); },
         ChangeKind::Mission, 0, -1},
        {"strike's area",
         [](COrvaneDoc& d) { d.SetObjective(d.AirMissions()[1], "Pont", nullptr); },
         ChangeKind::Mission, 1, -1},
        {"add mission", [](COrvaneDoc& d) { d.AddMission(std::make_unique<CGroundMission>(), 1); },
         ChangeKind::MissionList, 1, -1},
        {"add waypoint",
         [](COrvaneDoc& d) {
             // Missions()[1] is B, the strike with no waypoints, so the appended waypoint lands at
             // index 0.
             d.AddWaypoint(d.Missions()[1].get(), {9, 9, 0});
         },
         ChangeKind::Waypoints, 1, 0},
        {"insert waypoint",
         [](COrvaneDoc& d) { d.InsertWaypoint(d.Missions()[0].get(), 0, Waypoint(0.5)); },
         ChangeKind::Waypoints, 0, 0},
        {"remove waypoint", [](COrvaneDoc& d) { d.RemoveWaypoint(d.Missions()[0].get(), 1); },
         ChangeKind::Waypoints, 0, 1},
        {"move waypoint",
         [](COrvaneDoc& d) {
             // Moving one existing waypoint is reported as Waypoint, while adding, inserting and
             // removing change the list and are reported as Waypoints.
             d.MoveWaypoint(d.Missions()[0].get(), 2, {7, 7, 0});
         },
         ChangeKind::Waypoint, 0, 2},
        {"replace waypoint",
         [](COrvaneDoc& d) { d.ReplaceWaypoint(d.Missions()[0].get(), 0, *Waypoint(4)); },
         ChangeKind::Waypoint, 0, 0},
        {"replace mission",
         [](COrvaneDoc& d) { d.ReplaceMission(d.Missions()[1].get(), d.Missions()[1]->Clone()); },
         ChangeKind::MissionList, 1, -1},
    };
    // A new document and a new observer per case, so neither the single change nor the single
    // modified notification carries over from another case.
    for (const auto& c : cases) {
        COrvaneDoc doc;
        doc.ReadMissionText(kTwoFlights);
        // Reading and resolving happen before the observer is attached, so only the edit under
        // test is recorded.
        doc.ResolvePlayerFlight();
        Recorder view;
        doc.AddObserver(&view);
        c.edit(doc);
        // ASSERT_EQ returns from the whole test on failure, so a case that gives the wrong number
        // of changes stops the remaining cases; the message names the case.
        ASSERT_EQ(view.changes.size(), 1u) << c.what;
        const DocumentChange& change = view.changes[0];
        EXPECT_EQ(change.kind, c.kind) << c.what;
        // Looked up after the edit, against the list as it now stands.
        const CMission* named = c.missionIndex < 0 ? nullptr : doc.Missions()[c.missionIndex].get();
        EXPECT_EQ(change.mission, named) << c.what;
        EXPECT_EQ(change.waypoint, c.waypoint) << c.what;
        EXPECT_TRUE(doc.IsModified()) << c.what;
        // The document starts unmodified after reading, so the edit must send exactly one
        // notification that sets the flag.
        EXPECT_EQ(view.modifiedCalls, 1) << c.what;
        // A second edit does not announce the flag again.
        doc.SetDataText(&CMissionData::MissionNumber, "another");
        EXPECT_EQ(view.modifiedCalls, 1) << c.what;
        // The view is declared after the document and is destroyed before it, so it is detached
        // first.
        doc.RemoveObserver(&view);
    }
}

TEST(DocumentEdits, RemovingAMissionTellsWhichAndKeepsNothingPointingAtIt) {
    COrvaneDoc doc;
    doc.ReadMissionText(kTwoFlights);
    doc.ResolvePlayerFlight();
    RecordingPrompter prompter;
    // Turns A's ObjectiveID=2 into a pointer to B, which the first assertion below checks.
    doc.ResolveObjectives(prompter);
    Recorder view;
    doc.AddObserver(&view);
    const CMission* escorted = doc.Missions()[1].get();
    ASSERT_EQ(doc.AirMissions()[0]->ObjectiveMission, escorted);
    // Removal returns true when the mission belonged to the document.
    ASSERT_TRUE(doc.RemoveMission(escorted));
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].kind, ChangeKind::MissionList);
    // The change names the removed mission by its former address; the test only compares that
    // address and never reads through it.
    EXPECT_EQ(view.changes[0].mission, escorted);
    // The escort that pointed at B no longer points anywhere.
    EXPECT_EQ(doc.AirMissions()[0]->ObjectiveMission, nullptr);
    // A stale mission is refused by every operation, and nobody is told.
    EXPECT_FALSE(doc.RemoveMission(escorted));
    EXPECT_FALSE(doc.SetMissionVisible(escorted, false));
    EXPECT_EQ(doc.AddWaypoint(escorted, {}), nullptr);
    EXPECT_EQ(view.changes.size(), 1u);
}

// A dialog's copy takes the mission's place: the client flight and the objectives follow it,
// the header takes its new type, and the player's position is kept.
TEST(DocumentEdits, ReplacingAMissionKeepsWhatNamedIt) {
    // A third flight, C, escorts ID 1, which is A, the client flight, so replacing A must repoint
    // both the client flight and C's objective.
    COrvaneDoc doc;
    doc.ReadMissionText(kTwoFlights + Crlf({"[AircraftMission003]", "Name=C", "MissionType=ESCORT",
                                            "ObjectiveID=1"}));
    doc.ResolvePlayerFlight();
    RecordingPrompter prompter;
    doc.ResolveObjectives(prompter);
    // Player position 3 is set before the replacement to check that it survives.
    doc.SetDataText(&CMissionData::PlayerPositionID, "3");
    const CMission* client = doc.Missions()[0].get();
    std::unique_ptr<CMission> copy = client->Clone();
    // The copy's unit type is changed to see the header follow it, and one of its three waypoints
    // is dropped to see the copy's content kept.
    static_cast<CAircraftMission&>(*copy).UnitType = "F-8";
    copy->Waypoints.pop_back();
    // ReplaceMission returns the address of the mission now in the list, which differs from the
    // original.
    const CMission* replaced = doc.ReplaceMission(client, std::move(copy));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(doc.Missions()[0].get(), replaced);
    EXPECT_EQ(doc.PlayerFlight(), replaced);
    // AirMissions()[2] is C, whose objective was A and must now be the copy.
    EXPECT_EQ(doc.AirMissions()[2]->ObjectiveMission, replaced);
    EXPECT_EQ(doc.Header().AircraftType, "F-8");
    EXPECT_EQ(doc.Data().PlayerPositionID, "3");
    EXPECT_EQ(replaced->Waypoints.size(), 2u);
}

// An escort that protects itself names its copy after the replacement, not the freed mission.
TEST(DocumentEdits, ReplacingASelfEscortNamesTheCopy) {
    COrvaneDoc doc;
    doc.ReadMissionText(kTwoFlights);
    const CMission* a = doc.Missions()[0].get();
    std::unique_ptr<CMission> copy = a->Clone();
    // The copy is made to aim at the original mission, which is freed by the replacement, so the
    // document has to redirect that pointer to the copy itself.
    static_cast<CAircraftMission&>(*copy).ObjectiveMission = a;
    const CMission* replaced = doc.ReplaceMission(a, std::move(copy));
    EXPECT_EQ(doc.AirMissions()[0]->ObjectiveMission, replaced);
}

// Each kind of flight takes only its own kind of objective; an equal value, a stale flight or a
// stale objective is no edit.
TEST(DocumentEdits, ObjectivesWriteOnlyWhatTheFlightAimsAt) {
    COrvaneDoc doc;
    doc.ReadMissionText(kTwoFlights);
    const CAircraftMission* escort = doc.AirMissions()[0];
    const CAircraftMission* strike = doc.AirMissions()[1];
    const CMission* ground = doc.Missions()[2].get();
    Recorder view;
    doc.AddObserver(&view);
    // An escort takes the mission and drops the area, so TargetArea stays empty.
    EXPECT_TRUE(doc.SetObjective(escort, "Pont", strike));
    EXPECT_EQ(escort->ObjectiveMission, strike);
    EXPECT_EQ(escort->TargetArea, "");
    // A strike takes the area and ignores the mission passed with it.
    EXPECT_TRUE(doc.SetObjective(strike, "Pont", ground));
    EXPECT_EQ(strike->TargetArea, "Pont");
    EXPECT_EQ(strike->ObjectiveMission, nullptr);
    // Repeating the values already held returns false and records no change.
    EXPECT_FALSE(doc.SetObjective(escort, {}, strike));
    EXPECT_FALSE(doc.SetObjective(strike, "Pont", nullptr));
    ASSERT_TRUE(doc.RemoveMission(ground));
    // A removed mission is refused as an objective, and the escort keeps aiming at the strike.
    EXPECT_FALSE(doc.SetObjective(escort, {}, ground));
    EXPECT_EQ(escort->ObjectiveMission, strike);
    // Clearing the objective is a real edit.
    EXPECT_TRUE(doc.SetObjective(escort, {}, nullptr));
    EXPECT_EQ(escort->ObjectiveMission, nullptr);
    ASSERT_TRUE(doc.RemoveMission(escort));
    EXPECT_FALSE(doc.SetObjective(escort, {}, strike));
    // The changes come from the edits at 200, 203 and 211 and the removals at 208 and 213; every
    // refused call adds nothing.
    EXPECT_EQ(view.changes.size(), 5u); // three objectives, two removals
}

TEST(DocumentEdits, WaypointsAreRenumberedAfterInsertAndRemove) {
    COrvaneDoc doc;
    doc.ReadMissionText(kTwoFlights);
    const CMission* a = doc.Missions()[0].get();
    // After the insert the positions are 0.5, 1, 2, 3; removing index 2 drops x = 2, and the
    // numbers are reassigned as 1, 2, 3.
    doc.InsertWaypoint(a, 0, Waypoint(0.5));
    doc.RemoveWaypoint(a, 2);
    std::vector<std::pair<int, double>> got;
    for (const auto& w : a->Waypoints)
        got.emplace_back(w->Number, w->Position.x);
    EXPECT_EQ(got, (std::vector<std::pair<int, double>>{{1, 0.5}, {2, 1}, {3, 3}}));
    // A has three waypoints, so index 5 is beyond its end and the call returns null.
    EXPECT_EQ(doc.InsertWaypoint(a, 5, Waypoint(1)), nullptr); // past the end
    // Valid indexes are 0 to 2, so 3 is refused.
    EXPECT_FALSE(doc.RemoveWaypoint(a, 3));
}

// New, open and save are no edits: they leave the document unmodified and say so once.
TEST(DocumentEdits, NewClearsTheModifiedFlagAndSaysSo) {
    COrvaneDoc doc;
    struct FlagView : DocumentObserver {
        std::vector<bool> flags;
        void OnDocumentChanged(const DocumentChange&) override {}
        void OnModifiedChanged(bool modified) override { flags.push_back(modified); }
    } view;
    doc.AddObserver(&view);
    // The fog edit sets the flag, the first NewDocument clears it, and the second finds it already
    // clear and sends nothing.
    doc.SetWeatherText(&CWeather::FogAmount, "1");
    doc.NewDocument();
    doc.NewDocument();
    EXPECT_EQ(view.flags, (std::vector<bool>{true, false}));
}
