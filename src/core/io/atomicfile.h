#pragma once
// Writes a file so that readers only ever see the old content or the whole new one.
//
// The bytes go to a temporary file with a short name of its own in the destination's folder,
// which then replaces the destination in one rename. What the destination was is kept: a
// symbolic link stays a link and the file it leads to (followed through every link) is the
// one replaced, and the replacement gets the permission bits of the file it replaces (a new
// file gets the usual ones). Other hard links to a replaced file keep its old content: the
// new content is a new file. A destination that exists and is not a regular file (a device
// such as /dev/null, a pipe) cannot be replaced and is written directly, without the rename.
//
// Errors are kept as a message (UTF-8) naming the file and, where the system gives one, its
// reason. An object that was not committed removes its temporary file when it goes away, so
// a failure leaves the destination as it was and nothing beside it. One object per write.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace io {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path destination);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file (or opens a destination that is not a regular file).
    bool Open();
    // Appends bytes; may be called any number of times after Open.
    bool Write(std::string_view bytes);
    // Flushes and closes the file and puts it in place of the destination.
    bool Commit();

    const std::string& Error() const { return error_; }
    // The file replaced in the end: the destination with its links followed.
    const std::filesystem::path& Target() const { return target_; }

private:
    bool Fail(std::string message);
    bool CreateTemporary();
    bool Close();

    std::filesystem::path destination_;
    std::filesystem::path target_;
    std::filesystem::path temporary_; // empty when writing the target directly
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    std::string error_;
};

} // namespace io
