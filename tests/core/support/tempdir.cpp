/*
 * Creates a randomly named folder under the system temporary directory, writes files into it, and
 * removes it with its contents on destruction. Slurp reads a file back whole in binary mode.
 */
#include "tempdir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("cartaval-test-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, so another random name is
        // tried, up to 100 times before throwing.
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

fs::path TempDir::Write(const fs::path& relative, std::string_view bytes) const {
    const fs::path full = path_ / relative;
    fs::create_directories(full.parent_path());
    // Binary mode keeps CR LF bytes exactly as given.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
