#pragma once
// Reads a theater's text files as the loader wants them: a loose file first, else the member
// of the same name in the theater's archive. Texts stop at their first NUL byte. Paths are
// the theater's stored paths (installation path included) and are matched without regard to
// case. The archive is opened at most once, on the first fallback. Lives for one load.
#include "install/catfile.h"
#include "install/installfs.h"

#include <optional>
#include <string>
#include <string_view>

class TheaterFiles {
public:
    // `archivePath` is the archive searched when a loose file cannot be read.
    TheaterFiles(std::string installPath, std::string archivePath);

    std::optional<std::string> ReadLoose(std::string_view path) const;
    // The loose file at `path`, else the archive's member `member`.
    std::optional<std::string> ReadLooseOrArchived(std::string_view path, std::string_view member);

private:
    InstallFs fs_;
    std::string archivePath_;
    CCatFile archive_;
    bool archiveTried_ = false;
};
