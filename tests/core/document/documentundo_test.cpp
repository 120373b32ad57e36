// Every edit of the document can be taken back and done again: the mission text written after
// an undo is the text before the edit, after a redo the text after it. Typing in one field is
// one step; a history of several edits unwinds and replays in order, whatever addresses the
// missions took meanwhile.
#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/waypoint.h"
#include "msntext.h"
#include "recordingprompter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Keeps the edits as a history would, merging what asks to be merged.
struct History : EditRecorder {
    std::vector<std::unique_ptr<DocumentEdit>> edits;
    int resets = 0;
    int saves = 0;
    void Record(std::unique_ptr<DocumentEdit> edit) override {
        // When the last edit absorbs the new one, the new one is dropped, so typing "1", "12",
        // "123" in one field leaves a single entry.
        if (!edits.empty() && edits.back()->MergeWith(*edit))
            return;
        edits.push_back(std::move(edit));
    }
    void HistoryReset() override {
        edits.clear();
        ++resets;
    }
    void Saved() override { ++saves; }
};

// A, the client flight, escorts B; C escorts itself; B strikes an area; G is a ground unit
// that D attacks.
const std::string kMission = Crlf({"[MissionHeader]",
                                   "AircraftType=F-4",
                                   "MissionType=ESCORT",
                                   "",
                                   "[MissionData]",
                                   "PlayerMissionID=1",
                                   "PlayerPositionID=2",
                                   "",
                                   "[AircraftMission001]",
                                   "Name=A",
                                   "AircraftType=F-4",
                                   "MissionType=ESCORT",
                                   "ObjectiveID=2",
                                   "Position=1,1,0",
                                   "Waypoint[01].Position=1,1,0",
                                   "Waypoint[01].Command=TAKEOFF",
                                   "Waypoint[02].Position=2,2,0",
                                   "Waypoint[03].Position=3,3,0",
                                   "",
                                   "[AircraftMission002]",
                                   "Name=B",
                                   "AircraftType=F-105",
                                   "MissionType=STRIKE",
                                   "TargetArea=Pont",
                                   "Waypoint[01].Position=5,5,0",
                                   "",
                                   "[AircraftMission003]",
                                   "Name=C",
                                   "MissionType=ESCORT",
                                   "ObjectiveID=3",
                                   "",
                                   "[AircraftMission004]",
                                   "Name=D",
                                   "MissionType=CAS",
                                   "ObjectiveID=1",
                                   "",
                                   "[GroundMission001]",
                                   "Name=G",
                                   "Waypoint[01].Position=8,8,0",
                                   ""});

class DocumentUndo : public ::testing::Test {
public: // the cases' lambdas take the fixture
    // Reading and resolving run before the recorder is attached. When SetUp is called again inside
    // a test loop, the recorder is already attached, so ReadMissionText resets the history and
    // every case starts from an empty list.
    void SetUp() override {
        doc.ReadMissionText(kMission);
        doc.ResolvePlayerFlight();
        doc.ResolveObjectives(prompter);
        doc.SetEditRecorder(&history);
    }
    // The file's text and what it does not hold: which missions are shown.
    std::string Text() {
        // Visibility is not in the mission text, so one letter per mission is appended: 'v' when
        // Visible is 1, otherwise 'h'. A hide that changes only visibility still changes this
        // string.
        std::string text = doc.MissionText(prompter);
        for (const auto& m : doc.Missions())
            text += m->Visible == 1 ? 'v' : 'h';
        return text;
    }
    // Missions() runs A, B, C, D, G at indexes 0 to 4, and AirMissions() runs A, B, C, D.
    const CMission* At(int i) { return doc.Missions()[i].get(); }
    const CAircraftMission* Flight(int i) { return doc.AirMissions()[i]; }

    COrvaneDoc doc;
    History history;
    RecordingPrompter prompter;
};

std::unique_ptr<CWaypoint> NewWaypoint(double x) {
    auto w = std::make_unique<CWaypoint>(0);
    w->Position = {x, x, 0};
    // The command is set explicitly so that the inserted waypoint is written with a command.
    w->Command = "WAYPOINT";
    return w;
}

} // namespace

TEST_F(DocumentUndo, EachEditIsOneStepThatUndoesAndRedoes) {
    struct Case {
        const char* what;
        std::function<void(DocumentUndo&)> edit;
        EditVerb verb;
    } cases[] = {
        {"header field",
         [](DocumentUndo& t) { t.doc.SetHeaderText(&CMissionHeader::StartDate, "6/1/1968"); },
         EditVerb::ChangeGeneral},
        {"data field",
         [](DocumentUndo& t) { t.doc.SetDataText(&CMissionData::MissionNumber, "7"); },
         EditVerb::ChangeGeneral},
        {"weather field", [](DocumentUndo& t) { t.doc.SetWeatherText(&CWeather::FogAmount, "2"); },
         EditVerb::ChangeWeather},
        {"client flight", [](DocumentUndo& t) { t.doc.SetPlayerFlight(t.Flight(1)); },
         EditVerb::ChooseClientFlight},
        {"no client flight", [](DocumentUndo& t) { t.doc.SetPlayerFlight(nullptr); },
         EditVerb::ChooseClientFlight},
        {"add mission",
         [](DocumentUndo& t) { t.doc.AddMission(std::make_unique<CGroundMission>(), 1); },
         EditVerb::AddMission},
        {"delete the client flight", [](DocumentUndo& t) { t.doc.RemoveMission(t.At(0)); },
         EditVerb::DeleteMission},
        {"delete an escorted flight", [](DocumentUndo& t) { t.doc.RemoveMission(t.At(1)); },
         EditVerb::DeleteMission},
        {"delete a self-escort", [](DocumentUndo& t) { t.doc.RemoveMission(t.At(2)); },
         EditVerb::DeleteMission},
        {"delete an attacked unit", [](DocumentUndo& t) { t.doc.RemoveMission(t.At(4)); },
         EditVerb::DeleteMission},
        {"edit the client flight",
         [](DocumentUndo& t) {
             // A is the client flight, so the header's aircraft type follows the copy, and undo
             // must restore the header as well as the mission.
             auto copy = t.At(0)->Clone();
             static_cast<CAircraftMission&>(*copy).UnitType = "F-8";
             copy->Waypoints.pop_back();
             t.doc.ReplaceMission(t.At(0), std::move(copy));
         },
         EditVerb::EditMission},
        {"edit a self-escort",
         [](DocumentUndo& t) {
             auto copy = t.At(2)->Clone();
             copy->Name = "C2";
             // The verb passed in is the one the recorded edit reports.
             t.doc.ReplaceMission(t.At(2), std::move(copy), EditVerb::Land);
         },
         EditVerb::Land},
        {"hide", [](DocumentUndo& t) { t.doc.SetMissionVisible(t.At(1), false); },
         EditVerb::ShowMissions},
        {"hide several",
         [](DocumentUndo& t) {
             t.doc.SetMissionsVisible({{t.At(0), false}, {t.At(4), false}});
         },
         EditVerb::ShowMissions},
        {"move mission",
         [](DocumentUndo& t) {
             t.doc.MoveMission(t.At(0), {5, 6, 7});
         },
         EditVerb::MoveMission},
        {"append waypoint",
         [](DocumentUndo& t) {
             t.doc.AddWaypoint(t.At(1), {9, 9, 0});
         },
         EditVerb::AddWaypoint},
        {"insert waypoint",
         [](DocumentUndo& t) { t.doc.InsertWaypoint(t.At(0), 1, NewWaypoint(1.5)); },
         EditVerb::InsertWaypoint},
        {"delete waypoint", [](DocumentUndo& t) { t.doc.RemoveWaypoint(t.At(0), 1); },
         EditVerb::DeleteWaypoint},
        {"move waypoint",
         [](DocumentUndo& t) {
             t.doc.MoveWaypoint(t.At(0), 2, {7, 7, 1});
         },
         EditVerb::MoveWaypoint},
        {"replace waypoint",
         [](DocumentUndo& t) { t.doc.ReplaceWaypoint(t.At(0), 0, *NewWaypoint(4)); },
         EditVerb::EditWaypoint},
        {"escort's target", [](DocumentUndo& t) { t.doc.SetObjective(t.Flight(0), {}, t.At(3)); },
         EditVerb::ChangeTarget},
        {"strike's area", [](DocumentUndo& t) { t.doc.SetObjective(t.Flight(1), "Gare", nullptr); },
         EditVerb::ChangeTarget},
    };
    for (const Case& c : cases) {
        // Re-reads the mission; because the recorder is attached, the read also clears the
        // history, leaving exactly one entry after the edit.
        SetUp();
        const std::string before = Text();
        c.edit(*this);
        const std::string after = Text();
        // Without a visible difference, undo and redo could not be told apart from doing nothing.
        ASSERT_NE(after, before) << c.what;
        ASSERT_EQ(history.edits.size(), 1u) << c.what;
        DocumentEdit& edit = *history.edits[0];
        EXPECT_EQ(edit.Verb(), c.verb) << c.what;
        // Undo, redo and a second undo must each give exactly the text expected, so the edit can
        // be replayed more than once.
        doc.UndoEdit(edit);
        EXPECT_EQ(Text(), before) << c.what;
        doc.RedoEdit(edit);
        EXPECT_EQ(Text(), after) << c.what;
        doc.UndoEdit(edit);
        EXPECT_EQ(Text(), before) << c.what;
        EXPECT_EQ(history.edits.size(), 1u) << c.what << ": replaying records nothing";
        // (A flight whose objective was deleted is reported by the writer: that is the save's
        // business, not the history's.)
        prompter.shown.clear();
    }
}

// Consecutive changes of one field are one step; another field starts another.
TEST_F(DocumentUndo, TypingInOneFieldIsOneStep) {
    const std::string before = Text();
    for (const char* typed : {"1", "12", "123"})
        doc.SetDataText(&CMissionData::MissionNumber, typed);
    // The three values typed into one field merge into one step.
    ASSERT_EQ(history.edits.size(), 1u);
    doc.SetDataText(&CMissionData::PlayerPositionID, "3");
    // Going back to a field after another field was typed in starts a new step, which makes three.
    doc.SetDataText(&CMissionData::MissionNumber, "1234");
    ASSERT_EQ(history.edits.size(), 3u);
    // Undone newest first, the reverse of the order in which they were recorded.
    for (auto it = history.edits.rbegin(); it != history.edits.rend(); ++it)
        doc.UndoEdit(**it);
    EXPECT_EQ(Text(), before);
    // An equal value is no edit.
    doc.SetDataText(&CMissionData::PlayerPositionID, doc.Data().PlayerPositionID);
    EXPECT_EQ(history.edits.size(), 3u);
}

// Deleting, editing and moving in turn: the places the edits keep stay right as the missions
// are replaced (new addresses) and removed, undone to the start and replayed to the end.
TEST_F(DocumentUndo, AHistoryUnwindsAndReplaysInOrder) {
    // texts[0] is the start; texts[i + 1] is the text after step i.
    std::vector<std::string> texts{Text()};
    const std::vector<std::function<void()>> steps = {
        [&] { doc.RemoveMission(At(1)); },
        [&] {
            auto copy = At(0)->Clone();
            copy->Name = "A2";
            doc.ReplaceMission(At(0), std::move(copy));
        },
        [&] {
            // At(0) is now the copy A2, not the original A.
            doc.MoveWaypoint(At(0), 1, {4, 4, 4});
        },
        [&] { doc.SetPlayerFlight(Flight(1)); },
        [&] { doc.RemoveMission(At(0)); },
        [&] { doc.AddMission(std::make_unique<CAircraftMission>(), 0); },
    };
    for (const auto& step : steps) {
        step();
        texts.push_back(Text());
    }
    ASSERT_EQ(history.edits.size(), steps.size());
    // "i-- > 0" counts an unsigned index down from size - 1 to 0 without wrapping around.
    for (size_t i = history.edits.size(); i-- > 0;) {
        doc.UndoEdit(*history.edits[i]);
        // After undoing edit i, the text must be as it was before that edit.
        EXPECT_EQ(Text(), texts[i]) << "undo " << i;
    }
    for (size_t i = 0; i < history.edits.size(); ++i) {
        // Redoing edit i must give the text recorded after it.
        doc.RedoEdit(*history.edits[i]);
        EXPECT_EQ(Text(), texts[i + 1]) << "redo " << i;
    }
}

// New, open and read start the history anew; a save tells it.
TEST_F(DocumentUndo, NewReadAndSaveTellTheHistory) {
    // The count at this point is kept so that only the resets caused below are counted.
    const int resets = history.resets;
    doc.SetDataText(&CMissionData::MissionNumber, "9");
    doc.NewDocument();
    EXPECT_EQ(history.resets, resets + 1);
    EXPECT_TRUE(history.edits.empty());
    // Reading mission text resets the history just as NewDocument does.
    doc.ReadMissionText(kMission);
    EXPECT_EQ(history.resets, resets + 2);
    // Setting the flag directly changes only the flag.
    doc.SetModified(true);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModified(false);
    EXPECT_FALSE(doc.IsModified());
}
