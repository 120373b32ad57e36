/*
 * Checks COrvaneDoc: ReadMissionText loads the sections, ResolvePlayerFlight maps PlayerMissionID
 * onto a flight, and MissionText writes the document back. PlayerMissionID is a 1-based position
 * among aircraft missions only, so ground missions between them are skipped. Setters return
 * whether the value changed and mark the document modified; NewDocument resets header, data,
 * weather and flights to their defaults. Observers added with AddObserver receive each
 * DocumentChange in registration order.
 */
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "msntext.h"
#include "recordingprompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Aircraft missions A, B, C with a ground mission between A and B, so aircraft positions differ
// from section positions.
std::string ThreeFlights(const char* playerMissionId) {
    return Crlf({"[MissionData]", std::string("PlayerMissionID=") + playerMissionId, "",
                 "[AircraftMission001]", "Name=A", "MissionType=STRIKE", "", "[GroundMission001]",
                 "Name=G", "", "[AircraftMission002]", "Name=B", "MissionType=STRIKE", "",
                 "[AircraftMission003]", "Name=C", "MissionType=RECON", "AircraftType=RF-8"});
}
} // namespace

TEST(Document, ClientFlightComesFromPlayerMissionId) {
    struct Case {
        const char* id;
        const char* name; // nullptr: no client flight
    } cases[] = {{"3", "C"}, {"1", "A"}, {"-1", nullptr}, {"4", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        COrvaneDoc doc;
        doc.ReadMissionText(ThreeFlights(c.id));
        doc.ResolvePlayerFlight();
        if (c.name) {
            ASSERT_NE(doc.PlayerFlight(), nullptr) << c.id;
            EXPECT_EQ(doc.PlayerFlight()->Name, c.name);
        } else {
            EXPECT_EQ(doc.PlayerFlight(), nullptr) << c.id;
        }
        // The header is left as the file has it.
        EXPECT_EQ(doc.Header().AircraftType, "");
    }
}

TEST(Document, PlayerMissionIdIsRecomputedOnWrite) {
    COrvaneDoc doc;
    RecordingPrompter p;
    doc.ReadMissionText(ThreeFlights("3"));
    doc.ResolvePlayerFlight();
    // Removing A moves C to the second aircraft position, so the written ID becomes 2 though the
    // file said 3.
    doc.RemoveMission(doc.AirMissions()[0]);
    EXPECT_NE(doc.MissionText(p).find("\r\nPlayerMissionID=2\r\n"), std::string::npos);
}

TEST(Document, SetPlayerFlightCopiesTypeAndRole) {
    COrvaneDoc doc;
    doc.ReadMissionText(ThreeFlights("-1"));
    // The third aircraft mission, C, whose type and role are copied into the header.
    const CAircraftMission* c = doc.AirMissions()[2];
    doc.SetPlayerFlight(c);
    EXPECT_EQ(doc.Header().AircraftType, "RF-8");
    EXPECT_EQ(doc.Header().MissionType, "RECON");
    // Setting the client flight also sets PlayerPositionID to 1.
    EXPECT_EQ(doc.Data().PlayerPositionID, "1");
    // Deleting the client flight empties the header's type and role.
    doc.RemoveMission(c);
    EXPECT_EQ(doc.PlayerFlight(), nullptr);
    EXPECT_EQ(doc.Header().AircraftType, "");
    EXPECT_EQ(doc.Header().MissionType, "");
}

// Edits made through the views mark the document modified; setting the same text does not.
TEST(Document, FieldEditsAndTheClientFlightMarkTheDocumentModified) {
    COrvaneDoc doc;
    // Setting the default start date returns false and leaves the document unmodified.
    EXPECT_FALSE(doc.SetHeaderText(&CMissionHeader::StartDate, "05/15/1968"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.SetHeaderText(&CMissionHeader::StartDate, "6/1/1968"));
    EXPECT_EQ(doc.Header().StartDate, "6/1/1968");
    EXPECT_TRUE(doc.IsModified());

    EXPECT_TRUE(doc.SetDataText(&CMissionData::FriendlyAirDefenseActivity, "4"));
    EXPECT_EQ(doc.Data().FriendlyAirDefenseActivity, "4");
    // Editing one field leaves the neighbouring default of 2 as it was.
    EXPECT_EQ(doc.Data().EnemyAirDefenseActivity, "2");
    EXPECT_TRUE(doc.IsModified());

    EXPECT_TRUE(doc.SetWeatherText(&CWeather::FogAmount, "3"));
    // Clearing a field to an empty string counts as a change.
    EXPECT_TRUE(doc.SetWeatherText(&CWeather::FogAmount, ""));
    EXPECT_EQ(doc.Weather().FogAmount, "");
    EXPECT_TRUE(doc.IsModified());

    doc.NewDocument();
    doc.ReadMissionText(ThreeFlights("-1"));
    // NewDocument clears the modified flag, and reading a file does not set it.
    EXPECT_FALSE(doc.IsModified());
    doc.SetPlayerFlight(doc.AirMissions()[1]);
    EXPECT_TRUE(doc.IsModified());
}

TEST(Document, NewMissionResetsEverythingButKeepsNothingOld) {
    COrvaneDoc doc;
    doc.ReadMissionText(ThreeFlights("1") +
                        Crlf({"", "[Weather]", "FogAmount=3", "", "[MissionHeader]",
                              "StartDate=01/01/1970", "MissionMap=Normandie"}));
    doc.ResolvePlayerFlight();
    doc.SetHeaderText(&CMissionHeader::MissionType, "CAP");
    // Everything set before, the file's values and the edited mission type alike, must go back to
    // the defaults checked below.
    doc.NewDocument();
    EXPECT_TRUE(doc.Missions().empty());
    EXPECT_EQ(doc.PlayerFlight(), nullptr);
    EXPECT_EQ(doc.Weather().FogAmount, "");
    EXPECT_EQ(doc.Header().StartDate, "05/15/1968");
    EXPECT_EQ(doc.Header().MissionMap, "");
    EXPECT_EQ(doc.Data().PlayerMissionID, "");
    EXPECT_EQ(doc.Title(), "Nouvelle Mission");
    EXPECT_FALSE(doc.IsModified());
}

// Views are told in the order they registered; a view that an earlier one removes while it
// updates (the frame replacing the right-hand view) is not called.
TEST(Document, ViewsRemovedDuringAnUpdateAreNotToldAnyMore) {
    // Records each change kind and can run an action from inside the notification.
    struct View : DocumentObserver {
        std::vector<ChangeKind> kinds;
        std::function<void()> onUpdate;
        void OnDocumentChanged(const DocumentChange& change) override {
            kinds.push_back(change.kind);
            if (onUpdate)
                onUpdate();
        }
    };
    COrvaneDoc doc;
    View frame, tree, replaced;
    for (View* v : {&frame, &tree, &replaced})
        doc.AddObserver(v);
    // The first view removes the third during its own update, so the third must never be called.
    frame.onUpdate = [&] { doc.RemoveObserver(&replaced); };
    doc.NewDocument();
    // NewDocument sends a single change of kind Everything.
    EXPECT_EQ(frame.kinds, std::vector<ChangeKind>{ChangeKind::Everything});
    EXPECT_EQ(tree.kinds, std::vector<ChangeKind>{ChangeKind::Everything});
    EXPECT_TRUE(replaced.kinds.empty());
}
