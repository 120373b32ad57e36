#include "platform/mappicture.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// Qt refuses pictures over 256 MB by default; a theater map at its finest level can be larger.
// The limit stays, raised, against files that claim absurd sizes.
constexpr int MapAllocationLimitMegabytes = 2048;
constexpr size_t ReducedCopiesKept = 2;

} // namespace

bool MapPicture::Load(const QString& path) {
    QImageReader reader(path);
    reader.setAllocationLimit(MapAllocationLimitMegabytes);
    const QImage image = reader.read();
    if (image.isNull()) {
        loadError_ = reader.errorString();
        return false;
    }
    SetPicture(image);
    return true;
}

void MapPicture::SetPicture(const QImage& picture) {
    picture_ = Surface::FromImage(picture);
    reduced_.clear();
    loadError_.clear();
}

void MapPicture::Compose(Surface& backBuffer, QPoint scroll, double scale, QSize viewSize,
                         QRgb background) {
    const QRect view(QPoint(0, 0), viewSize);
    if (view.isEmpty() || !(scale > 0.0) || !std::isfinite(scale)) {
        return;
    }
    if (scale >= 1.0 || IsNull()) {
        const QRectF source(scroll.x() / scale, scroll.y() / scale, viewSize.width() / scale,
                            viewSize.height() / scale);
        backBuffer.StretchFrom(picture_, source, view, background);
        return;
    }
    // The reduced copy is about Width() × scale wide; a rounded size stretches it by less than a
    // pixel to the exact extent.
    const Reduced& reduced = ReducedFor(scale);
    const double fx = reduced.picture.Width() / (Width() * scale);
    const double fy = reduced.picture.Height() / (Height() * scale);
    const QRectF source(scroll.x() * fx, scroll.y() * fy, viewSize.width() * fx,
                        viewSize.height() * fy);
    backBuffer.StretchFrom(reduced.picture, source, view, background);
}

const MapPicture::Reduced& MapPicture::ReducedFor(double scale) {
    const auto found = std::find_if(reduced_.begin(), reduced_.end(),
                                    [scale](const Reduced& r) { return r.scale == scale; });
    if (found != reduced_.end()) {
        std::rotate(reduced_.begin(), found, found + 1);
        return reduced_.front();
    }
    const QSize size(std::max(1, static_cast<int>(std::lround(Width() * scale))),
                     std::max(1, static_cast<int>(std::lround(Height() * scale))));
    const QImage smaller =
        picture_.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    reduced_.insert(reduced_.begin(), Reduced{scale, Surface::FromImage(smaller)});
    if (reduced_.size() > ReducedCopiesKept) {
        reduced_.pop_back();
    }
    return reduced_.front();
}
