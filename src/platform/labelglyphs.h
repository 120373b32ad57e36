#pragma once
// Text in one font and one colour drawn onto a Surface from glyphs rendered once: the map writes
// thousands of short labels a frame (distances, times, airbase names), which QPainter would lay
// out anew each time.
//
// Each UTF-16 unit is one glyph placed at the integer advance of the font, without kerning or
// shaping: right for the single-byte texts the map writes, not for scripts that need shaping.
// A glyph is rendered the first time it is drawn or measured and kept for the life of the object.
#include "platform/colourkeyedicon.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringView>

#include <memory>
#include <unordered_map>

class Surface;

class LabelGlyphs {
public:
    LabelGlyphs(const QFont& font, QColor colour);

    // Draws `text` with the left end of its baseline at `origin` (as QPainter::drawText with a
    // point places it), clipped to `clip`.
    void Draw(Surface& surface, QPoint origin, QStringView text, const QRect& clip);
    // The width `text` takes when drawn.
    int Width(QStringView text);
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }

private:
    struct Glyph {
        ColourKeyedIcon picture;
        QPoint offset; // of the picture's top-left corner from the pen position on the baseline
        int advance;
    };

    const Glyph& GlyphOf(char16_t unit);
    Glyph Render(char16_t unit) const;

    QFont font_;
    QColor colour_;
    int ascent_;
    int descent_;
    std::unique_ptr<Glyph> latin_[256]; // the common ones, found without hashing
    std::unordered_map<char16_t, Glyph> others_;
};
