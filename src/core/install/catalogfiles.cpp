/*
 * Reads a file from the installation folder first and falls back to a member of the CAT archive.
 * The archive is opened lazily, and only once, by ArchiveAvailable.
 */
#include "install/catalogfiles.h"

#include "io/fileio.h"

CatalogFiles::CatalogFiles(std::string installPath, std::string archive)
    : fs_(std::move(installPath)), archivePath_(std::move(archive)) {}

std::optional<std::string> CatalogFiles::ReadLoose(std::string_view relative) const {
    io::ReadResult read = fs_.ReadFile(relative);
    // Only an unreadable loose file falls through to the archive; a readable empty one yields an
    // empty string.
    if (!read.ok)
        return std::nullopt;
    if (const size_t nul = read.bytes.find('\0'); nul != std::string::npos)
        read.bytes.resize(nul);
    return std::move(read.bytes);
}

bool CatalogFiles::ArchiveAvailable() {
    if (!archiveTried_) {
        // The flag is set before the search, so a missing archive is looked for only once.
        archiveTried_ = true;
        if (const auto found = fs_.FindFile(archivePath_))
            archive_.Open(*found);
    }
    return archive_.IsOpen();
}

std::optional<std::string> CatalogFiles::ReadArchived(std::string_view member) {
    if (!ArchiveAvailable() || !archive_.Exists(member))
        return std::nullopt;
    // ReadText can return an empty string.
    return archive_.ReadText(member);
}

std::optional<std::string> CatalogFiles::ReadLooseOrArchived(std::string_view relative,
                                                             std::string_view member) {
    if (auto loose = ReadLoose(relative))
        return loose;
    return ReadArchived(member);
}
