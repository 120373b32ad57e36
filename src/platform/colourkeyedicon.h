#pragma once
// An icon ready to be copied onto a Surface many times per frame: the colour key (pure white,
// 0xFFFFFF, is transparent) is turned into alpha once, when the icon is prepared, and the
// pixels that show are listed as runs, so that a copy moves opaque runs whole and blends only
// the soft edges a resize leaves.
//
// Preparing keys the picture first and resizes afterwards, so no white fringe survives a resize.
// Null when prepared from a null picture or for an empty size.
#include <QImage>
#include <QSize>

#include <vector>

class ColourKeyedIcon {
public:
    // A horizontal run of shown pixels in one row of the icon.
    struct Run {
        int row;
        int x;
        int length;
        bool opaque; // every pixel fully opaque, else blended pixel by pixel
    };

    ColourKeyedIcon() = default;
    // `picture` with white transparent, resized to `size` (smoothly when the size changes).
    static ColourKeyedIcon Prepare(const QImage& picture, QSize size);
    // A picture whose alpha channel already says what shows (white is not keyed).
    static ColourKeyedIcon FromAlpha(const QImage& picture);

    bool IsNull() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QSize Size() const { return image_.size(); }
    // Premultiplied ARGB; transparent pixels are 0.
    const QImage& Image() const { return image_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    void FindRuns();

    QImage image_;
    std::vector<Run> runs_;
};
