/*
 * Resolves Windows-style paths one name at a time. Resolve splits the path, keeps a leading root
 * or drive, and asks Child for each name; Child tries the exact spelling on disk before a
 * case-insensitive lookup. That lookup goes through Index, which lists a folder once and caches
 * its folded names in folders_ for the object's lifetime. Find, FindFile and FindFolder join a
 * relative path to the installation path; FindPath and FindFilePath take a path that is already
 * joined. ReadFile and ListFolders build on these lookups.
 */
#include "install/installfs.h"

#include "text/bytes.h"
#include "text/codepage.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path FromBytes(std::string_view bytes) {
    // The bytes become the path unchanged and are taken as UTF-8.
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
}

std::string ToBytes(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The names of a path, split at both separators, empty ones and "." dropped.
std::vector<std::string_view> SplitNames(std::string_view path) {
    std::vector<std::string_view> names;
    size_t start = 0;
    // The `<=` lets the loop take the name after the last separator, even an empty one, which is
    // then dropped: "a\b\" gives a and b.
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        const std::string_view name = path.substr(start, end - start);
        if (!name.empty() && name != ".")
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

bool IsDriveName(std::string_view name) {
    // Only an ASCII letter and a colon, such as "c:". "C:foo" is not a drive name and is matched
    // as a plain folder name.
    return name.size() == 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// Well-formed UTF-8 (shortest forms, no surrogates): only such bytes may become a path on
// platforms whose paths are not byte strings.
bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 110xxxxx gives 2, 1110xxxx 3 and 11110xxx 4. A
        // continuation byte or a lead of 0xF8 or more gives 0 and fails.
        const size_t len = b < 0x80         ? 1
                           : (b >> 5) == 6  ? 2
                           : (b >> 4) == 14 ? 3
                           : (b >> 3) == 30 ? 4
                                            : 0;
        if (len == 0 || i + len > s.size())
            return false;
        // Keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three and
        // 0x07 for four.
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms: C0 80 decodes to 0, below kMin[2] = 0x80. Values past U+10FFFF
        // and surrogates are rejected too.
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// A name on disk as the model writes it: Windows-1252 when it converts back unchanged.
std::string ModelName(const std::string& diskName) {
    // A UTF-8 name that does not survive the round trip through Windows-1252 keeps its disk bytes.
    std::string cp1252 = text::Utf8ToCp1252(diskName);
    if (text::Cp1252ToUtf8(cp1252) == diskName)
        return cp1252;
    return diskName;
}

bool Exists(const fs::path& p) {
    // With the error code fs::exists does not throw; an error counts as absent.
    std::error_code ec;
    return fs::exists(p, ec);
}

void AddToIndex(std::unordered_map<std::string, std::string>& index, const std::string& key,
                const std::string& diskName) {
    auto [it, added] = index.emplace(key, diskName);
    // Of two disk names with the same folded key, the smaller in byte order stays, whatever order
    // the listing gives: "FLIGHT" wins over "Flight".
    if (!added && diskName < it->second)
        it->second = diskName;
}

} // namespace

InstallFs::InstallFs(std::string installPath) : installPath_(std::move(installPath)) {}

std::string InstallFs::Joined(std::string_view relative) const {
    std::string joined = installPath_;
    // An installation path ending in a separator gives a doubled one here, which SplitNames drops.
    joined += '/';
    joined += relative;
    return joined;
}

std::optional<fs::path> InstallFs::Find(std::string_view relative) const {
    // Joined("") would start with "/" and resolve from the root, so an empty installation path
    // finds nothing instead.
    if (installPath_.empty())
        return std::nullopt;
    return Resolve(Joined(relative));
}

std::optional<fs::path> InstallFs::FindFile(std::string_view relative) const {
    if (installPath_.empty())
        return std::nullopt;
    return FindFilePath(Joined(relative));
}

std::optional<fs::path> InstallFs::FindFolder(std::string_view relative) const {
    std::optional<fs::path> found = Find(relative);
    std::error_code ec;
    if (found && fs::is_directory(*found, ec))
        return found;
    return std::nullopt;
}

std::optional<fs::path> InstallFs::FindPath(std::string_view path) const {
    return Resolve(path);
}

std::optional<fs::path> InstallFs::FindFilePath(std::string_view path) const {
    std::optional<fs::path> found = Resolve(path);
    std::error_code ec;
    if (found && fs::is_regular_file(*found, ec))
        return found;
    return std::nullopt;
}

io::ReadResult InstallFs::ReadFile(std::string_view relative) const {
    const std::optional<fs::path> found = FindFile(relative);
    if (!found) {
        io::ReadResult missing;
        missing.error = "Fichier introuvable : \"" + text::Cp1252ToUtf8(Joined(relative)) + "\"";
        return missing;
    }
    return io::ReadWholeFile(*found);
}

std::vector<std::string> InstallFs::ListFolders(std::string_view relative) const {
    std::vector<std::string> names;
    const std::optional<fs::path> folder = FindFolder(relative);
    if (!folder)
        return names;
    std::error_code ec;
    // An error while listing ends the loop quietly, and the names already collected are kept.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (it->is_directory(kindError))
            names.push_back(ModelName(ToBytes(it->path().filename())));
    }
    // Case is ignored first and bytes decide ties, so names that differ only by case still sort
    // the same way every time.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = text::CompareNoCase(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

std::optional<fs::path> InstallFs::Resolve(std::string_view path) const {
    if (path.empty())
        return std::nullopt;
    const std::vector<std::string_view> names = SplitNames(path);
    fs::path current;
    size_t first = 0;
    // A leading separator starts at the root, and a drive name such as "C:" starts at "C:/". Any
    // other path is relative to the working directory.
    if (!path.empty() && IsSeparator(path.front())) {
        current = "/";
    } else if (!names.empty() && IsDriveName(names.front())) {
        current = FromBytes(std::string(names.front()) + "/");
        first = 1;
    }
    for (size_t i = first; i < names.size(); ++i) {
        if (names[i] == "..") {
            // ".." is appended without a lookup, so it goes up from whatever `current` holds; from
            // an empty `current` it names the parent of the working directory.
            current /= "..";
            continue;
        }
        std::optional<fs::path> child = Child(current, names[i]);
        if (!child)
            return std::nullopt;
        current = std::move(*child);
    }
    // A path such as "." or ".\." has no names left and resolves to the working directory.
    return current.empty() ? fs::path(".") : current;
}

// One name inside `dir`: its exact spelling (UTF-8 first, as Wine writes names, then the
// bytes as given), else the same name in another letter case.
std::optional<fs::path> InstallFs::Child(const fs::path& dir, std::string_view name) const {
    // Checked before any disk access.
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::string utf8 = text::Cp1252ToUtf8(name);
    // In Windows-1252 an ASCII name converts to itself, so an ASCII name needs only this one
    // check.
    if (fs::path exact = dir / FromBytes(utf8); Exists(exact))
        return exact;
    // The raw bytes are tried only when they differ from the converted form and are well-formed
    // UTF-8.
    if (utf8 != name && IsValidUtf8(name)) {
        if (fs::path exact = dir / FromBytes(name); Exists(exact))
            return exact;
    }
    const FolderIndex& index = Index(dir);
    // Folded by the same ToUpper as the index keys, so "flight" finds a folder stored on disk as
    // "Flight".
    const auto it = index.find(text::ToUpper(name));
    if (it == index.end())
        return std::nullopt;
    // The path takes the disk spelling from the index, not the name that was asked for.
    return dir / FromBytes(it->second);
}

const InstallFs::FolderIndex& InstallFs::Index(const fs::path& dir) const {
    // Keyed by the bytes of the path as built, so a folder reached through ".." is listed again
    // under that spelling.
    const std::string key = ToBytes(dir);
    if (const auto it = folders_.find(key); it != folders_.end())
        return it->second;
    FolderIndex index;
    std::error_code ec;
    // An empty path stands for the working directory and is listed as ".".
    const fs::path listed = dir.empty() ? fs::path(".") : dir;
    for (fs::directory_iterator it(listed, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string diskName = ToBytes(it->path().filename());
        AddToIndex(index, text::ToUpper(diskName), diskName);
        // A disk name is also indexed under its Windows-1252 form, so a model name finds a folder
        // that Wine stored in UTF-8.
        const std::string modelName = ModelName(diskName);
        if (modelName != diskName)
            AddToIndex(index, text::ToUpper(modelName), diskName);
    }
    // The listing is kept for the object's lifetime, even an empty one after an error, so later
    // changes on disk are not seen. References into an unordered_map stay valid when it grows, so
    // returned indexes remain usable.
    return folders_.emplace(key, std::move(index)).first->second;
}
