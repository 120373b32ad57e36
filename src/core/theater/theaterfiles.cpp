/*
 * Reads theater texts for the loader. ReadLoose resolves a path through the installation, reads
 * the whole file and cuts it at its first NUL. ReadLooseOrArchived tries the loose file first and
 * otherwise reads the member from the archive, which is opened lazily on the first miss.
 */
#include "theater/theaterfiles.h"

#include "io/fileio.h"

TheaterFiles::TheaterFiles(std::string installPath, std::string archivePath)
    : fs_(std::move(installPath)), archivePath_(std::move(archivePath)) {}

std::optional<std::string> TheaterFiles::ReadLoose(std::string_view path) const {
    if (path.empty())
        return std::nullopt; // a file the terrain description does not name
    const auto found = fs_.FindFilePath(path);
    if (!found)
        return std::nullopt;
    io::ReadResult read = io::ReadWholeFile(*found);
    if (!read.ok)
        return std::nullopt;
    // Everything from the first NUL on is dropped, so a zero-padded file yields only the text
    // before the padding.
    if (const size_t nul = read.bytes.find('\0'); nul != std::string::npos)
        read.bytes.resize(nul);
    return std::move(read.bytes);
}

std::optional<std::string> TheaterFiles::ReadLooseOrArchived(std::string_view path,
                                                             std::string_view member) {
    if (auto loose = ReadLoose(path))
        return loose;
    // The flag is set before the search, so an archive that cannot be found is looked for only
    // once per TheaterFiles.
    if (!archiveTried_) {
        archiveTried_ = true;
        if (const auto found = fs_.FindFilePath(archivePath_))
            archive_.Open(*found);
    }
    if (!archive_.Exists(member))
        return std::nullopt;
    return archive_.ReadText(member);
}
