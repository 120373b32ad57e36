#pragma once
// A scratch folder for fuzz targets whose readers take files: created empty, removed with
// everything in it when the object goes away.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

class FuzzFolder {
public:
    FuzzFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("cartaval-fuzz-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::filesystem::path& relative,
                                std::string_view bytes) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};
