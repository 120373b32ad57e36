// One step of the undo history on missions of 1,000 and 4,000 flights of 20 waypoints: a
// waypoint moved, a flight replaced by an edited copy (as a dialog's OK does) and a flight
// deleted, each done, undone and redone through the document. A step costs what it changes:
// the times should hardly move when the file grows four times.
#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "text/numbers.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the steps as the editor's history does, the last one on top.
struct History : EditRecorder {
    std::vector<std::unique_ptr<DocumentEdit>> edits;
    void Record(std::unique_ptr<DocumentEdit> edit) override { edits.push_back(std::move(edit)); }
    void HistoryReset() override { edits.clear(); }
    void Saved() override {}
};

std::string Flights(int count) {
    std::string text = "[MissionData]\r\nPlayerMissionID=1\r\n\r\n";
    for (int m = 1; m <= count; ++m) {
        text += "[AircraftMission" + text::FormatPadded(m, 3) + "]\r\nName=Vol " +
                std::to_string(m) +
                "\r\nMissionType=ESCORT\r\nObjectiveID=" + std::to_string(m % count + 1) + "\r\n";
        for (int w = 1; w <= 20; ++w)
            text += "Waypoint[" + text::FormatPadded(w, 2) + "].Position=" + std::to_string(w) +
                    ",1,0\r\n";
        text += "\r\n";
    }
    return text;
}

struct Fixture {
    COrvaneDoc doc;
    History history;
    explicit Fixture(int count) {
        doc.ReadMissionText(Flights(count));
        doc.ResolvePlayerFlight();
        doc.SetEditRecorder(&history);
    }
    // Undo then redo of the last step.
    void UndoRedo() {
        doc.UndoEdit(*history.edits.back());
        doc.RedoEdit(*history.edits.back());
        history.edits.clear();
    }
};

// In the middle of the list, so that finding a place costs what it would on average.
int Middle(const Fixture& f) {
    return static_cast<int>(f.doc.Missions().size() / 2);
}

void BM_UndoMoveWaypoint(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    const CMission* m = f.doc.MissionAt(Middle(f));
    double x = 0;
    for (auto _ : state) {
        f.doc.MoveWaypoint(m, 5, {x += 1.0, 2.0, 0.0});
        f.UndoRedo();
    }
}

void BM_UndoEditMission(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const CMission* m = f.doc.MissionAt(Middle(f));
        std::unique_ptr<CMission> copy = m->Clone();
        copy->Name += "x";
        f.doc.ReplaceMission(m, std::move(copy));
        f.UndoRedo();
    }
}

void BM_UndoDeleteMission(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        f.doc.RemoveMission(f.doc.MissionAt(Middle(f)));
        f.doc.UndoEdit(*f.history.edits.back());
        f.history.edits.clear();
    }
}

BENCHMARK(BM_UndoMoveWaypoint)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoEditMission)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoDeleteMission)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
