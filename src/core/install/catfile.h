#pragma once
// Reader of the simulator's .CAT archives: lists the directory, tells whether a member exists,
// reads a member as text and copies a member out to a loose file. Never writes archives.
//
// Layout (little-endian): 16 header bytes, int32 count, two ignored 32-bit words, then `count`
// entries of uint32 offset, uint32 name length (NUL included) and the name bytes. Sizes are
// not stored: a member runs to the next entry's offset, the last one to the end of the file.
//
// Member names are matched without regard to case (Windows-1252); when two names differ only
// by case the first in directory order wins. Archives come from outside the program and are
// not trusted: reading stops at the end of the file, and an entry whose name has no NUL, or
// whose offset or size does not lie inside the file (offsets going backwards included), is
// absent. No lookup reads outside the file or allocates more than the file holds.
//
// Created on the stack by a reader for one lookup sequence; owns its open file and entries.
// Lookups on an archive that is not open (never opened, failed to open, closed) find nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CatEntry {
    std::string name; // as stored, case kept, up to its NUL
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

class CCatFile {
public:
    CCatFile() = default;
    CCatFile(const CCatFile&) = delete;
    CCatFile& operator=(const CCatFile&) = delete;

    // Opens the archive and reads its directory. False when the file cannot be opened (the
    // directory stays empty) or when this object already holds an open archive. A file too
    // short to hold a directory, or with a count of 0 or less, opens with an empty directory.
    bool Open(const std::filesystem::path& path);
    // Closes the file and forgets the directory.
    void Close();

    bool Exists(std::string_view name) const;
    // The member's bytes up to its first NUL; empty when there is no such member (or it
    // cannot be read).
    std::string ReadText(std::string_view name);
    // Writes all the member's bytes to `folder` / `name`, the name as the caller gave it,
    // replacing any file there. The file is written beside its destination and renamed into
    // place, so a failure leaves no partial file. False, with nothing written, when there is
    // no such member, when `name` is not a plain file name (empty, ".", "..", or holding "\",
    // "/", ":" or a NUL: the copy must stay inside `folder`), or when the file cannot be
    // written. `name` is Windows-1252 and is written on disk in UTF-8. The member is copied in
    // blocks of kCopyBlock bytes, never held whole in memory.
    bool ExtractToFolder(std::string_view name, const std::filesystem::path& folder);
    static constexpr std::uint32_t kCopyBlock = 1u << 20;
    // Blocks of kCopyBlock bytes (or fewer) ExtractToFolder has read so far.
    size_t BlocksCopied() const { return blocksCopied_; }
    // What ExtractToFolder accepts as a destination name.
    static bool IsPlainFileName(std::string_view name);

    bool IsOpen() const { return isOpen_; }
    const std::filesystem::path& Path() const { return path_; }
    // The usable entries, in directory order.
    const std::vector<CatEntry>& Entries() const { return entries_; }

private:
    void ReadDirectory(std::uint64_t fileLength);
    void AddEntry(std::string nameBytes, std::uint64_t offset, std::uint64_t size);
    const CatEntry* FindEntry(std::string_view name) const;
    bool ReadMember(const CatEntry& entry, std::string& bytes);

    bool isOpen_ = false;
    std::ifstream file_;
    std::filesystem::path path_;
    std::vector<CatEntry> entries_;
    // Upper-case name -> index of its first entry.
    std::unordered_map<std::string, size_t> index_;
    size_t blocksCopied_ = 0;
};
