#pragma once
// Writes .CAT archives and INI texts for test installations and the demo installation, so that
// no binary fixture is committed. Archives are laid out as the simulator writes them: 16 header
// bytes, the entry count, two unused words, the directory (offset, name length with its NUL, name),
// then the members back to back in directory order.
//
// The low-level helpers build deliberately broken archives (truncated directories, offsets
// outside the file, names without NUL).
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CatWriter {
public:
    CatWriter& Add(std::string name, std::string bytes);
    // Extra bytes after the last member (they belong to the last member's size).
    CatWriter& Trailer(std::string bytes);

    std::string Bytes() const;
    // Writes Bytes() to `path`, creating its folders.
    void WriteTo(const std::filesystem::path& path) const;

private:
    std::vector<std::pair<std::string, std::string>> members_;
    std::string trailer_;
};

// 16 header bytes, `count`, two unused words: the 28 bytes before the first entry.
std::string CatHeader(std::int32_t count);
void AppendU32(std::string& out, std::uint32_t value);
// One directory entry; `nameBytes` is written as given (add the NUL yourself).
std::string CatDirectoryEntry(std::uint32_t offset, std::string_view nameBytes);

// "[name]" and the lines, each ended with CR LF.
std::string IniSection(std::string_view name, std::initializer_list<std::string_view> lines);
