/*
 * Implements Surface's pixel operations directly on the rows of a Format_RGB32 QImage, OR-ing
 * 0xFF000000 into each colour it writes so the picture stays opaque. StretchFrom runs MapColumns
 * first, which leaves the source column of each destination column in columns_ along with the
 * inside run. StretchRows then reads that table for every destination row, so the two must run in
 * that order within one stretch. Blit walks the icon's runs, copying opaque ones and blending the
 * rest with a premultiplied "over". Each drawing operation intersects its rectangle with Rect()
 * before touching a pixel.
 */
#include "platform/surface.h"

#include "platform/colourkeyedicon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr QRgb Opaque = 0xFF000000u;

// x × a / 255 on each of the four bytes of x.
inline QRgb ByteMultiply(QRgb x, unsigned a) {
    // Handles two channels per multiply: bytes 0 and 2 here, bytes 1 and 3 below, each in its own
    // 16-bit lane. Adding the lane shifted right by 8, plus 0x80, before the final shift
    // approximates dividing by 255 with rounding. Example: 255 × 255 = 0xFE01, + 0xFE = 0xFEFF, +
    // 0x80 = 0xFF7F, and >> 8 gives 0xFF.
    unsigned t = (x & 0x00FF00FFu) * a;
    t = ((t + ((t >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    // The upper pair is shifted down before multiplying; masking with 0xFF00FF00 instead of
    // shifting back leaves the results already in bytes 1 and 3.
    x = ((x >> 8) & 0x00FF00FFu) * a;
    x = (x + ((x >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return x | t;
}

// A premultiplied pixel over an opaque one.
inline QRgb Over(QRgb source, QRgb destination) {
    // The source is taken as already multiplied by its alpha, so only the destination is scaled by
    // 255 − alpha. A source with alpha 0 leaves the destination unchanged, and one with alpha 255
    // replaces it.
    return (source + ByteMultiply(destination, 255 - qAlpha(source))) | Opaque;
}

QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// The source coordinate whose pixel covers the centre of destination pixel `offset`.
inline int SourceIndex(double origin, double ratio, int offset) {
    // Scales the centre (offset + 0.5) of the destination pixel by the ratio. Example: origin 0,
    // ratio 0.5 (a 2× zoom) maps offsets 0 and 1 to 0.25 and 0.75, both source 0, and offsets 2
    // and 3 to source 1. std::floor, unlike a cast, turns −0.25 into −1, so positions left of the
    // source read as outside.
    return static_cast<int>(std::floor(origin + (offset + 0.5) * ratio));
}

} // namespace

// An empty or invalid size gives a null image, and the fill is then skipped.
Surface::Surface(QSize size, QRgb fill) : image_(size, QImage::Format_RGB32) {
    if (!image_.isNull()) {
        image_.fill(fill | Opaque);
    }
}

Surface Surface::FromImage(const QImage& image) {
    // A null picture gives the default null surface rather than converting nothing.
    if (image.isNull()) {
        return {};
    }
    return Surface(image.convertToFormat(QImage::Format_RGB32));
}

void Surface::GrowToHold(QSize viewSize) {
    // Taking the maximum with the current size means the surface never shrinks. Example: a new
    // surface asked to hold 2500×1000 becomes 2500×2048. A new QImage is made only when a side
    // changes, and it is not filled.
    const int width = std::max({MinimumBackBufferSide, viewSize.width(), Width()});
    const int height = std::max({MinimumBackBufferSide, viewSize.height(), Height()});
    if (width != Width() || height != Height()) {
        image_ = QImage(width, height, QImage::Format_RGB32);
    }
}

void Surface::Fill(QRgb colour) {
    Fill(Rect(), colour);
}

void Surface::Fill(const QRect& rect, QRgb colour) {
    // A rectangle wholly off the surface intersects to an empty one whose bottom is above its top,
    // so the loop writes nothing.
    const QRect clipped = rect & Rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = Row(image_, y) + clipped.left();
        std::fill(line, line + clipped.width(), colour | Opaque);
    }
}

void Surface::CopyFrom(const Surface& source, const QRect& rect) {
    // Pixels keep their coordinates: each row of the intersection is copied from the same row and
    // column range of the source.
    const QRect clipped = rect & Rect() & source.Rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const QRgb* from = Row(source.image_, y);
        std::copy_n(from + clipped.left(), clipped.width(), Row(image_, y) + clipped.left());
    }
}

void Surface::StretchFrom(const Surface& source, const QRectF& sourceRect, const QRect& destRect,
                          QRgb background) {
    // Returns when either rectangle is empty or the destination lies wholly off this surface. A
    // null source fills the destination with the background, clipped by Fill.
    if (sourceRect.isEmpty() || destRect.isEmpty() || !(destRect & Rect()).isValid()) {
        return;
    }
    if (source.IsNull()) {
        Fill(destRect, background);
        return;
    }
    // StretchRows reads the columns_, insideBegin_ and insideEnd_ that MapColumns has just set, so
    // this order is required.
    MapColumns(sourceRect, destRect, source.Width());
    StretchRows(source, sourceRect, destRect, background | Opaque);
}

// Fills columns_ for the destination columns inside this surface and finds the run of them that
// falls inside the source. Source columns never decrease, so that run is contiguous.
void Surface::MapColumns(const QRectF& sourceRect, const QRect& destRect, int sourceWidth) {
    // The ratio uses the whole destRect width, and offsets are measured from destRect.x(), so
    // clipping changes which columns are computed, not the scale. Starting insideBegin_ at the
    // width and insideEnd_ at 0 leaves an empty run when no column hits the source. Example:
    // destRect x 0, width 4, sourceRect x −1, width 2, source width 1 gives columns −1, −1, 0, 0,
    // so the run is 2..4.
    const QRect clipped = destRect & Rect();
    const double ratio = sourceRect.width() / destRect.width();
    columns_.resize(static_cast<size_t>(clipped.width()));
    insideBegin_ = clipped.width();
    insideEnd_ = 0;
    for (int i = 0; i < clipped.width(); ++i) {
        const int column = SourceIndex(sourceRect.x(), ratio, clipped.left() + i - destRect.x());
        columns_[static_cast<size_t>(i)] = column;
        if (column >= 0 && column < sourceWidth) {
            insideBegin_ = std::min(insideBegin_, i);
            insideEnd_ = i + 1;
        }
    }
}

// Row by row: a row that repeats the source row of the row above is copied from it whole.
void Surface::StretchRows(const Surface& source, const QRectF& sourceRect, const QRect& destRect,
                          QRgb background) {
    const QRect clipped = destRect & Rect();
    const double ratio = sourceRect.height() / destRect.height();
    const int width = clipped.width();
    // The run is treated as contiguous when its first and last source columns are exactly inside −
    // 1 apart. Example: 5, 6, 7 gives 7 − 5 = 2 = 3 − 1, and each row is then one memcpy. Example:
    // 5, 5, 6 fails, and that row is copied pixel by pixel.
    const int inside = std::max(0, insideEnd_ - insideBegin_);
    const bool contiguous = inside > 0 && columns_[static_cast<size_t>(insideEnd_ - 1)] -
                                                  columns_[static_cast<size_t>(insideBegin_)] ==
                                              inside - 1;
    // −1 never equals a valid source row, so the first row and any row after a background row are
    // always built afresh and never copied from the row above.
    int previousSource = -1;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = Row(image_, y) + clipped.left();
        const int sourceRow = SourceIndex(sourceRect.y(), ratio, y - destRect.y());
        if (sourceRow < 0 || sourceRow >= source.Height() || inside == 0) {
            std::fill(line, line + width, background);
            previousSource = -1;
            continue;
        }
        // When magnifying vertically, consecutive destination rows share a source row; the
        // finished row above is copied whole instead of mapping columns again.
        if (sourceRow == previousSource) {
            std::memcpy(line, Row(image_, y - 1) + clipped.left(), width * sizeof(QRgb));
            continue;
        }
        const QRgb* from = Row(source.image_, sourceRow);
        // Destination columns left of the inside run get the background, as do those right of it
        // after the copy.
        std::fill(line, line + insideBegin_, background);
        if (contiguous) {
            std::memcpy(line + insideBegin_, from + columns_[static_cast<size_t>(insideBegin_)],
                        inside * sizeof(QRgb));
        } else {
            for (int i = insideBegin_; i < insideEnd_; ++i) {
                line[i] = from[columns_[static_cast<size_t>(i)]];
            }
        }
        std::fill(line + insideEnd_, line + width, background);
        previousSource = sourceRow;
    }
}

void Surface::Blit(const ColourKeyedIcon& icon, QPoint topLeft, const QRect& clip) {
    // The icon's rectangle at topLeft must meet the clip within the surface, or nothing is drawn.
    const QRect bounds = clip & Rect();
    if (icon.IsNull() || !bounds.intersects(QRect(topLeft, icon.Size()))) {
        return;
    }
    const QImage& picture = icon.Image();
    // Rows found from the first pixel and the stride: the image is detached once, not per run.
    QRgb* const target = reinterpret_cast<QRgb*>(image_.bits());
    // Strides are converted from bytes to whole pixels so rows can be indexed as QRgb pointers.
    const qsizetype targetStride = image_.bytesPerLine() / sizeof(QRgb);
    const QRgb* const source = reinterpret_cast<const QRgb*>(picture.constBits());
    const qsizetype sourceStride = picture.bytesPerLine() / sizeof(QRgb);
    for (const ColourKeyedIcon::Run& run : icon.Runs()) {
        // Run coordinates are relative to the icon. Each run is clamped to the bounds horizontally
        // and skipped when its row lies outside them vertically.
        const int y = topLeft.y() + run.row;
        const int left = std::max(topLeft.x() + run.x, bounds.left());
        const int right = std::min(topLeft.x() + run.x + run.length, bounds.right() + 1);
        if (y < bounds.top() || y > bounds.bottom() || left >= right) {
            continue;
        }
        QRgb* to = target + y * targetStride + left;
        // The source offset uses the clamped left edge, so a run cut on the left starts reading
        // from the matching icon pixel.
        const QRgb* from = source + run.row * sourceStride + (left - topLeft.x());
        // Opaque runs are copied as they are; the other runs are blended pixel by pixel with Over,
        // treating the icon's pixels as premultiplied.
        if (run.opaque) {
            std::memcpy(to, from, (right - left) * sizeof(QRgb));
            continue;
        }
        for (int i = 0; i < right - left; ++i) {
            to[i] = Over(from[i], to[i]);
        }
    }
}

void Surface::PresentTo(QPainter& painter, QPoint target, QSize size) const {
    // The source rectangle is clipped to the surface, so a size larger than the surface draws only
    // the pixels that exist.
    painter.drawImage(target, image_, QRect(QPoint(0, 0), size) & Rect());
}
