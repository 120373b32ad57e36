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

// Makes room for `size` bytes in `buffer`. A room of several megabytes is, where the system
// allows it, asked for in large memory pages: the tens of megabytes of a large mission are
// then mapped by a few dozen faults rather than by thousands. Only a hint: the bytes and
// the capacity are as `reserve` gives them either way.
void ReserveText(std::string& buffer, size_t size);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`,
// so that a failure leaves any previous file untouched and no partial file behind; links,
// permission bits and devices are handled as AtomicFile says. Returns an empty string on
// success, otherwise a message (UTF-8) with the system's reason.
std::string WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

} // namespace io
