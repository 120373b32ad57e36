#pragma once
// The theater a mission is flown over: its terrain description, map image naming and size,
// target types, target areas with their targets, and nations, read from the theater's folder
// under the installation's TERRAIN folder or from the theater's .cat archive.
//
// Owned by the document, which sets the name and loads it for every new or opened mission.
// Owns its target areas (which own their targets) and its nations; pointers to them stay
// valid until the next Load or Clear. Not copied.
#include "theater/targetarea.h"
#include "theater/theaternation.h"
#include "text/keyvalue.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Prompter;
class TargetTypeOptions;
class TheaterFiles;

class CTheater {
public:
    CTheater();
    virtual ~CTheater();
    CTheater(const CTheater&) = delete;
    CTheater& operator=(const CTheater&) = delete;

    void SetName(std::string name) { name_ = std::move(name); }

    // Clears everything but the name and reads the theater from the installation at
    // `installPath`. Every target category met is registered with `targetTypes`. On failure
    // (a file missing, a target whose type has no category) message 5073 is shown through
    // `prompter`, the theater is left cleared and the result is false. A file that repeats
    // section headers so often that reading every copy would cost more than a ReadBudget of
    // its size is read up to there only, and message 5904 says so; the load goes on.
    bool Load(std::string_view installPath, TargetTypeOptions& targetTypes, Prompter& prompter);
    // Deletes the target areas (with their targets) and the nations, forgets the target types.
    void Clear();

    // One "\n"-terminated line per runway target: area name;alignment;x;y;heading, x and y
    // absolute with six decimals. A runway is a target whose category, in upper case, holds
    // "RUNWAY".
    std::string GetRunwayList() const;
    // "displayName - alignment (name)\r\n" per nation, then " ----- ".
    std::string GetNationList() const;

    const std::string& GetName() const { return name_; }
    const std::string& GetFullName() const { return fullName_; }
    const std::string& GetDataFile() const { return dataFile_; }
    const std::string& GetCatFile() const { return catFile_; }
    const std::string& GetTargetFile() const { return targetFile_; }
    const std::string& GetTargetTypeFile() const { return targetTypeFile_; }
    const std::string& GetMovementFile() const { return movementFile_; }
    const std::string& GetNationsFile() const { return nationsFile_; }
    // Full path of the map images, "%d" standing for the level.
    const std::string& GetTileNameFormat() const { return tileNameFormat_; }
    double GetWidth() const { return width_; }
    double GetHeight() const { return height_; }
    // The installation's TERRAIN folder and this theater's folder in it, as of the last Load.
    const std::string& GetTerrainFolder() const { return terrainFolder_; }
    const std::string& GetFolder() const { return folder_; }
    const std::vector<std::unique_ptr<CTargetArea>>& GetTargetAreas() const { return areas_; }
    const std::vector<TheaterNation>& GetNations() const { return nations_; }
    // Pairs: element 2k a type name, element 2k+1 its category.
    const std::vector<std::string>& GetTargetTypes() const { return targetTypes_; }

private:
    void ResetFields();
    bool LoadFiles(TheaterFiles& files);
    void ResolveCategories();

    void ReadSections(std::string_view text);
    size_t ReadSection(std::string_view name, const BodyView& body);
    void ReadTargetType(const BodyView& body);
    void ReadTheater(const BodyView& body);
    void ReadNation(std::string_view name, const BodyView& body);
    void ReadTerrain(const BodyView& body);
    void ReadMap(const BodyView& body);

    std::string name_;
    std::string fullName_;
    std::string dataFile_;
    std::string catFile_;
    std::string targetFile_;
    std::string targetTypeFile_;
    std::string movementFile_;
    std::string nationsFile_;
    std::string tileNameFormat_;
    double width_ = 0.0;
    double height_ = 0.0;
    std::vector<std::unique_ptr<CTargetArea>> areas_;
    std::vector<TheaterNation> nations_;
    std::vector<std::string> targetTypes_;

    std::string terrainFolder_;
    std::string folder_;
    // Upper-case type name -> its first declaration: the index of its pair in targetTypes_.
    std::unordered_map<std::string, size_t> typeIndex_;
    // Nation number -> index of the first nation with it.
    std::unordered_map<int, size_t> nationIndex_;
    TargetTypeOptions* options_ = nullptr; // only during Load
    std::string stoppedAt_; // the first section left unread by a file's budget, during Load
};
