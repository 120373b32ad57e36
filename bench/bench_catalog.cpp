// Scanning the ground objects of a synthetic installation of 250, 1,000 and 4,000 objects,
// half of their data files loose and half only in Objects/ObjectData.cat, one object in three
// a carrier. The scan, trace file included, must grow linearly with the number of objects:
// four times the objects may take at most five times as long.
#include "catalog/groundobjectcatalog.h"
#include "catwriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ObjectName(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Unit%05d", i);
    return buf;
}

std::string ObjectIni(const std::string& name) {
    return IniSection("GroundObjectData",
                      {"ObjectFullName=Synthetic unit " + name,
                       "ObjectDataFile=" + name + "_data.ini", "ObjectModel=" + name + ".3d"}) +
           IniSection("TextureSet01", {"Directory=Camo", "Name=Summer", "Nation=Red"}) +
           IniSection("TextureSet02", {"Directory=Snow", "Name=Winter", "Nation=Red"});
}

// A data file of a dozen sections; ships carry a flight deck and a catapult among them.
std::string DataIni(int i) {
    const bool ship = i % 3 == 0;
    std::string text =
        IniSection("MissionData", {ship ? "GroundObjectRole=WARSHIP" : "GroundObjectRole=TANK",
                                   "Speed=40", "Armor=120"});
    for (int s = 1; s <= 10; ++s) {
        const char* type = !ship ? "GUN" : s == 3 ? "FLIGHT_DECK" : s == 7 ? "CATAPULT" : "RADAR";
        text += IniSection("System" + std::to_string(s),
                           {std::string("SystemType=") + type, "Range=12000", "Arc=360"});
    }
    return text;
}

// An installation in a temporary folder, removed with the object.
class SyntheticInstall {
public:
    explicit SyntheticInstall(int objects) {
        root_ = fs::temp_directory_path() /
                ("cartaval-bench-" + std::to_string(std::random_device{}()));
        CatWriter archive;
        for (int i = 0; i < objects; ++i) {
            const std::string name = ObjectName(i);
            const fs::path folder = root_ / "Objects" / "GroundObject" / name;
            WriteFile(folder / (name + ".ini"), ObjectIni(name));
            if (i % 2 == 0)
                WriteFile(folder / (name + "_data.ini"), DataIni(i));
            else
                archive.Add(name + "_data.ini", DataIni(i));
        }
        archive.Add("Unrelated.ini", DataIni(1));
        archive.WriteTo(root_ / "Objects" / "ObjectData.cat");
    }
    ~SyntheticInstall() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    SyntheticInstall(const SyntheticInstall&) = delete;
    SyntheticInstall& operator=(const SyntheticInstall&) = delete;

    std::string Path() const { return root_.string(); }
    fs::path LogPath() const { return root_ / "log.txt"; }

private:
    fs::path root_;
};

void BM_GroundObjectScan(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const SyntheticInstall install(objects);
    CGroundObjectCatalog catalog;
    for (auto _ : state) {
        catalog.LoadGroundObjects(install.Path(), install.LogPath());
        benchmark::DoNotOptimize(catalog.Objects().data());
    }
    if (catalog.Objects().size() != static_cast<size_t>(objects) || catalog.GetShipList().empty() ||
        !catalog.IsCarrier(ObjectName(objects - 1)))
        state.SkipWithError("the scan did not read the installation");
    state.SetItemsProcessed(state.iterations() * objects);
}

} // namespace

BENCHMARK(BM_GroundObjectScan)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
