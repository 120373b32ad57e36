// Loading a synthetic theater of 1,250 and 5,000 target areas of 10 targets each, from loose
// files and from the theater's archive. Loading must grow linearly with the number of areas.
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "prompter.h"
#include "text/bytes.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Each target names type (a + t) % kTypes, so every target of every area refers to one of the 40
// types that TypesText defines.
constexpr int kTypes = 40;
constexpr int kTargetsPerArea = 10;

// Every question is answered No and every message is dropped, so a load never waits on a user.
class SilentPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};

// Category values are kept in a list searched case-insensitively; an unknown category reads as 0,
// and setting one replaces the first match or appends a new pair.
class ListTargetTypes final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view category) const override {
        for (const auto& [name, value] : list_)
            if (text::EqualsNoCase(name, category))
                return value;
        return 0;
    }
    void SetTargetTypeValue(std::string_view category, int value) override {
        for (auto& [name, old] : list_)
            if (text::EqualsNoCase(name, category)) {
                old = value;
                return;
            }
        list_.emplace_back(std::string(category), value);
    }

private:
    std::vector<std::pair<std::string, int>> list_;
};

// The formatted text must fit the 160-byte buffer, since snprintf cuts anything longer; each line
// ends in CRLF like the theater's own files.
std::string Line(const char* format, auto... args) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, args...);
    return std::string(buf) + "\r\n";
}

std::string TypesText() {
    std::string out;
    for (int t = 0; t < kTypes; ++t) {
        out += Line("[TargetType%03d]", t);
        out += Line("Name=Type %d", t);
        // The types cycle in fours: type 0 is SMALL_RUNWAY, type 1 HANGAR, types 2 and 3 CUSTOM,
        // and so on.
        out += Line("TargetType=%s", t % 4 == 0   ? "SMALL_RUNWAY"
                                     : t % 4 == 1 ? "HANGAR"
                                                  : "CUSTOM");
    }
    return out;
}

std::string TerrainText() {
    return "[Terrain]\r\nTerrainFullName=Bench\r\nTargetFile=BenchTargets.ini\r\n"
           "NationsFile=BenchNations.ini\r\n\r\n[Map]\r\nFileNameFormat=Map%d.bmp\r\n"
           "Width=1000000\r\nHeight=1000000\r\n";
}

// Areas are numbered from 1; area 2, for instance, gets Position=74,182, Location=Nation2 and
// Alignment=ENEMY.
std::string TargetsText(int areas) {
    std::string out;
    for (int a = 1; a <= areas; ++a) {
        out += Line("[TargetArea%05d]", a);
        out += Line("Name=Area %d", a);
        out += Line("Position=%d,%d", a * 37 % 1000000, a * 91 % 1000000);
        out += Line("Radius=2000");
        out += Line("ActiveYear=1980");
        out += Line("Location=Nation%d", a % 3);
        out += Line("Alignment=%s", a % 2 ? "FRIENDLY" : "ENEMY");
        for (int t = 1; t <= kTargetsPerArea; ++t) {
            out += Line("Target[%03d].Type=Type %d", t, (a + t) % kTypes);
            out += Line("Target[%03d].Offset=%d,%d", t, t * 10, -t * 10);
            out += Line("Target[%03d].Heading=%d", t, t * 30 % 360);
            out += Line("Target[%03d].ActiveYear=1980", t);
        }
    }
    return out;
}

std::string NationsText() {
    return "[Theater]\r\nLocation000=Nation0\r\nLocation001=Nation1\r\nLocation002=Nation2\r\n"
           "[Nation000]\r\nDisplayName=Zero\r\nAlignment=FRIENDLY\r\n";
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian: 0x01020304 is appended as the bytes 04 03 02 01.
void AppendU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// The archive is 16 'C' bytes, the member count and two zero words, then one entry per member
// (absolute data offset, name length with its NUL, the name and a NUL), then every member's bytes
// in the same order.
std::string Archive(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out(16, 'C');
    AppendU32(out, static_cast<std::uint32_t>(members.size()));
    AppendU32(out, 0);
    AppendU32(out, 0);
    // The offset starts at the 28-byte header end and is moved past the whole entry table. With
    // these three names (15, 16 and 16 characters) the entries take 24, 25 and 25 bytes, so the
    // first member's data starts at 102.
    size_t offset = out.size();
    for (const auto& [name, bytes] : members)
        offset += 8 + name.size() + 1;
    for (const auto& [name, bytes] : members) {
        AppendU32(out, static_cast<std::uint32_t>(offset));
        AppendU32(out, static_cast<std::uint32_t>(name.size() + 1));
        out += name;
        out += '\0';
        offset += bytes.size();
    }
    for (const auto& [name, bytes] : members)
        out += bytes;
    return out;
}

// A throw-away installation holding one theater "Bench".
class BenchInstall {
public:
    // A random suffix keeps each installation in its own temporary folder; archived puts the three
    // data files in Bench.cat, otherwise they lie loose beside Bench.INI.
    BenchInstall(int areas, bool archived) {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("cartaval-bench-" + std::to_string(rd()));
        const fs::path folder = root_ / "TERRAIN" / "Bench";
        WriteFile(folder / "Bench.INI", TerrainText());
        if (archived) {
            WriteFile(folder / "Bench.cat", Archive({{"Bench_types.INI", TypesText()},
                                                     {"BenchTargets.ini", TargetsText(areas)},
                                                     {"BenchNations.ini", NationsText()}}));
        } else {
            WriteFile(folder / "Bench_types.INI", TypesText());
            WriteFile(folder / "BenchTargets.ini", TargetsText(areas));
            WriteFile(folder / "BenchNations.ini", NationsText());
        }
    }
    // The error_code overload keeps the destructor from throwing if the folder is already gone.
    ~BenchInstall() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Path() const { return root_.string(); }

private:
    fs::path root_;
};

// The same CTheater is loaded again on each iteration from the same files, so the timing covers a
// full reload; a failed load stops the run with an exception.
void LoadTheater(benchmark::State& state, bool archived) {
    const int areas = static_cast<int>(state.range(0));
    const BenchInstall install(areas, archived);
    SilentPrompter prompter;
    ListTargetTypes types;
    CTheater theater;
    theater.SetName("Bench");
    for (auto _ : state) {
        if (!theater.Load(install.Path(), types, prompter))
            throw std::runtime_error("the bench theater did not load");
        benchmark::DoNotOptimize(theater.GetTargetAreas().data());
    }
    // The area count is checked after the timed loop, so the check costs nothing in the
    // measurement.
    if (theater.GetTargetAreas().size() != static_cast<size_t>(areas))
        throw std::runtime_error("wrong number of target areas");
    state.counters["areas"] = areas;
    // Counting one item per area gives a rate per area, which stays flat between 1,250 and 5,000
    // when loading grows linearly.
    state.SetItemsProcessed(state.iterations() * areas);
}

void BM_LoadLoose(benchmark::State& state) {
    LoadTheater(state, false);
}
void BM_LoadArchived(benchmark::State& state) {
    LoadTheater(state, true);
}

} // namespace

BENCHMARK(BM_LoadLoose)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadArchived)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
