#include "io/fileio.h"

#include "io/atomicfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace io {
namespace fs = std::filesystem;

ReadResult ReadWholeFile(const fs::path& path) {
    ReadResult result;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        result.error = "\"" + path.string() + "\" est un dossier.";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "Impossible d'ouvrir \"" + path.string() + "\" : " + std::strerror(errno);
        return result;
    }
    // One read of the size the file has; a file that grows meanwhile is read to its end.
    const auto size = fs::file_size(path, ec);
    if (!ec && size > 0) {
        result.bytes.resize(static_cast<size_t>(size));
        in.read(result.bytes.data(), static_cast<std::streamsize>(size));
        result.bytes.resize(static_cast<size_t>(in.gcount()));
    }
    if (!in.bad() && in.peek() != std::ifstream::traits_type::eof()) {
        in.clear();
        result.bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) {
        result.error = "Erreur de lecture de \"" + path.string() + "\".";
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

std::string WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    AtomicFile file(path);
    if (!file.Open() || !file.Write(bytes) || !file.Commit())
        return file.Error();
    return {};
}

} // namespace io
