/*
 * Builds .CAT archive bytes in memory, writes them to disk, and formats INI sections with CR LF
 * line ends. CatWriter keeps members in Add order, and Bytes lays out the header, then the
 * directory, then the member data in that same order. Every member offset is computed from the
 * header size plus all directory entry sizes before any data is appended. The trailer follows the
 * last member and is not counted in any offset.
 */
#include "catwriter.h"

#include <fstream>

CatWriter& CatWriter::Add(std::string name, std::string bytes) {
    members_.emplace_back(std::move(name), std::move(bytes));
    return *this;
}

CatWriter& CatWriter::Trailer(std::string bytes) {
    trailer_ = std::move(bytes);
    return *this;
}

std::string CatWriter::Bytes() const {
    // The 28 header bytes are 16 text bytes plus three 4-byte words. Each entry adds 8 + name +
    // NUL. For members "a" (3 bytes) and "bc" (5 bytes), the directory takes 10 + 11 bytes, so the
    // data starts at offsets 49 and 52.
    size_t offset = 28;
    for (const auto& [name, bytes] : members_)
        offset += 8 + name.size() + 1;
    std::string out = CatHeader(static_cast<std::int32_t>(members_.size()));
    for (const auto& [name, bytes] : members_) {
        out += CatDirectoryEntry(static_cast<std::uint32_t>(offset), name + '\0');
        offset += bytes.size();
    }
    for (const auto& [name, bytes] : members_)
        out += bytes;
    return out + trailer_;
}

void CatWriter::WriteTo(const std::filesystem::path& path) const {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = Bytes();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void AppendU32(std::string& out, std::uint32_t value) {
    // Little-endian: the lowest byte is written first.
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

std::string CatHeader(std::int32_t count) {
    std::string out = "CATALOG FILE 1.0"; // 16 bytes the reader skips
    AppendU32(out, static_cast<std::uint32_t>(count));
    AppendU32(out, 0x12345678);
    AppendU32(out, 0x9ABCDEF0);
    return out;
}

std::string CatDirectoryEntry(std::uint32_t offset, std::string_view nameBytes) {
    std::string out;
    AppendU32(out, offset);
    AppendU32(out, static_cast<std::uint32_t>(nameBytes.size()));
    out += nameBytes;
    return out;
}

std::string IniSection(std::string_view name, std::initializer_list<std::string_view> lines) {
    std::string out = "[";
    out += name;
    out += "]\r\n";
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}
