/*
 * Manages the installation folder: Prepare checks that the folder is new, empty, or a marked
 * earlier install (which it clears), and reports problems as a message. Write then puts each file
 * in place below the root.
 */
#include "outputtree.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

OutputTree::OutputTree(fs::path root) : root_(std::move(root)) {}

// An empty return means success; anything else is a message for the user.
std::string OutputTree::Prepare() {
    std::error_code ec;
    if (!fs::exists(root_, ec)) {
        if (!fs::create_directories(root_, ec))
            return "cannot create " + root_.string() + ": " + ec.message();
        return {};
    }
    if (!fs::is_directory(root_, ec))
        return root_.string() + " exists and is not a folder";
    if (fs::is_empty(root_, ec))
        return {};
    // A non-empty folder is cleared only if it holds the marker file, so other folders are left
    // untouched.
    if (!fs::exists(root_ / kMarker, ec))
        return root_.string() + " is not empty and holds no earlier demo installation (" +
               std::string(kMarker) + "); choose an empty folder";
    return Clear();
}

std::string OutputTree::Clear() {
    std::error_code ec;
    std::vector<fs::path> entries; // listed first: a folder is not emptied while being listed
    for (const fs::directory_entry& entry : fs::directory_iterator(root_, ec))
        entries.push_back(entry.path());
    if (ec)
        return "cannot list " + root_.string() + ": " + ec.message();
    for (const fs::path& entry : entries) {
        // Only the root's contents are removed; the root folder stays.
        fs::remove_all(entry, ec);
        if (ec)
            return "cannot empty " + root_.string() + ": " + ec.message();
    }
    return {};
}

void OutputTree::Write(std::string_view relative, std::string_view bytes) const {
    const fs::path path = root_ / fs::path(relative);
    std::error_code ec;
    // A failure here is not reported on its own; it shows up as the stream failing below.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes errors from the final flush count too.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}
