#pragma once
// Writes the complete demo installation: two theaters (one loose, one inside its archive),
// the aircraft and ground objects, the flight data, two demo missions and a marker file.
// The same bytes on every run.
#include <filesystem>
#include <string>

class DemoInstall {
public:
    // Returns an empty string on success, otherwise what went wrong.
    static std::string Write(const std::filesystem::path& root);
    // The text of the marker file at the root of every demo installation.
    static std::string MarkerText();
};
