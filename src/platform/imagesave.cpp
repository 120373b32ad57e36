/*
 * Encodes a picture in memory, as PNG or as a 24-bit bitmap depending on the path's extension,
 * then writes the bytes through an atomic file.
 */
#include "platform/imagesave.h"

#include "io/atomicfile.h"
#include "io/bmpfile.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstring>
#include <vector>

namespace {

bool IsPng(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Only ASCII letters are lowered, so ".PNG" and ".Png" both match.
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext == ".png";
}

// An empty string signals failure, with the writer's message put in `error`.
std::string EncodePng(const QImage& image, std::string& error) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        error = writer.errorString().toStdString();
        return {};
    }
    return buffer.data().toStdString();
}

} // namespace

std::string EncodeBmp(const QImage& image) {
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const size_t rowBytes = static_cast<size_t>(rgb.width()) * 3;
    // The scan lines are padded to four bytes; the encoder takes them without padding.
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<size_t>(rgb.height()));
    // For example, a 5-pixel row copies 15 bytes and skips the 1 padding byte of its 16-byte scan
    // line.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(pixels.data() + rowBytes * y, rgb.constScanLine(y), rowBytes);
    return io::EncodeBmp24(rgb.width(), rgb.height(), pixels);
}

bool SaveImage(const QImage& image, const std::filesystem::path& path, std::string& error) {
    if (image.isNull()) {
        error = "no picture to save";
        return false;
    }
    const std::string bytes = IsPng(path) ? EncodePng(image, error) : EncodeBmp(image);
    // The PNG path fills `error` on failure and the bitmap path does not, hence the generic
    // fallback.
    if (bytes.empty()) {
        if (error.empty())
            error = "the picture cannot be encoded";
        return false;
    }
    io::AtomicFile file(path);
    // Commit runs only after Open and Write succeed; any failure reports the file's own error.
    if (file.Open() && file.Write(bytes) && file.Commit())
        return true;
    error = file.Error();
    return false;
}
