#include "io/fileio.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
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
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.error = "Erreur de lecture de \"" + path.string() + "\".";
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

namespace {

fs::path TemporaryBeside(const fs::path& path) {
    std::random_device rd;
    const auto tag = std::to_string(rd()) + std::to_string(rd());
    fs::path tmp = path;
    tmp += ".tmp" + tag;
    return tmp;
}

} // namespace

std::string WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path tmp = TemporaryBeside(path);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return "Impossible de créer \"" + tmp.string() + "\" : " + std::strerror(errno);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(tmp, ignored);
            return "Erreur d'écriture de \"" + path.string() + "\".";
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return "Impossible de remplacer \"" + path.string() + "\" : " + ec.message();
    }
    return {};
}

} // namespace io
