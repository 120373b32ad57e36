#pragma once
// The picture of a theater's map: the file of the highest zoom level found, from level 9 down
// to 1, as a loose file of the installation or else extracted from the theater's archive.
//
// The installation is only read: an archived picture is extracted into a scratch folder given
// by the caller, and deleted again when this object goes away, whether it was used or not.
#include <filesystem>
#include <memory>
#include <string>

class CTheater;

class MapImageFile {
public:
    MapImageFile(const MapImageFile&) = delete;
    MapImageFile& operator=(const MapImageFile&) = delete;
    ~MapImageFile();

    // Null when no level has a picture, loose or archived (or it cannot be extracted).
    static std::unique_ptr<MapImageFile> Find(const CTheater& theater,
                                              const std::string& installPath,
                                              const std::filesystem::path& scratchFolder);

    const std::filesystem::path& Path() const { return path_; }
    int Level() const { return level_; }
    bool Extracted() const { return extracted_; }

private:
    MapImageFile(std::filesystem::path path, int level, bool extracted)
        : path_(std::move(path)), level_(level), extracted_(extracted) {}

    std::filesystem::path path_;
    int level_;
    bool extracted_;
};

// The file name pattern with its "%d" replaced by `level`.
std::string MapImageName(const std::string& tileNameFormat, int level);
