/*
 * Builds the ini texts of every demo aircraft and ground object, then places each one either loose
 * under Objects/ or inside a single archive, which WriteTo writes once everything has been added.
 */
#include "objectwriter.h"

#include "catwriter.h"
#include "initext.h"
#include "outputtree.h"
#include "text/numbers.h"

namespace {

std::string Num(int n, int digits) {
    return text::FormatPadded(n, digits);
}

void AddTextureSets(IniText& ini, const std::vector<TextureDef>& textures) {
    int n = 0;
    for (const TextureDef& t : textures) {
        // Texture sets are numbered from TextureSet001 in list order.
        ini.Section("TextureSet" + Num(++n, 3))
            .Key("Directory", t.directory)
            .Key("Name", t.name)
            .Key("Nation", t.nation);
    }
}

std::string Fixed1(double v) {
    const std::string s = text::FormatFixed6(v);
    return s.substr(0, s.size() - 5); // one decimal is plenty for these figures
}

} // namespace

std::string ObjectWriter::AircraftIni(const AircraftDef& a) {
    IniText ini;
    // The file names listed here are the same ones that WriteAircraft uses, whether the file goes
    // loose or into the archive.
    ini.Section("AircraftData")
        .Key("AircraftFullName", a.fullName)
        .Key("AircraftDataFile", a.type + "_Data.ini")
        .Key("LoadoutFile", a.type + "_Loadout.ini")
        .Key("CockpitFile", a.type + "_Cockpit.ini");
    AddTextureSets(ini, a.textures);
    return ini.Text();
}

std::string ObjectWriter::AircraftData(const AircraftDef& a) {
    // Only the roles and carrier flag vary. The year and flight figures are the same for every
    // aircraft.
    return IniText()
        .Section("MissionData")
        .Key("PrimaryRoles", a.primaryRoles)
        .Key("SecondaryRoles", a.secondaryRoles)
        .Key("CarrierBased", a.carrierCapable ? "TRUE" : "FALSE")
        .Key("ServiceStartYear", "1958")
        .Section("FlightData")
        .Key("EmptyWeight", "7800.0")
        .Key("MaxSpeedSeaLevel", "310.0")
        .Key("ServiceCeiling", "15500.0")
        .Text();
}

std::string ObjectWriter::AircraftLoadouts(const AircraftDef& a) {
    IniText ini;
    for (const LoadoutDef& l : a.loadouts) {
        ini.Section(l.name);
        int n = 0;
        // Station numbers restart at Station01 for each loadout section.
        for (const std::string& s : l.stations)
            ini.Key("Station" + Num(++n, 2), s);
    }
    return ini.Text();
}

std::string ObjectWriter::GroundObjectIni(const GroundObjectDef& g) {
    IniText ini;
    ini.Section("GroundObjectData")
        .Key("ObjectName", g.name)
        .Key("ObjectFullName", g.fullName)
        .Key("ObjectDataFile", g.name + "_Data.ini");
    AddTextureSets(ini, g.textures);
    return ini.Text();
}

std::string ObjectWriter::GroundObjectData(const GroundObjectDef& g) {
    IniText ini;
    ini.Section("MissionData")
        .Key("GroundObjectRole", g.role)
        .Key("MaxSpeed", Fixed1(g.maxSpeed))
        .Key("ArmorLevel", g.role == "TRUCK" ? "1" : "3");
    for (const SystemDef& s : g.systems)
        ini.Section(s.section).Key("SystemType", s.systemType);
    return ini.Text();
}

void ObjectWriter::WriteAircraft(const OutputTree& tree, CatWriter& archive) {
    for (const AircraftDef& a : DemoAircraft()) {
        const std::string folder = "Objects/Aircraft/" + a.type + "/";
        // The main file is always loose. Data and loadout files go either into the archive under a
        // bare file name or into the object's folder.
        tree.Write(folder + a.type + ".ini", AircraftIni(a));
        if (a.dataInArchive)
            archive.Add(a.type + "_Data.ini", AircraftData(a));
        else
            tree.Write(folder + a.type + "_Data.ini", AircraftData(a));
        if (a.loadoutInArchive)
            archive.Add(a.type + "_Loadout.ini", AircraftLoadouts(a));
        else
            tree.Write(folder + a.type + "_Loadout.ini", AircraftLoadouts(a));
    }
}

void ObjectWriter::WriteGroundObjects(const OutputTree& tree, CatWriter& archive) {
    for (const GroundObjectDef& g : DemoGroundObjects()) {
        const std::string folder = "Objects/GroundObject/" + g.name + "/";
        tree.Write(folder + g.name + ".ini", GroundObjectIni(g));
        if (g.dataInArchive)
            archive.Add(g.name + "_Data.ini", GroundObjectData(g));
        else
            tree.Write(folder + g.name + "_Data.ini", GroundObjectData(g));
    }
}

void ObjectWriter::WriteTo(const OutputTree& tree) {
    CatWriter archive;
    WriteAircraft(tree, archive);
    WriteGroundObjects(tree, archive);
    // The archive is written after both passes, so it holds every archived file. It is written
    // even when none was added.
    tree.Write("Objects/ObjectData.cat", archive.Bytes());
}
