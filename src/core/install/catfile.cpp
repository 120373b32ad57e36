/*
 * Reads a CAT archive. At offset 16 the header holds an entry count, and the entries start at
 * offset 28. Each entry has a little-endian 32-bit data offset, a name length and the name bytes.
 * A member's size comes from the next entry's offset, or from the file's end for the last entry.
 * Entries are looked up by upper-cased name, which makes lookups case-insensitive. Open must come
 * first, because FindEntry gives null while the archive is closed. ExtractToFolder copies a member
 * through an AtomicFile one block at a time.
 */
#include "install/catfile.h"

#include "io/atomicfile.h"
#include "text/bytes.h"
#include "text/codepage.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kCountOffset = 16;
constexpr std::uint64_t kFirstEntryOffset = 28;
// Member names are file names; bytes past this many are skipped, not held in memory.
constexpr std::uint32_t kNameBytesKept = 4096;

// The first byte is the lowest, so bytes 01 02 00 00 read as 513.
bool ReadU32(std::istream& in, std::uint32_t& value) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4))
        return false;
    value = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

// A directory entry read but not yet given its size, which the next entry's offset decides.
struct PendingEntry {
    std::string nameBytes;
    std::uint64_t offset = 0;
};

} // namespace

bool CCatFile::Open(const fs::path& path) {
    // Opening an archive that is already open fails and leaves it as it was.
    if (isOpen_)
        return false;
    path_ = path;
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return false;
    file_.open(path, std::ios::binary);
    if (!file_)
        return false;
    isOpen_ = true;
    file_.seekg(0, std::ios::end);
    const std::streamoff length = file_.tellg();
    file_.clear();
    // A failed tellg gives -1, which becomes length 0, so ReadDirectory finds no entries.
    ReadDirectory(length > 0 ? static_cast<std::uint64_t>(length) : 0);
    file_.clear();
    return true;
}

void CCatFile::Close() {
    if (isOpen_)
        file_.close();
    isOpen_ = false;
    entries_.clear();
    index_.clear();
}

// Reads `count` entries while they fit in the file. Each entry's size is known once the next
// offset (or the end of the file, for the last one) is; AddEntry drops entries that do not fit.
void CCatFile::ReadDirectory(std::uint64_t fileLength) {
    std::uint32_t rawCount = 0;
    // A file shorter than 28 bytes has no directory.
    if (fileLength < kFirstEntryOffset || !file_.seekg(kCountOffset) || !ReadU32(file_, rawCount))
        return;
    // The count is read as signed, so a value with its top bit set, such as 0x80000000, is
    // negative and no entry is read.
    const auto count = static_cast<std::int32_t>(rawCount);
    std::uint64_t pos = kFirstEntryOffset;
    file_.seekg(static_cast<std::streamoff>(pos));
    std::optional<PendingEntry> previous;
    // Sizes the pending entry as end minus its offset: an entry at 100 followed by one at 150 gets
    // size 50. An end before its offset, or past the file, drops the entry.
    const auto finish = [&](std::uint64_t end) {
        if (end >= previous->offset && end <= fileLength)
            AddEntry(std::move(previous->nameBytes), previous->offset, end - previous->offset);
    };
    for (std::int32_t i = 0; i < count; ++i) {
        std::uint32_t offset = 0;
        std::uint32_t nameLength = 0;
        // pos never exceeds fileLength, because of the start check and the checks here and below,
        // so these subtractions cannot wrap.
        if (fileLength - pos < 8 || !ReadU32(file_, offset) || !ReadU32(file_, nameLength))
            break;
        pos += 8;
        if (nameLength > fileLength - pos)
            break;
        // Only the first 4096 bytes of a longer name are read; the seek below skips the rest.
        std::string nameBytes(std::min(nameLength, kNameBytesKept), '\0');
        if (!file_.read(nameBytes.data(), static_cast<std::streamsize>(nameBytes.size())))
            break;
        pos += nameLength;
        if (nameLength > kNameBytesKept && !file_.seekg(static_cast<std::streamoff>(pos)))
            break;
        // Entries are sized in directory order, not by sorted offsets, so an offset lower than the
        // previous one drops that previous entry.
        if (previous)
            finish(offset);
        previous = PendingEntry{std::move(nameBytes), offset};
    }
    if (previous)
        finish(fileLength);
}

void CCatFile::AddEntry(std::string nameBytes, std::uint64_t offset, std::uint64_t size) {
    const size_t nul = nameBytes.find('\0');
    // A name with no NUL among its kept bytes is dropped, and so is any size that does not fit in
    // 32 bits.
    if (nul == std::string::npos || size > std::numeric_limits<std::uint32_t>::max())
        return;
    nameBytes.resize(nul);
    index_.emplace(text::ToUpper(nameBytes), entries_.size());
    entries_.push_back(CatEntry{std::move(nameBytes), static_cast<std::uint32_t>(offset),
                                static_cast<std::uint32_t>(size)});
}

const CatEntry* CCatFile::FindEntry(std::string_view name) const {
    if (!isOpen_)
        return nullptr;
    const auto it = index_.find(text::ToUpper(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

bool CCatFile::Exists(std::string_view name) const {
    return FindEntry(name) != nullptr;
}

// The stream state is cleared first, because an earlier failed read would block the seek. A
// zero-size member succeeds without reading. On failure `bytes` is left empty.
bool CCatFile::ReadMember(const CatEntry& entry, std::string& bytes) {
    bytes.assign(entry.size, '\0');
    file_.clear();
    if (entry.size > 0 && (!file_.seekg(entry.offset) || !file_.read(bytes.data(), entry.size))) {
        file_.clear();
        bytes.clear();
        return false;
    }
    return true;
}

// A missing member, a failed read and an empty member all give an empty string.
std::string CCatFile::ReadText(std::string_view name) {
    const CatEntry* entry = FindEntry(name);
    std::string bytes;
    if (!entry || !ReadMember(*entry, bytes))
        return {};
    if (const size_t nul = bytes.find('\0'); nul != std::string::npos)
        bytes.resize(nul);
    return bytes;
}

// A member written out must land inside the destination folder, under one plain name.
bool CCatFile::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // The four-character set includes the NUL byte, so a name with an embedded NUL is rejected, as
    // are the separators and the drive colon.
    return name.find_first_of(std::string_view("\\/:\0", 4)) == std::string_view::npos;
}

bool CCatFile::ExtractToFolder(std::string_view name, const fs::path& folder) {
    if (folder.empty() || !IsPlainFileName(name))
        return false;
    const CatEntry* entry = FindEntry(name);
    if (!entry)
        return false;
    // The name is treated as Windows-1252 bytes and converted to UTF-8 only for the path on disk;
    // the lookup above used the name as given.
    const std::string diskName = text::Cp1252ToUtf8(name);
    io::AtomicFile out(folder / fs::path(std::u8string(diskName.begin(), diskName.end())));
    if (!out.Open())
        return false;
    file_.clear();
    if (!file_.seekg(entry->offset))
        return false;
    // A member may be as large as the archive: it is copied a block at a time.
    std::string block(static_cast<size_t>(std::min<std::uint32_t>(entry->size, kCopyBlock)), '\0');
    for (std::uint32_t left = entry->size; left > 0;) {
        const auto n = static_cast<std::streamsize>(std::min<std::uint32_t>(left, kCopyBlock));
        // Counts each block attempted, including one whose read or write fails.
        ++blocksCopied_;
        // On failure the function returns before Commit, so the output is never committed.
        if (!file_.read(block.data(), n) || !out.Write(std::string_view(block.data(), n))) {
            file_.clear();
            return false;
        }
        left -= static_cast<std::uint32_t>(n);
    }
    return out.Commit();
}
