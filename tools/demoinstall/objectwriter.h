#pragma once
// Writes the installation's Objects folder: one folder per aircraft type and per ground
// object with its main file and, loose or inside Objects/ObjectData.cat, its data and
// loadout files.
#include "catalogdesign.h"

#include <string>

class CatWriter;
class OutputTree;

class ObjectWriter {
public:
    static std::string AircraftIni(const AircraftDef& a);
    static std::string AircraftData(const AircraftDef& a);
    static std::string AircraftLoadouts(const AircraftDef& a);
    static std::string GroundObjectIni(const GroundObjectDef& g);
    static std::string GroundObjectData(const GroundObjectDef& g);

    // Everything of Objects/, the archive included.
    static void WriteTo(const OutputTree& tree);

private:
    static void WriteAircraft(const OutputTree& tree, CatWriter& archive);
    static void WriteGroundObjects(const OutputTree& tree, CatWriter& archive);
};
