/*
 * Finds the map picture for a theater and manages the lifetime of an extracted copy. Find tries
 * every level from 9 down as a loose installation file before looking in the theater's archive at
 * all. So a loose low-level picture wins over an archived higher one. An archived hit is extracted
 * into the scratch folder and flagged, so that the destructor deletes it.
 */
#include "map/mapimagefile.h"

#include "install/catfile.h"
#include "install/installfs.h"
#include "theater/theater.h"
#include "text/codepage.h"
#include "text/numbers.h"

namespace fs = std::filesystem;

namespace {
constexpr int kHighestLevel = 9;

// The archive member of a stored picture path: its last name, whichever separator is used.
std::string MemberName(const std::string& path) {
    // For example, "a\\b/c.bmp" gives "c.bmp", and a path with no separator is returned whole.
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}
} // namespace

std::string MapImageName(const std::string& tileNameFormat, int level) {
    std::string name = tileNameFormat;
    const size_t at = name.find("%d");
    // Only the first "%d" is replaced, and a pattern without one is returned unchanged for every
    // level.
    if (at != std::string::npos)
        name.replace(at, 2, text::FormatInt(level));
    return name;
}

MapImageFile::~MapImageFile() {
    if (extracted_) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove(path_, ec);
    }
}

std::unique_ptr<MapImageFile> MapImageFile::Find(const CTheater& theater,
                                                 const std::string& installPath,
                                                 const fs::path& scratchFolder) {
    const std::string& format = theater.GetTileNameFormat();
    if (format.empty())
        return nullptr;
    const InstallFs files(installPath);
    for (int level = kHighestLevel; level >= 1; --level) {
        if (auto loose = files.FindFilePath(MapImageName(format, level)))
            return std::unique_ptr<MapImageFile>(new MapImageFile(*loose, level, false));
    }
    // A missing archive or one that fails to open gives null.
    const auto archivePath = files.FindFilePath(theater.GetCatFile());
    CCatFile archive;
    if (!archivePath || !archive.Open(*archivePath))
        return nullptr;
    for (int level = kHighestLevel; level >= 1; --level) {
        const std::string member = MemberName(MapImageName(format, level));
        if (!archive.Exists(member))
            continue;
        // If extraction fails, Find gives up at once rather than trying a lower level.
        if (!archive.ExtractToFolder(member, scratchFolder))
            return nullptr;
        return std::unique_ptr<MapImageFile>(
            new MapImageFile(scratchFolder / text::Cp1252ToUtf8(member), level, true));
    }
    return nullptr;
}
