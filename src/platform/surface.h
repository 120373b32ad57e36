#pragma once
// A picture in memory that the map view composes its frames in: the map picture, the back
// buffer, prepared icons are drawn onto it. Opaque 32-bit pixels (QImage::Format_RGB32), so that
// copies are plain word moves and QPainter takes its fast paths.
//
// Operations:
// - StretchFrom: copy a source rectangle, given in source pixels with fractions, onto a
//   destination rectangle, nearest pixel: each destination pixel shows the source pixel under its
//   centre, so at a whole zoom factor a magnified pixel starts exactly where the source pixel's
//   edge lands. The part of the rectangle that falls outside the source is filled with a plain
//   background colour.
// - Blit: an unscaled copy of a prepared icon (see ColourKeyedIcon) at a point; its transparent
//   pixels leave the surface untouched.
// - DrawPolyline: solid lines one or more pixels wide, much cheaper than a wide QPen.
// - Device: the paint device for a QPainter (text, lines, shapes). The direct operations above
//   write at once and may be mixed with an open painter.
//
// Every operation clips to the surface; nothing draws outside it. The surface keeps its scratch
// tables between calls, so a frame of the same size allocates nothing.
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QRgb>

#include <vector>

class ColourKeyedIcon;
class QPainter;

class Surface {
public:
    // The smallest back buffer, whatever the view's size.
    static constexpr int MinimumBackBufferSide = 2048;

    Surface() = default;
    // A surface of `size` filled with `fill`.
    explicit Surface(QSize size, QRgb fill = 0xFF000000u);
    // The picture converted to opaque 32-bit pixels (alpha dropped).
    static Surface FromImage(const QImage& image);

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    QRect Rect() const { return image_.rect(); }
    const QImage& Image() const { return image_; }
    QRgb Pixel(int x, int y) const { return image_.pixel(x, y) | 0xFF000000u; }

    // For QPainter. The surface must outlive the painter, and not grow while one is open.
    QImage* Device() { return &image_; }

    // Makes the surface at least MinimumBackBufferSide on each side and large enough for
    // `viewSize`. It only grows; when it grows its contents are undefined.
    void GrowToHold(QSize viewSize);

    void Fill(QRgb colour);
    void Fill(const QRect& rect, QRgb colour);

    // Copies the pixels of `rect` from `source` to the same place here (clipped to both): the
    // map restores a damaged region of its frame this way.
    void CopyFrom(const Surface& source, const QRect& rect);

    // Copies `sourceRect` of `source` onto `destRect` of this surface, nearest pixel; what of
    // `sourceRect` lies outside `source` becomes `background`. An empty rectangle draws nothing.
    void StretchFrom(const Surface& source, const QRectF& sourceRect, const QRect& destRect,
                     QRgb background);

    // Copies the icon with its top-left corner at `topLeft`, keeping what lies under its
    // transparent pixels, clipped to `clip` (and to the surface).
    void Blit(const ColourKeyedIcon& icon, QPoint topLeft, const QRect& clip);
    void Blit(const ColourKeyedIcon& icon, QPoint topLeft) { Blit(icon, topLeft, Rect()); }

    // A solid polyline through `count` points, `width` pixels thick, without smoothing, clipped
    // to `clip` (and to the surface). One point draws a square dot of the width.
    void DrawPolyline(const QPoint* points, int count, QRgb colour, int width, const QRect& clip);

    // Draws the rectangle (0, 0, size) of this surface at `target` through `painter`: the copy
    // of a composed frame to the screen.
    void PresentTo(QPainter& painter, QPoint target, QSize size) const;

private:
    explicit Surface(QImage image) : image_(std::move(image)) {}

    void MapColumns(const QRectF& sourceRect, const QRect& destRect, int sourceWidth);
    void StretchRows(const Surface& source, const QRectF& sourceRect, const QRect& destRect,
                     QRgb background);
    void DrawSegment(QPoint from, QPoint to, QRgb colour, int width, const QRect& bounds);

    QImage image_;
    // Source column of each destination column of the last stretch, and the run of them that
    // lies inside the source.
    std::vector<int> columns_;
    int insideBegin_ = 0;
    int insideEnd_ = 0;
};
