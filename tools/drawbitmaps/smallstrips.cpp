/*
 * Draws the folder browser's node icons and the property list's glyphs as two image strips. Each
 * map pairs a cell index with a plain function pointer. Strip makes a canvas as wide as all its
 * cells, then moves the painter to each cell in turn, clips to it and runs that cell's painter.
 * The cell painters draw outlines on half-pixel coordinates, so 1-pixel lines cover whole pixels.
 */
#include "smallstrips.h"

#include "widgets/bitmaps.h"
#include "canvas.h"
#include "ids/bitmapids.h"
#include "palette.h"
#include "shapes.h"

#include <QLinearGradient>
#include <map>

namespace {
using CellPainter = void (*)(QPainter&);

QPen Outline() {
    // Square caps and mitre joins keep rectangle corners sharp.
    return QPen(Palette::Ink(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b) {
    // The gradient runs from a at top to b at bottom and is the same along each row.
    QLinearGradient g(0.0, top, 0.0, bottom);
    g.setColorAt(0.0, a);
    g.setColorAt(1.0, b);
    return g;
}

// A drive box: the body shared by the drive icons, with a light on its front.
void PaintDriveBody(QPainter& p, const QColor& light) {
    p.setPen(Outline());
    p.setBrush(Vertical(7, 14, QColor(226, 230, 236), QColor(150, 158, 170)));
    p.drawRoundedRect(QRectF(1.5, 7.5, 14.0, 6.0), 1.0, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(11.0, 10.0, 2.0, 2.0));
}

void PaintRemovable(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(QRectF(2.5, 1.5, 12.0, 13.0));
    p.setBrush(Palette::OffWhite());
    p.drawRect(QRectF(4.5, 1.5, 8.0, 5.0));
    p.setBrush(QColor(190, 196, 206));
    p.drawRect(QRectF(5.5, 9.5, 6.0, 5.0));
}

void PaintFixed(QPainter& p) {
    PaintDriveBody(p, Palette::Green());
}

void PaintRemote(QPainter& p) {
    PaintDriveBody(p, Palette::Green());
    p.setPen(QPen(Palette::Ink(), 1.0));
    // A cable drops from the body to a base line, and a globe is drawn above the body.
    p.drawLine(QPointF(8.5, 14.0), QPointF(8.5, 15.5));
    p.drawLine(QPointF(3.0, 15.5), QPointF(14.0, 15.5));
    p.setPen(Outline());
    p.setBrush(Palette::Sky());
    p.drawEllipse(QPointF(8.5, 4.0), 3.4, 3.4);
}

void PaintCdRom(QPainter& p) {
    // The gradient's centre sits up and to the left of the disc's centre (8.5, 8), which puts the
    // lightest part there.
    QRadialGradient disc(QPointF(6.5, 6.0), 8.0);
    disc.setColorAt(0.0, QColor(250, 236, 250));
    disc.setColorAt(0.5, QColor(190, 220, 250));
    disc.setColorAt(1.0, QColor(200, 200, 170));
    p.setPen(Outline());
    p.setBrush(disc);
    p.drawEllipse(QPointF(8.5, 8.0), 6.8, 6.8);
    p.setBrush(Palette::OffWhite());
    p.drawEllipse(QPointF(8.5, 8.0), 2.0, 2.0);
}

void PaintRamDisk(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(QColor(30, 120, 70));
    p.drawRect(QRectF(1.5, 5.5, 14.0, 6.0));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Ink());
    for (double x : {3.0, 6.5, 10.0}) {
        p.drawRect(QRectF(x, 7.0, 2.6, 3.0));
    }
    p.setBrush(QColor(214, 170, 40));
    // Seven gold pins run along the bottom edge, at x = 2.5 to 14.5 in steps of 2.
    for (double x = 2.5; x < 15.0; x += 2.0) {
        p.drawRect(QRectF(x, 12.0, 1.0, 2.0));
    }
}

void PaintFolderBack(QPainter& p) {
    p.setPen(Outline());
    // lighter(150) makes the back panel half again as bright as FolderDark, so it reads as the
    // inside behind the front panel.
    p.setBrush(Palette::FolderDark().lighter(150));
    p.drawPath(Polygon({1.5, 3.5, 6.0, 3.5, 7.5, 5.0, 14.5, 5.0, 14.5, 13.5, 1.5, 13.5}));
}

void PaintFolderClosed(QPainter& p) {
    PaintFolderBack(p);
    p.setBrush(Vertical(6, 14, QColor(255, 226, 130), Palette::Folder()));
    p.drawRect(QRectF(1.5, 6.5, 13.0, 7.0));
}

void PaintFolderOpen(QPainter& p) {
    PaintFolderBack(p);
    p.setBrush(Vertical(7, 14, QColor(255, 226, 130), Palette::Folder()));
    // The open front is a slanted panel reaching x = 16.5, past the closed front's right edge at
    // 14.5.
    p.drawPath(Polygon({4.0, 7.5, 16.5, 7.5, 14.0, 13.5, 1.5, 13.5}));
}

void PaintMonitor(QPainter& p, QPointF at) {
    p.setPen(Outline());
    p.setBrush(QColor(200, 206, 216));
    p.drawRect(QRectF(at.x() + 0.5, at.y() + 0.5, 8.0, 6.0));
    p.setBrush(Palette::Sky());
    p.drawRect(QRectF(at.x() + 2.0, at.y() + 2.0, 5.0, 3.0));
    p.drawLine(QPointF(at.x() + 4.5, at.y() + 6.5), QPointF(at.x() + 4.5, at.y() + 8.0));
}

void PaintNetwork(QPainter& p) {
    p.setPen(QPen(Palette::Ink(), 1.0));
    p.drawLine(QPointF(4.5, 13.5), QPointF(12.5, 13.5));
    PaintMonitor(p, QPointF(0.0, 5.0));
    PaintMonitor(p, QPointF(8.0, 1.0));
    // This last link uses the Outline pen that PaintMonitor left set, not the pen set at the top.
    p.drawLine(QPointF(12.5, 9.0), QPointF(12.5, 13.5));
}

void PaintRoot(QPainter& p) {
    PaintMonitor(p, QPointF(3.5, 1.0));
    p.setPen(Outline());
    p.setBrush(QColor(200, 206, 216));
    p.drawRect(QRectF(2.5, 11.5, 12.0, 3.0));
}

void PaintHome(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(Palette::Enemy().fill);
    p.drawPath(Polygon({1.0, 8.0, 8.5, 1.5, 16.0, 8.0}));
    p.setBrush(QColor(246, 232, 200));
    p.drawRect(QRectF(3.5, 7.5, 10.0, 7.0));
    p.setBrush(QColor(150, 100, 40));
    p.drawRect(QRectF(7.5, 10.5, 3.0, 4.0));
}

void PaintFoldBox(QPainter& p, bool folded) {
    p.setPen(QPen(QColor(110, 110, 110), 1.0));
    p.setBrush(Palette::OffWhite());
    p.drawRect(QRectF(3.5, 3.5, 9.0, 9.0));
    p.setPen(QPen(Palette::Ink(), 1.0));
    p.drawLine(QPointF(5.5, 8.0), QPointF(10.5, 8.0));
    // Folded adds the vertical stroke to make a plus; unfolded shows only the minus.
    if (folded) {
        p.drawLine(QPointF(8.0, 5.5), QPointF(8.0, 10.5));
    }
}

void PaintCheckBox(QPainter& p, bool checked) {
    p.setPen(QPen(QColor(90, 96, 106), 1.0));
    p.setBrush(Palette::OffWhite());
    p.drawRect(QRectF(1.5, 1.5, 13.0, 13.0));
    if (checked) {
        p.setPen(QPen(Palette::Green(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{4.2, 8.2}, {7.0, 11.0}, {12.0, 4.8}};
        p.drawPolyline(tick, 3);
    }
}

QImage Strip(int cellWidth, int cellHeight, const std::map<int, CellPainter>& cells) {
    // Ten folder cells make the folder strip ten cells wide, and four glyphs make the glyph strip
    // four wide.
    QImage strip = NewCanvas(cellWidth * static_cast<int>(cells.size()), cellHeight);
    QPainter painter;
    BeginPainter(painter, strip);
    for (const auto& [index, paint] : cells) {
        painter.save();
        // Each cell's x offset is its index times the cell width, so the keys must run from 0 to
        // one less than the cell count, or a cell would fall outside the strip. The clip cuts off
        // anything a painter draws past its own cell.
        painter.translate(cellWidth * index, 0);
        painter.setClipRect(QRect(0, 0, cellWidth, cellHeight));
        paint(painter);
        painter.restore();
    }
    painter.end();
    return ToWhiteKey(strip);
}
} // namespace

BitmapList DrawSmallStrips() {
    using namespace FolderIcon;
    using namespace PropertyGlyph;
    const std::map<int, CellPainter> folders = {
        {Removable, PaintRemovable},
        {Fixed, PaintFixed},
        {Remote, PaintRemote},
        {CdRom, PaintCdRom},
        {RamDisk, PaintRamDisk},
        {FolderClosed, PaintFolderClosed},
        {FolderOpen, PaintFolderOpen},
        {Network, PaintNetwork},
        {Root, PaintRoot},
        {Home, PaintHome},
    };
    const std::map<int, CellPainter> glyphs = {
        {Folded, [](QPainter& p) { PaintFoldBox(p, true); }},
        {Unfolded, [](QPainter& p) { PaintFoldBox(p, false); }},
        {CheckedYes, [](QPainter& p) { PaintCheckBox(p, true); }},
        {CheckedNo, [](QPainter& p) { PaintCheckBox(p, false); }},
    };
    return {{BitmapId::FolderIcons, Strip(FolderIconWidth, FolderIconHeight, folders)},
            {BitmapId::PropertyGlyphs, Strip(PropertyGlyphCell, PropertyGlyphCell, glyphs)}};
}
