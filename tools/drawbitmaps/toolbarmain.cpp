/*
 * Paints the main toolbar's icons in the 24 x 24 button box, along with the pieces the map toolbar
 * also uses: OutlinePen for the dark outlines and PaintBadge for the corner add or remove disc.
 * Each icon sets its own pen and brush before drawing. Later shapes cover earlier ones, so the
 * drawing order inside each function decides what shows. Coordinates ending in .5 centre the
 * 1-pixel outlines on pixel rows and columns.
 */
#include "palette.h"
#include "shapes.h"
#include "toolbaricons.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <cmath>
#include <tuple>

QPen OutlinePen(double width) {
    return QPen(Palette::Ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PaintBadge(QPainter& painter, bool add) {
    // The badge sits in the lower right corner: a 5.5 radius around (18, 18) reaches from 12.5 to
    // 23.5, just inside the box.
    const QPointF centre(18.0, 18.0);
    painter.setPen(QPen(Palette::OffWhite(), 1.0));
    painter.setBrush(add ? Palette::Green() : Palette::Enemy().fill);
    painter.drawEllipse(centre, 5.5, 5.5);
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::FlatCap));
    // A green plus for adding. Otherwise, an X on the enemy fill; its arms of 2.2 on each axis are
    // about as long as the plus's 3.
    if (add) {
        painter.drawLine(QPointF(15.0, 18.0), QPointF(21.0, 18.0));
        painter.drawLine(QPointF(18.0, 15.0), QPointF(18.0, 21.0));
    } else {
        painter.drawLine(QPointF(15.8, 15.8), QPointF(20.2, 20.2));
        painter.drawLine(QPointF(20.2, 15.8), QPointF(15.8, 20.2));
    }
}

namespace {
QLinearGradient VerticalGradient(double top, double bottom, const QColor& light,
                                 const QColor& dark) {
    QLinearGradient gradient(0.0, top, 0.0, bottom);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

void PaintPage(QPainter& painter, const QRectF& r) {
    // Cuts 5 pixels off the top right corner. The second polygon is the folded flap in that
    // corner.
    const double fold = 5.0;
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(r.top(), r.bottom(), Qt::white, QColor(222, 226, 232)));
    painter.drawPath(Polygon({r.left(), r.top(), r.right() - fold, r.top(), r.right(),
                              r.top() + fold, r.right(), r.bottom(), r.left(), r.bottom()}));
    painter.setBrush(QColor(200, 206, 216));
    painter.drawPath(Polygon(
        {r.right() - fold, r.top(), r.right() - fold, r.top() + fold, r.right(), r.top() + fold}));
}

void PaintStar(QPainter& painter, QPointF centre, double radius) {
    QPolygonF star;
    // Eight points, 45 degrees apart, starting straight up. Even points sit on the full radius and
    // odd ones at 0.38 of it, giving a four-pointed star.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4.0 - M_PI / 2.0;
        const double r = i % 2 == 0 ? radius : radius * 0.38;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    painter.setPen(QPen(QColor(170, 110, 0), 1.0));
    painter.setBrush(QColor(255, 214, 40));
    painter.drawPolygon(star);
}

// A disc with a white glyph drawn by `glyph`, for the information and about buttons.
template <typename Glyph>
void PaintDisc(QPainter& painter, const QColor& light, const QColor& dark, Glyph glyph) {
    painter.setPen(OutlinePen());
    // The gradient runs from 2 to 22, the disc's top and bottom edges.
    painter.setBrush(VerticalGradient(2.0, 22.0, light, dark));
    painter.drawEllipse(QPointF(12.0, 12.0), 10.0, 10.0);
    // The glyph callback starts with no pen and a white brush, so simple glyphs only need to add
    // shapes. PaintAboutIcon sets its own pen for its stroke.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    glyph();
}
} // namespace

void PaintNewIcon(QPainter& painter) {
    PaintPage(painter, QRectF(4.5, 2.5, 14.0, 19.0));
    painter.setPen(QPen(QColor(150, 160, 176), 1.0));
    for (double y : {10.5, 13.5, 16.5}) {
        painter.drawLine(QPointF(7.5, y), QPointF(15.5, y));
    }
    // The star overlaps the page's top right corner, so it is drawn last.
    PaintStar(painter, QPointF(18.0, 6.0), 5.5);
}

void PaintOpenIcon(QPainter& painter) {
    painter.setPen(OutlinePen());
    painter.setBrush(Palette::FolderDark().lighter(150));
    // The folder's back, drawn first. The page and then the slanted front flap cover it in turn,
    // and the flap hides the page's lower part.
    painter.drawPath(Polygon({1.5, 5.5, 8.0, 5.5, 10.0, 7.5, 18.5, 7.5, 18.5, 20.5, 1.5, 20.5}));
    PaintPage(painter, QRectF(5.5, 3.5, 11.0, 12.0));
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(10.0, 20.0, QColor(255, 224, 120), Palette::Folder()));
    painter.drawPath(Polygon({5.0, 10.5, 22.5, 10.5, 18.5, 20.5, 1.5, 20.5}));
}

void PaintSaveIcon(QPainter& painter) {
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(2.0, 22.0, QColor(90, 130, 220), QColor(30, 60, 150)));
    // The body of the diskette, with a cut corner.
    painter.drawPath(Polygon({2.5, 2.5, 19.0, 2.5, 21.5, 5.0, 21.5, 21.5, 2.5, 21.5}));
    painter.setBrush(Palette::Paper());
    // The label at the top. Then the shutter below, with its dark slot.
    painter.drawRect(QRectF(5.5, 2.5, 13.0, 8.0));
    painter.setBrush(QColor(200, 206, 216));
    painter.drawRect(QRectF(7.5, 14.5, 9.0, 7.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 60, 150));
    painter.drawRect(QRectF(13.0, 16.0, 2.0, 4.0));
    painter.setPen(QPen(QColor(150, 160, 176), 1.0));
    painter.drawLine(QPointF(7.5, 5.5), QPointF(16.5, 5.5));
    painter.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 7.5));
}

// A thick arrow bending back to the left over its tail; Redo is its mirror image.
void PaintUndoIcon(QPainter& painter) {
    QPainterPath arc;
    arc.moveTo(8.0, 9.0);
    arc.cubicTo(15.0, 9.0, 20.5, 11.0, 20.5, 16.0);
    arc.cubicTo(20.5, 19.0, 18.0, 21.0, 15.0, 21.0);
    // The stroker turns the curve into a 4-pixel-wide filled outline. Flat caps leave its start at
    // x 8 square, so it overlaps the head's base at x 9 by a pixel and the two shapes fuse.
    const QPainterPath body = QPainterPathStroker(QPen(Qt::black, 4.0, Qt::SolidLine,
                                                       Qt::FlatCap, Qt::RoundJoin))
                                  .createStroke(arc);
    const QPainterPath head = Polygon({9.0, 2.5, 9.0, 15.5, 2.0, 9.0});
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(2.0, 22.0, QColor(120, 200, 120), Palette::Green()));
    // The union, simplified, gives one outline around the arrow, without a seam where body and
    // head meet.
    painter.drawPath(body.united(head).simplified());
}

void PaintRedoIcon(QPainter& painter) {
    painter.save();
    // Maps x to 24 - x inside the button. save and restore keep the mirroring from reaching the
    // next icon.
    painter.translate(24.0, 0.0);
    painter.scale(-1.0, 1.0);
    PaintUndoIcon(painter);
    painter.restore();
}

void PaintForumIcon(QPainter& painter) {
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(2.0, 14.0, QColor(160, 230, 150), Palette::Green()));
    QPainterPath back;
    back.addRoundedRect(QRectF(1.5, 2.5, 14.0, 10.0), 3.0, 3.0);
    // Adding the tail to the rounded box gives the bubble a single outline. The front bubble below
    // does the same with its tail on the right.
    back = back.united(Polygon({4.0, 12.0, 4.0, 16.0, 8.0, 12.0}));
    painter.drawPath(back);
    painter.setBrush(VerticalGradient(8.0, 20.0, QColor(140, 180, 255), Palette::Friendly().fill));
    QPainterPath front;
    front.addRoundedRect(QRectF(7.5, 8.5, 15.0, 10.0), 3.0, 3.0);
    front = front.united(Polygon({18.0, 18.0, 20.0, 22.0, 15.0, 18.0}));
    painter.drawPath(front);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Three dots on the front bubble.
    for (double x : {11.0, 15.0, 19.0}) {
        painter.drawEllipse(QPointF(x, 13.5), 1.3, 1.3);
    }
}

void PaintInfoIcon(QPainter& painter) {
    PaintDisc(painter, QColor(110, 160, 255), Palette::Friendly().fill, [&] {
        // The dot and the stem of an "i".
        painter.drawEllipse(QPointF(12.0, 6.8), 1.8, 1.8);
        painter.drawRoundedRect(QRectF(10.4, 9.8, 3.2, 8.6), 1.0, 1.0);
    });
}

void PaintWeatherIcon(QPainter& painter) {
    painter.setPen(QPen(QColor(230, 150, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, 45 degrees apart, from radius 5.6 to 8 around the sun's centre (9, 9).
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4.0;
        painter.drawLine(QPointF(9.0 + 5.6 * std::cos(a), 9.0 + 5.6 * std::sin(a)),
                         QPointF(9.0 + 8.0 * std::cos(a), 9.0 + 8.0 * std::sin(a)));
    }
    painter.setPen(QPen(QColor(200, 120, 0), 1.0));
    painter.setBrush(QColor(255, 206, 40));
    painter.drawEllipse(QPointF(9.0, 9.0), 4.5, 4.5);
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(7.0, 15.5, 15.5, 6.0), 3.0, 3.0);
    for (const auto& [x, y, r] :
         {std::tuple{11.0, 16.5, 4.0}, {15.5, 13.5, 5.2}, {19.5, 17.0, 3.5}}) {
        QPainterPath puff;
        puff.addEllipse(QPointF(x, y), r, r);
        // The cloud is one path made of a rounded base and three puffs. It is drawn after the sun,
        // so it covers the sun's lower right.
        cloud = cloud.united(puff);
    }
    painter.setPen(OutlinePen());
    painter.setBrush(VerticalGradient(8.0, 21.0, Qt::white, QColor(196, 206, 222)));
    painter.drawPath(cloud);
}

void PaintMapIcon(QPainter& painter) {
    const QColor panels[] = {QColor(170, 214, 130), QColor(214, 232, 170), QColor(150, 200, 120)};
    const double xs[] = {1.5, 8.5, 15.5, 22.5};
    for (int i = 0; i < 3; ++i) {
        // The top shift alternates between 0 and 2. Neighbouring panels then share their slanted
        // edges: panel 0 rises from 6.5 to 4.5, and panel 1 falls from 4.5 to 6.5, like a folded
        // map.
        const double topShift = i % 2 == 0 ? 0.0 : 2.0;
        painter.setPen(OutlinePen());
        painter.setBrush(panels[i]);
        painter.drawPath(Polygon({xs[i], 4.5 + (2.0 - topShift), xs[i + 1], 4.5 + topShift,
                                  xs[i + 1], 19.5 + topShift, xs[i], 19.5 + (2.0 - topShift)}));
    }
    painter.setPen(QPen(Palette::Enemy().fill, 1.6, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath route;
    route.moveTo(4.5, 17.0);
    route.cubicTo(8.0, 8.0, 14.0, 18.0, 19.0, 9.0);
    painter.drawPath(route);
    painter.setPen(QPen(Palette::Enemy().dark, 1.0));
    painter.setBrush(Palette::Enemy().fill);
    // The dot marks the end of the route at (19, 9).
    painter.drawEllipse(QPointF(19.0, 9.0), 2.2, 2.2);
}

void PaintObjectivesIcon(QPainter& painter) {
    const QColor rings[] = {Palette::Enemy().fill, Qt::white, Palette::Enemy().fill, Qt::white};
    const double radii[] = {10.0, 7.5, 5.0, 2.5};
    // The discs go from largest to smallest, each covering the middle of the one before. Only the
    // outer disc is outlined.
    for (int i = 0; i < 4; ++i) {
        painter.setPen(i == 0 ? OutlinePen() : QPen(Qt::NoPen));
        painter.setBrush(rings[i]);
        painter.drawEllipse(QPointF(12.0, 12.0), radii[i], radii[i]);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::Enemy().fill);
    // The bull's-eye on the smallest white disc.
    painter.drawEllipse(QPointF(12.0, 12.0), 1.2, 1.2);
}

void PaintAboutIcon(QPainter& painter) {
    PaintDisc(painter, QColor(120, 210, 140), Palette::GreenDark().lighter(140), [&] {
        QPainterPath hook;
        hook.moveTo(8.6, 9.0);
        // The curve of a question mark, stroked. The dot follows below it.
        hook.cubicTo(8.6, 4.4, 15.6, 4.4, 15.4, 9.0);
        hook.cubicTo(15.2, 12.0, 12.0, 11.6, 12.0, 14.6);
        painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(hook);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(12.0, 18.2), 1.6, 1.6);
    });
}
