#pragma once
// Reads the installation's list and data files as the catalogs want them: a loose file first,
// else the member of that name in one CAT archive. The loose file always wins, even when it
// is empty. Texts stop at their first NUL byte, as the INI reader would load them.
//
// Paths are relative to the installation folder and matched without regard to case, "\" and
// "/" both accepted. The archive is opened at most once, at its first use, and its members
// are then found through the archive's own name index, so a scan that falls back to it for
// many files reads its directory only once. Lives for one read or one scan.
#include "install/catfile.h"
#include "install/installfs.h"

#include <optional>
#include <string>
#include <string_view>

class CatalogFiles {
public:
    // `archive` is the archive searched when a loose file cannot be read.
    CatalogFiles(std::string installPath, std::string archive);
    CatalogFiles(const CatalogFiles&) = delete;
    CatalogFiles& operator=(const CatalogFiles&) = delete;

    const InstallFs& Fs() const { return fs_; }

    std::optional<std::string> ReadLoose(std::string_view relative) const;
    // Opens the archive on the first call; true when it is open.
    bool ArchiveAvailable();
    // The archive's member, none when the archive or the member is missing.
    std::optional<std::string> ReadArchived(std::string_view member);
    std::optional<std::string> ReadLooseOrArchived(std::string_view relative,
                                                   std::string_view member);

private:
    InstallFs fs_;
    std::string archivePath_;
    CCatFile archive_;
    bool archiveTried_ = false;
};
