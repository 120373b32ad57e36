#pragma once
// The folder the demo installation is written into. Writing starts from an empty folder: a
// folder that already holds an earlier demo installation (recognised by its marker file) is
// emptied first, and any other non-empty folder is refused, so that a mistyped path never
// costs anybody their files. Paths are given relative to the root with "/".
#include <filesystem>
#include <string>
#include <string_view>

class OutputTree {
public:
    static constexpr std::string_view kMarker = "Cartaval_Demo.txt";

    explicit OutputTree(std::filesystem::path root);

    // Makes the root an empty folder. Returns an empty string, or why it cannot.
    std::string Prepare();
    // Removes everything written below the root, after a failed run, so that no half-written
    // installation is left for the editor, nor a folder the next run would refuse.
    std::string Clear();
    // Writes `bytes` to root/relative, creating the folders. Throws std::runtime_error when
    // the file cannot be written.
    void Write(std::string_view relative, std::string_view bytes) const;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};
