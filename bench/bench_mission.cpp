// Reading and writing synthetic missions of growing size: 100, 1,000 and 4,000 missions of
// 20 waypoints each. Reading must grow linearly with the text.
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "mission/missionmodel.h"
#include "prompter.h"

#include <benchmark/benchmark.h>

namespace {

class SilentPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};

// Two air missions for every ground mission; escorts and CAS flights aim at earlier missions.
void Populate(MissionModel& doc, int missions) {
    for (int i = 0; i < missions; ++i) {
        std::unique_ptr<CMission> m;
        if (i % 3 == 2) {
            auto g = std::make_unique<CGroundMission>();
            g->UnitType = "T-55";
            m = std::move(g);
        } else {
            auto a = std::make_unique<CAircraftMission>();
            a->UnitType = "F-4E";
            a->MissionType = i % 3 == 0 ? "ESCORT" : "CAS";
            m = std::move(a);
        }
        m->Name = "Mission " + std::to_string(i);
        m->Alignment = i % 2 ? "ENEMY" : "FRIENDLY";
        m->Position = {1000.0 * i, 2000.0, 3000.0};
        for (int w = 0; w < 20; ++w) {
            CWaypoint& wp = m->AddWaypoint();
            wp.Position = {1.0 * w, 2.0 * w, 500.0};
            wp.Speed = "250";
            wp.Command = "WAYPOINT";
        }
        doc.AppendMission(std::move(m));
    }
    const auto air = doc.AirMissions();
    const auto ground = doc.GroundMissions();
    for (size_t i = 0; i < air.size(); ++i) {
        if (air[i]->MissionType == "ESCORT")
            air[i]->ObjectiveMission = air[i / 2];
        else if (!ground.empty())
            air[i]->ObjectiveMission = ground[i % ground.size()];
    }
    doc.SetPlayerFlight(air.front());
}

std::string MissionText(int missions) {
    MissionModel doc;
    SilentPrompter p;
    Populate(doc, missions);
    return BuildMissionText(doc, p);
}

void BM_ParseAndResolve(benchmark::State& state) {
    const std::string text = MissionText(static_cast<int>(state.range(0)));
    SilentPrompter p;
    MissionModel doc;
    const size_t expected = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        const ParseOutcome outcome = doc.ReadMissionText(text);
        doc.ResolvePlayerFlight();
        doc.ResolveObjectives(p);
        benchmark::DoNotOptimize(doc.Missions.data());
        // A read that stopped early would time nothing worth knowing.
        if (!outcome.complete || doc.Missions.size() != expected) {
            state.SkipWithError("the text was not read whole");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_Write(benchmark::State& state) {
    MissionModel doc;
    SilentPrompter p;
    Populate(doc, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string text = BuildMissionText(doc, p);
        benchmark::DoNotOptimize(text.data());
    }
}

} // namespace

BENCHMARK(BM_ParseAndResolve)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
