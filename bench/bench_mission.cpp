// Reading and writing synthetic missions of growing size: 1,000, 4,000 and 16,000 missions of
// 20 waypoints each (3.4, 13.8 and 55 MB). Beside them, in the same run, a plain copy of the
// same bytes in memory (between buffers that stay in the cache when they fit, and from memory),
// a bare reader of the same text and the model's empty objects (floors for any reader of this
// model), and a read of the written file, so that the summary after the table can say how far
// reading stands from the memory's speed and how reading and writing grow with
// the number of missions (both must stay linear: at most 5 times the time for 4 times the
// missions).
#include "barereader.h"
#include "benchsummary.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "prompter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSizes[] = {1000, 4000, 16000};

class SilentPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};

// Mission `i` of the mix, empty: two air missions for every ground mission.
std::unique_ptr<CMission> NewMission(int i) {
    if (i % 3 == 2)
        return std::make_unique<CGroundMission>();
    return std::make_unique<CAircraftMission>();
}

// The mix of NewMission; escorts and CAS flights aim at earlier missions.
void Populate(MissionModel& doc, int missions) {
    for (int i = 0; i < missions; ++i) {
        std::unique_ptr<CMission> m = NewMission(i);
        if (CAircraftMission* a = m->AsFlight()) {
            a->UnitType = "F-4E";
            a->MissionType = i % 3 == 0 ? "ESCORT" : "CAS";
        } else {
            m->UnitType = "T-55";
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

// Built once per size and kept for the whole run.
const std::string& MissionText(int missions) {
    static std::map<int, std::string> texts;
    std::string& text = texts[missions];
    if (text.empty()) {
        MissionModel doc;
        SilentPrompter p;
        Populate(doc, missions);
        text = BuildMissionText(doc, p);
    }
    return text;
}

// The text written to a file of its own, removed at exit.
const std::filesystem::path& MissionFile(int missions) {
    static std::map<int, std::filesystem::path> files;
    std::filesystem::path& path = files[missions];
    if (path.empty()) {
        path =
            std::filesystem::temp_directory_path() /
            ("bench_mission_" + std::to_string(getpid()) + "_" + std::to_string(missions) + ".msn");
        std::ofstream(path, std::ios::binary) << MissionText(missions);
        std::atexit([] {
            for (const auto& [n, p] : files) {
                std::error_code ec;
                std::filesystem::remove(p, ec);
            }
        });
    }
    return path;
}

// The yardstick: the same bytes copied into a buffer that is already in memory.
void BM_CopyText(benchmark::State& state) {
    const std::string& text = MissionText(static_cast<int>(state.range(0)));
    std::string copy(text.size(), '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The same copy with the bytes coming from memory, as the first pass over a file just read
// does: copies of the text and as many destinations, 512 MB in all, far more than the
// processor's cache holds, are taken in turn, each touched once before timing.
void BM_CopyFromMemory(benchmark::State& state) {
    const std::string& text = MissionText(static_cast<int>(state.range(0)));
    constexpr size_t kRing = size_t{256} << 20;
    const size_t copies = std::max<size_t>(2, kRing / text.size() + 1);
    std::vector<std::string> sources(copies, text);
    std::vector<std::string> targets(copies, std::string(text.size(), '\0'));
    size_t next = 0;
    for (auto _ : state) {
        std::memcpy(targets[next].data(), sources[next].data(), text.size());
        benchmark::DoNotOptimize(targets[next].data());
        benchmark::ClobberMemory();
        next = (next + 1) % copies;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// What opening does with the text: the previous missions deleted, every section read, the
// client flight and the objectives resolved.
void BM_ParseAndResolve(benchmark::State& state) {
    const std::string& text = MissionText(static_cast<int>(state.range(0)));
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

// Whether the bare reader's missions and waypoints hold what the real reader reads.
bool SameWaypoints(const MissionModel& bare, const MissionModel& real) {
    if (bare.Missions.size() != real.Missions.size())
        return false;
    for (size_t m = 0; m < real.Missions.size(); ++m) {
        const auto& a = bare.Missions[m]->Waypoints;
        const auto& b = real.Missions[m]->Waypoints;
        if (a.size() != b.size())
            return false;
        for (size_t w = 0; w < a.size(); ++w) {
            if (a[w]->Position != b[w]->Position || a[w]->Speed != b[w]->Speed ||
                a[w]->Size != b[w]->Size || a[w]->Command != b[w]->Command ||
                a[w]->Objective != b[w]->Objective)
                return false;
        }
    }
    return true;
}

// The floor: the bare reader of the same text (see barereader.h), the previous missions deleted
// as above. What reading could gain by doing nothing but building the model.
void BM_BareRead(benchmark::State& state) {
    const int missions = static_cast<int>(state.range(0));
    const std::string& text = MissionText(missions);
    MissionModel doc;
    {
        MissionModel real;
        real.ReadMissionText(text);
        BareRead(text, doc);
        if (!SameWaypoints(doc, real)) {
            state.SkipWithError("the bare reader reads other waypoints than the real one");
            return;
        }
    }
    for (auto _ : state) {
        const size_t waypoints = BareRead(text, doc);
        benchmark::DoNotOptimize(doc.Missions.data());
        if (doc.Missions.size() != static_cast<size_t>(missions) ||
            waypoints != 20 * static_cast<size_t>(missions)) {
            state.SkipWithError("the bare reader did not read the text whole");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The model alone: the objects of as many missions and waypoints as the text holds (the mix of
// NewMission), made empty, the previous ones freed, as every reader of this model must.
void BM_EmptyObjects(benchmark::State& state) {
    const int missions = static_cast<int>(state.range(0));
    MissionModel doc;
    for (auto _ : state) {
        doc.DeleteAllMissions();
        for (int i = 0; i < missions; ++i) {
            std::unique_ptr<CMission> m = NewMission(i);
            m->Waypoints.reserve(20);
            for (int w = 0; w < 20; ++w)
                m->AddWaypoint();
            doc.Missions.emplace_back(std::move(m));
        }
        benchmark::DoNotOptimize(doc.Missions.data());
    }
}

// The whole file into memory, as opening reads it (from the page cache after the first run).
void BM_ReadFile(benchmark::State& state) {
    const std::filesystem::path& path = MissionFile(static_cast<int>(state.range(0)));
    const size_t expected = MissionText(static_cast<int>(state.range(0))).size();
    for (auto _ : state) {
        const io::ReadResult file = io::ReadWholeFile(path);
        benchmark::DoNotOptimize(file.bytes.data());
        if (!file.ok || file.bytes.size() != expected) {
            state.SkipWithError("the file was not read whole");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * expected));
}

void BM_Write(benchmark::State& state) {
    MissionModel doc;
    SilentPrompter p;
    Populate(doc, static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = BuildMissionText(doc, p);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

std::string Name(const char* function, int missions) {
    return std::string(function) + "/" + std::to_string(missions);
}

void PrintGrowth(const BenchSummary& s, const char* what, const char* function) {
    for (int i = 0; i + 1 < static_cast<int>(std::size(kSizes)); ++i) {
        std::printf("  %-6s %5d -> %5d missions: %s times (at most 5)\n", what, kSizes[i],
                    kSizes[i + 1],
                    BenchSummary::FormatRatio(
                        s.Ratio(Name(function, kSizes[i + 1]), Name(function, kSizes[i])))
                        .c_str());
    }
}

void PrintTime(const char* what, const BenchSummary::Spread& time, double mb) {
    std::printf("  %-18s %s", what, BenchSummary::FormatSeconds(time).c_str());
    if (mb > 0 && time.median > 0)
        std::printf("  %.0f MB/s", mb / time.median);
    std::printf("\n");
}

void PrintRatio(const BenchSummary& s, const char* what, const char* a, const char* b, int n,
                const char* note = "") {
    std::printf("  %s: %s%s\n", what,
                BenchSummary::FormatRatio(s.Ratio(Name(a, n), Name(b, n))).c_str(), note);
}

void Summary(const BenchSummary& s) {
    std::printf("\nCPU time per operation, median [min - max] of the repetitions; ratios are "
                "taken repetition by repetition.\n");
    for (int n : kSizes) {
        const double mb = static_cast<double>(MissionText(n).size()) / 1e6;
        std::printf("%5d missions, %.1f MB:\n", n, mb);
        PrintTime("read", s.Time(Name("BM_ParseAndResolve", n)), mb);
        PrintTime("copy from memory", s.Time(Name("BM_CopyFromMemory", n)), mb);
        PrintTime("copy in the cache", s.Time(Name("BM_CopyText", n)), mb);
        PrintTime("bare reader", s.Time(Name("BM_BareRead", n)), mb);
        PrintTime("empty objects", s.Time(Name("BM_EmptyObjects", n)), 0);
        PrintTime("file", s.Time(Name("BM_ReadFile", n)), mb);
        PrintTime("write", s.Time(Name("BM_Write", n)), mb);
        // The yardstick is the copy from memory, at the speed of memory. The copy in the cache
        // (buffers that fit there, up to 4,000 missions here) is several times faster than any
        // reader of this model can be: the bare reader and the empty objects show it.
        PrintRatio(s, "read / copy of the same bytes from memory", "BM_ParseAndResolve",
                   "BM_CopyFromMemory", n, " (goal: at most 20)");
        PrintRatio(s, "read / copy of the same bytes in the cache", "BM_ParseAndResolve",
                   "BM_CopyText", n);
        PrintRatio(s, "bare reader / copy in the cache", "BM_BareRead", "BM_CopyText", n);
        PrintRatio(s, "empty objects / copy in the cache", "BM_EmptyObjects", "BM_CopyText", n);
        PrintRatio(s, "read / bare reader", "BM_ParseAndResolve", "BM_BareRead", n);
        // The file's read lands in a new buffer each time.
        PrintRatio(s, "read / read of the file into a new buffer", "BM_ParseAndResolve",
                   "BM_ReadFile", n);
    }
    std::printf("Growth:\n");
    PrintGrowth(s, "read", "BM_ParseAndResolve");
    PrintGrowth(s, "write", "BM_Write");
}

} // namespace

BENCHMARK(BM_CopyText)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFromMemory)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndResolve)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyObjects)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareRead)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFile)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return BenchSummary::RunWithSummary(argc, argv, Summary);
}
