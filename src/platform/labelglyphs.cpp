#include "platform/labelglyphs.h"

#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Room around a glyph's advance box for parts that reach beyond it.
constexpr int Margin = 3;

} // namespace

LabelGlyphs::LabelGlyphs(const QFont& font, QColor colour)
    : font_(font), colour_(colour), ascent_(QFontMetrics(font).ascent()),
      descent_(QFontMetrics(font).descent()) {}

void LabelGlyphs::Draw(Surface& surface, QPoint origin, QStringView text, const QRect& clip) {
    QPoint pen = origin;
    for (const QChar character : text) {
        const Glyph& glyph = GlyphOf(character.unicode());
        surface.Blit(glyph.picture, pen + glyph.offset, clip);
        pen.rx() += glyph.advance;
    }
}

int LabelGlyphs::Width(QStringView text) {
    int width = 0;
    for (const QChar character : text) {
        width += GlyphOf(character.unicode()).advance;
    }
    return width;
}

const LabelGlyphs::Glyph& LabelGlyphs::GlyphOf(char16_t unit) {
    if (unit < 256) {
        std::unique_ptr<Glyph>& slot = latin_[unit];
        if (!slot) {
            slot = std::make_unique<Glyph>(Render(unit));
        }
        return *slot;
    }
    const auto found = others_.find(unit);
    if (found != others_.end()) {
        return found->second;
    }
    return others_.emplace(unit, Render(unit)).first->second;
}

// Drawn by QPainter once, white on black at the same integer pen position it would use on the
// surface; the grey level is the coverage, which becomes the alpha of the label's colour. On a
// black ground the stamp is then exactly what QPainter draws there.
LabelGlyphs::Glyph LabelGlyphs::Render(char16_t unit) const {
    const QString text(QChar(static_cast<char16_t>(unit)));
    const int advance = QFontMetrics(font_).horizontalAdvance(text);
    QImage coverage(advance + 2 * Margin, ascent_ + descent_ + 2 * Margin, QImage::Format_RGB32);
    coverage.fill(Qt::black);
    {
        QPainter painter(&coverage);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(Margin, Margin + ascent_), text);
    }
    QImage picture(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb colour = colour_.rgb();
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < coverage.width(); ++x) {
            const int alpha = qGreen(from[x]);
            to[x] = qRgba(qRed(colour) * alpha / 255, qGreen(colour) * alpha / 255,
                          qBlue(colour) * alpha / 255, alpha);
        }
    }
    return {ColourKeyedIcon::FromAlpha(picture), QPoint(-Margin, -Margin - ascent_), advance};
}
