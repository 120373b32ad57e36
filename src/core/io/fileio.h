#pragma once
// Whole-file reading and atomic writing. Errors are returned as text, never thrown.
#include <filesystem>
#include <string>
#include <string_view>

namespace io {

struct ReadResult {
    bool ok = false;
    std::string bytes;
    std::string error; // set when !ok, in UTF-8
};

ReadResult ReadWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`,
// so that a failure leaves any previous file untouched and no partial file behind; links,
// permission bits and devices are handled as AtomicFile says. Returns an empty string on
// success, otherwise a message (UTF-8) with the system's reason.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

} // namespace io
