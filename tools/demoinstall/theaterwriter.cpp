/*
 * Turns a built theater into its installation files: INI texts plus one archive. Each Ini method
 * renders one file from the builder's plan through IniText. WriteTo always writes the terrain
 * description loose and always packs the terrain data and movement file into a CatWriter archive.
 * By the design's archived flag, it either adds the types, targets, nations and map images to that
 * archive or writes them beside it, and it writes the archive itself last.
 */
#include "theaterwriter.h"

#include "catwriter.h"
#include "initext.h"
#include "outputtree.h"
#include "targetkit.h"
#include "text/numbers.h"
#include "theaterbuilder.h"

namespace {

// Two fixed-point numbers joined by a comma, used for area positions and target offsets.
std::string Pair(double x, double y) {
    return text::FormatFixed6(x) + "," + text::FormatFixed6(y);
}

// Section and key counters padded to width three, so names such as TargetArea plus the counter
// keep the same length.
std::string Num3(int n) {
    return text::FormatPadded(n, 3);
}

} // namespace

TheaterWriter::TheaterWriter(const TheaterBuilder& theater) : theater_(theater) {}

// Levels count from 1, so level 2 of a theater named X gives X_Map2.bmp, which matches the
// FileNameFormat written in TerrainIni.
std::string TheaterWriter::MapFileName(int level) const {
    return theater_.Plan().design.name + "_Map" + std::to_string(level) + ".bmp";
}

std::string TheaterWriter::ArchiveName() const {
    // Both spellings occur in installations; the editor must find either.
    const TheaterDesign& d = theater_.Plan().design;
    return d.name + (d.archived ? ".CAT" : ".cat");
}

std::string TheaterWriter::TerrainIni() const {
    const TheaterDesign& d = theater_.Plan().design;
    IniText ini;
    ini.Section("Terrain").Key("TerrainFullName", d.fullName).Key("DataFile", d.name + ".tfd");
    if (!d.archived) // the archived theater relies on the default archive name
        ini.Key("CatFile", ArchiveName());
    ini.Key("TargetFile", d.name + "_Targets.ini")
        .Key("TargetTypeFile", d.name + "_Types.ini")
        .Key("MovementFile", d.name + "_Movement.ini")
        .Key("NationsFile", d.name + "_Nations.ini");
    // Width and Height are both the theater side in metres, so the map is described as square.
    ini.Section("Map")
        .Key("NumZoomLevels", std::to_string(d.mapLevels))
        .Key("FileNameFormat", d.name + "_Map%d.bmp")
        .Key("Width", text::FormatFixed6(d.metres))
        .Key("Height", text::FormatFixed6(d.metres));
    return ini.Text();
}

std::string TheaterWriter::TypesIni() const {
    IniText ini;
    int n = 0;
    // Sections are numbered from 1 in the order TargetKit::Types returns, and the model names
    // derive from the type name; for example, a type X gets X.lod and X_destroyed.lod.
    for (const TargetTypeDef& t : TargetKit::Types()) {
        ini.Section("TargetType" + Num3(++n))
            .Key("Name", t.name)
            .Key("FullName", t.fullName)
            .Key("TargetType", t.category)
            .Key("ModelName", t.name + ".lod")
            .Key("DestroyedModel", t.name + "_destroyed.lod");
    }
    return ini.Text();
}

std::string TheaterWriter::TargetsIni() const {
    const TheaterPlan& plan = theater_.Plan();
    IniText ini;
    int n = 0;
    // Areas are numbered in plan order; Nation and Alignment throw std::out_of_range if an area's
    // nation index is outside the design.
    for (const PlannedArea& a : plan.areas) {
        ini.Section("TargetArea" + Num3(++n))
            .Key("Name", a.name)
            .Key("Position", Pair(a.x, a.y))
            .Key("Radius", text::FormatFixed6(a.radius))
            .Key("ActiveYear", std::to_string(a.activeYear))
            .Key("Location", plan.Nation(a).name)
            .Key("Alignment", plan.Alignment(a));
        // The target counter restarts for every area, so Target keys repeat across sections and
        // are unique only within one TargetArea section.
        int t = 0;
        for (const PlannedTarget& target : a.targets) {
            const std::string key = "Target[" + Num3(++t) + "].";
            ini.Key(key + "Type", target.type)
                .Key(key + "Offset", Pair(target.offsetX, target.offsetY))
                .Key(key + "Heading", std::to_string(target.heading))
                .Key(key + "ActiveYear", std::to_string(target.activeYear));
        }
    }
    return ini.Text();
}

std::string TheaterWriter::NationsIni() const {
    const TheaterDesign& d = theater_.Plan().design;
    IniText ini;
    ini.Section("Theater");
    // Location keys and Nation sections share the same 1-based index in nations order, so Location
    // N and Nation N name the same nation.
    for (size_t i = 0; i < d.nations.size(); ++i)
        ini.Key("Location" + Num3(static_cast<int>(i) + 1), d.nations[i].name);
    for (size_t i = 0; i < d.nations.size(); ++i) {
        ini.Section("Nation" + Num3(static_cast<int>(i) + 1))
            .Key("Name", d.nations[i].name)
            .Key("DisplayName", d.nations[i].displayName)
            .Key("Alignment", d.nations[i].alignment);
    }
    return ini.Text();
}

std::string TheaterWriter::MovementIni() const {
    // These values are the same for every theater; none of them come from the design.
    return IniText()
        .Section("GroundMovement")
        .Key("MaxSlope", "0.30")
        .Key("RoadSpeedFactor", "1.50")
        .Key("OffRoadSpeedFactor", "0.60")
        .Text();
}

void TheaterWriter::WriteTo(const OutputTree& tree) const {
    const TheaterDesign& d = theater_.Plan().design;
    const std::string folder = "Terrain/" + d.name + "/";
    // The terrain description is always loose, whatever the archived flag, because it names the
    // other files.
    tree.Write(folder + d.name + ".ini", TerrainIni());
    CatWriter archive;
    archive.Add(d.name + ".tfd", theater_.TerrainData());
    archive.Add(d.name + "_Movement.ini", MovementIni());
    // Each text is built once and then goes into exactly one of the two branches below.
    const std::string types = TypesIni();
    const std::string targets = TargetsIni();
    const std::string nations = NationsIni();
    if (d.archived) {
        archive.Add(d.name + "_Types.ini", types);
        archive.Add(d.name + "_Targets.ini", targets);
        archive.Add(d.name + "_Nations.ini", nations);
    } else {
        tree.Write(folder + d.name + "_Types.ini", types);
        tree.Write(folder + d.name + "_Targets.ini", targets);
        tree.Write(folder + d.name + "_Nations.ini", nations);
    }
    // Expects MapImages to hold at least mapLevels images; level L uses index L - 1.
    for (int level = 1; level <= d.mapLevels; ++level) {
        const std::string& bmp = theater_.MapImages()[static_cast<size_t>(level - 1)];
        if (d.archived)
            archive.Add(MapFileName(level), bmp);
        else
            tree.Write(folder + MapFileName(level), bmp);
    }
    // The archive is written after every Add, even for a loose theater, where it still holds the
    // terrain data and the movement file.
    tree.Write(folder + ArchiveName(), archive.Bytes());
}
