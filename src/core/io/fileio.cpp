#include "io/fileio.h"

#include "io/atomicfile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace io {
namespace fs = std::filesystem;

void ReserveText(std::string& buffer, size_t size) {
    buffer.reserve(size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The advice holds for the whole pages inside the room that nothing has touched yet; a
    // room taken from memory already in use gains nothing and loses nothing by it.
    constexpr uintptr_t kPage = uintptr_t{2} << 20;
    if (buffer.capacity() < 4 * kPage)
        return;
    const auto begin = reinterpret_cast<uintptr_t>(buffer.data());
    const uintptr_t first = (begin + buffer.size() + kPage - 1) & ~(kPage - 1);
    const uintptr_t last = (begin + buffer.capacity()) & ~(kPage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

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
        ReserveText(result.bytes, static_cast<size_t>(size));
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
