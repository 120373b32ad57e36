#pragma once
// Saving a picture by its file name's extension: ".png" (any letter case) as PNG, anything else
// as an uncompressed 24-bit Windows bitmap (io::EncodeBmp24). The file is replaced atomically
// (io::AtomicFile): a failed save leaves the old file as it was.
#include <QImage>

#include <filesystem>
#include <string>

// Returns false, with the reason in `error` (UTF-8), when the picture is null, cannot be
// encoded or the file cannot be written.
bool SaveImage(const QImage& image, const std::filesystem::path& path, std::string& error);

// The picture as a 24-bit bitmap file's bytes; empty for a null picture.
std::string EncodeBmp(const QImage& image);
