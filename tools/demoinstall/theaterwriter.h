#pragma once
// Writes one built theater into the installation's Terrain folder: the terrain description
// (always loose), the target types, target areas and nations, the map pictures, and the
// theater's archive. A loose theater keeps those files beside its archive; an archived one
// has them only inside it.
#include <string>

class OutputTree;
class TheaterBuilder;

class TheaterWriter {
public:
    explicit TheaterWriter(const TheaterBuilder& theater);

    void WriteTo(const OutputTree& tree) const;

    std::string TerrainIni() const;
    std::string TypesIni() const;
    std::string TargetsIni() const;
    std::string NationsIni() const;
    std::string MovementIni() const;
    // File names inside the theater's folder.
    std::string MapFileName(int level) const;
    std::string ArchiveName() const;

private:
    const TheaterBuilder& theater_;
};
