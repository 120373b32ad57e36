#pragma once
// File access to a simulator installation, as Windows would give it.
//
// Installations come from Windows and are often used through Wine: folder and file names may
// be spelled in any letter case, and the paths the readers build mix "\" and "/". InstallFs is
// the one place that turns such a path into a file on disk:
//   - "\" and "/" are both separators; empty and "." names are skipped, so a doubled separator
//     (an installation path ending with "\" followed by "\Flight") names the same file; ".."
//     goes up one folder;
//   - each name is matched without regard to case in Windows-1252 (text::EqualsNoCase). The
//     exact spelling wins; among names that differ only by case the first in byte order wins;
//   - names are Windows-1252 bytes, as the model holds them. On disk they are looked up both
//     as UTF-8 (how Wine stores them) and as the bytes given;
//   - a name holding a NUL byte names nothing.
// The installation path itself is resolved by the same rules (a trailing separator is fine);
// an empty installation path finds nothing.
//
// Lookups answer std::nullopt when something is missing; nothing here throws.
//
// Folder listings used for case-insensitive matching are cached for the object's lifetime, so
// an InstallFs is meant to be short-lived, one per scan or load, like the readers that use it:
// files created after a lookup may stay unseen by that object. Not thread-safe.
#include "io/fileio.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class InstallFs {
public:
    explicit InstallFs(std::string installPath);

    const std::string& InstallPath() const { return installPath_; }

    // `relative` is below the installation folder ("Flight\Nations.ini", "TERRAIN/X/X.INI").
    std::optional<std::filesystem::path> Find(std::string_view relative) const;
    // Only a regular file, or only a folder (symbolic links followed).
    std::optional<std::filesystem::path> FindFile(std::string_view relative) const;
    std::optional<std::filesystem::path> FindFolder(std::string_view relative) const;

    // A path already joined with the installation path by its reader (for example a theater's
    // stored file paths): absolute, or relative to the working directory. Every name, those of
    // the installation path included, is matched without regard to case.
    std::optional<std::filesystem::path> FindPath(std::string_view path) const;
    std::optional<std::filesystem::path> FindFilePath(std::string_view path) const;

    // The whole file below the installation folder; a missing file gives ok == false with a
    // message naming it.
    io::ReadResult ReadFile(std::string_view relative) const;

    // Names of the sub-folders of a folder below the installation folder, "." and ".." left
    // out, sorted without regard to case as Windows lists them. Names are Windows-1252 when
    // the name on disk is UTF-8 that the code page can hold, otherwise the bytes on disk; either
    // form finds the folder again. A missing folder gives an empty list.
    std::vector<std::string> ListFolders(std::string_view relative) const;

private:
    // Folded (upper-case Windows-1252) name -> name on disk.
    using FolderIndex = std::unordered_map<std::string, std::string>;

    std::string Joined(std::string_view relative) const;
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    std::optional<std::filesystem::path> Child(const std::filesystem::path& dir,
                                               std::string_view name) const;
    const FolderIndex& Index(const std::filesystem::path& dir) const;

    std::string installPath_;
    mutable std::unordered_map<std::string, FolderIndex> folders_;
};
