/*
 * Implements AtomicFile. Open follows the destination's links to the target and creates an
 * exclusively named temporary file beside it, or opens a non-regular target directly. Write
 * appends to it, and Commit flushes, closes and renames it over the target. Fail keeps only the
 * first message. The destructor removes any temporary file that was not committed.
 */
#include "io/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace io {
namespace fs = std::filesystem;

namespace {

// Links are followed as the system follows them, to the same depth.
constexpr int kMaxLinks = 40;

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

std::string Reason(int error) {
    return error != 0 ? std::string(" : ") + std::strerror(error) : std::string(".");
}

// The file a path leads to once every symbolic link in its last component is followed.
bool FollowLinks(fs::path path, fs::path& target, std::string& error) {
    // There are at most kMaxLinks + 1 steps. A relative link is resolved against the folder of the
    // link that names it.
    for (int depth = 0; depth <= kMaxLinks; ++depth) {
        std::error_code ec;
        // A path whose status cannot be read is not seen as a link, so it is taken as the target.
        // Opening it later reports the problem.
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            target = path;
            return true;
        }
        const fs::path link = fs::read_symlink(path, ec);
        if (ec) {
            error = "Impossible de lire le lien " + Quoted(path) + " : " + ec.message();
            return false;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    error = "Trop de liens symboliques dans " + Quoted(path) + ".";
    return false;
}

std::FILE* OpenFile(const fs::path& path, bool exclusive) {
#ifdef _WIN32
    return _wfopen(path.c_str(), exclusive ? L"wbx" : L"wb");
#else
    return std::fopen(path.c_str(), exclusive ? "wbx" : "wb");
#endif
}

// Short, so that the name fits wherever the destination's own name does.
std::string TemporaryName() {
    // Each 32-bit draw adds 8 hex digits, low nibble first, so a name is ".cartaval-", then 16
    // digits, then ".tmp".
    static std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = ".cartaval-";
    for (int i = 0; i < 2; ++i) {
        unsigned value = rd();
        for (int d = 0; d < 8; ++d, value >>= 4)
            name += kHex[value & 0xF];
    }
    return name + ".tmp";
}

} // namespace

AtomicFile::AtomicFile(fs::path destination) : destination_(std::move(destination)) {}

AtomicFile::~AtomicFile() {
    if (file_)
        std::fclose(file_);
    // Without a commit, the destination was never touched, so removing the temporary file leaves
    // things as they were.
    if (!committed_ && !temporary_.empty()) {
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
}

bool AtomicFile::Fail(std::string message) {
    // The first failure is the cause. Later failures, such as Commit after a failed Write, would
    // otherwise replace it.
    if (error_.empty())
        error_ = std::move(message);
    return false;
}

bool AtomicFile::Open() {
    std::string error;
    if (!FollowLinks(destination_, target_, error))
        return Fail(error);
    std::error_code ec;
    // A missing target gives a status that does not exist, so a new file is created with the usual
    // permissions.
    const fs::file_status status = fs::status(target_, ec);
    if (fs::is_directory(status))
        return Fail(Quoted(target_) + " est un dossier.");
    // A device or pipe is written in place. temporary_ stays empty, so Commit skips the rename.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        errno = 0;
        file_ = OpenFile(target_, false);
        return file_ ? true : Fail("Impossible d'ouvrir " + Quoted(target_) + Reason(errno));
    }
    if (!CreateTemporary())
        return false;
    // Before any byte is written: a private file's new content is never readable by others.
    if (fs::exists(status)) {
        fs::permissions(temporary_, status.permissions(), fs::perm_options::replace, ec);
        if (ec)
            return Fail("Impossible de donner \u00e0 " + Quoted(temporary_) + " les droits de " +
                        Quoted(target_) + " : " + ec.message());
    }
    return true;
}

bool AtomicFile::CreateTemporary() {
    fs::path folder = target_.parent_path();
    if (folder.empty())
        folder = ".";
    // The "x" mode fails when the name exists. Only that case retries with a new name; any other
    // error stops at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path candidate = folder / TemporaryName();
        errno = 0;
        file_ = OpenFile(candidate, true);
        if (file_) {
            temporary_ = candidate;
            return true;
        }
        if (errno != EEXIST)
            return Fail("Impossible de cr\u00e9er " + Quoted(candidate) + Reason(errno));
    }
    return Fail("Impossible de cr\u00e9er un fichier temporaire dans " + Quoted(folder) + ".");
}

bool AtomicFile::Write(std::string_view bytes) {
    if (!file_)
        return Fail("Le fichier " + Quoted(destination_) + " n'est pas ouvert.");
    errno = 0;
    // A short count means a write error. errno, cleared just before, gives the reason when the
    // system set one.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Fail("Erreur d'\u00e9criture de " + Quoted(target_) + Reason(errno));
    return true;
}

bool AtomicFile::Close() {
    errno = 0;
    // Each errno is captured right after its call. The flush error is reported if the flush
    // failed, otherwise the close error.
    const bool flushed = std::fflush(file_) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    if (!flushed || !closed)
        return Fail("Erreur d'\u00e9criture de " + Quoted(target_) +
                    Reason(flushed ? closeError : flushError));
    return true;
}

bool AtomicFile::Commit() {
    // Any earlier error refuses the commit, so content that may be partial is never renamed into
    // place. The destructor then removes it.
    if (!file_ || !error_.empty())
        return Fail("Le fichier " + Quoted(destination_) + " n'est pas ouvert.");
    if (!Close())
        return false;
    // A target written directly already holds the bytes, so there is nothing to rename.
    if (temporary_.empty()) {
        committed_ = true;
        return true;
    }
    std::error_code ec;
    // The temporary file sits in the target's folder, so this rename replaces the target in one
    // step.
    fs::rename(temporary_, target_, ec);
    if (ec)
        return Fail("Impossible de remplacer " + Quoted(target_) + " : " + ec.message());
    committed_ = true;
    return true;
}

} // namespace io
