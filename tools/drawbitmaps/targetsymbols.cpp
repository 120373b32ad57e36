/*
 * Paints a target symbol in the 24 x 24 box. A frame goes down first, with its shape and tones
 * taken from the side, then an ink glyph chosen by family is drawn over the frame's light fill.
 * PaintTarget is the entry point; the other functions are local to this file.
 */
#include "targetsymbols.h"

#include "mapsymbols.h"
#include "palette.h"
#include "shapes.h"

namespace {
void PaintFrame(QPainter& painter, bool friendly) {
    const SideColours side = friendly ? Palette::Friendly() : Palette::Enemy();
    QPainterPath frame;
    // Friendly targets get a 20 x 14 rectangle and enemy ones a diamond reaching to within 1.2 of
    // each edge. The mitre join keeps the diamond's points sharp.
    if (friendly) {
        frame.addRect(QRectF(2.0, 5.0, 20.0, 14.0));
    } else {
        frame = Polygon({12.0, 1.2, 22.8, 12.0, 12.0, 22.8, 1.2, 12.0});
    }
    painter.save();
    painter.setPen(QPen(side.dark, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(side.light);
    painter.drawPath(frame);
    painter.restore();
}

void PaintGeneralGlyph(QPainter& painter) {
    // A building block: the generic fixed installation.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Ink());
    painter.drawRect(QRectF(8.5, 10.0, 7.0, 5.5));
    painter.drawPath(Polygon({8.0, 10.5, 12.0, 7.0, 16.0, 10.5}));
}

void PaintRadarGlyph(QPainter& painter) {
    // A dish on a stand, facing up and to the right.
    QPainterPath dish;
    dish.moveTo(6.6, 9.4);
    dish.quadTo(8.6, 16.8, 16.4, 14.8);
    // Closing the quadratic curve adds a straight chord back to the start, which gives the dish
    // its flat face.
    dish.closeSubpath();
    painter.setPen(QPen(Palette::Ink(), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Palette::Ink());
    painter.drawPath(dish);
    // The feed arm runs from the dish to the knob drawn at its end; the next two lines are the
    // stand and its base.
    painter.drawLine(QPointF(11.5, 12.0), QPointF(15.6, 8.2));
    painter.drawLine(QPointF(10.8, 15.2), QPointF(10.0, 17.4));
    painter.drawLine(QPointF(8.0, 17.4), QPointF(13.0, 17.4));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(15.8, 8.0), 1.3, 1.3);
}

void PaintSamGlyph(QPainter& painter) {
    // A missile on its launcher rail, pointing up.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Ink());
    painter.drawPath(
        Polygon({12.0, 6.6, 13.3, 9.0, 13.3, 13.4, 15.0, 15.4, 9.0, 15.4, 10.7, 13.4, 10.7, 9.0}));
    painter.drawRect(QRectF(8.2, 16.0, 7.6, 1.5));
}
} // namespace

void PaintTarget(QPainter& painter, bool friendly, TargetFamily family) {
    PaintFrame(painter, friendly);
    switch (family) {
    case TargetFamily::General:
        PaintGeneralGlyph(painter);
        break;
    case TargetFamily::Radar:
        PaintRadarGlyph(painter);
        break;
    case TargetFamily::Sam:
        PaintSamGlyph(painter);
        break;
    }
}
