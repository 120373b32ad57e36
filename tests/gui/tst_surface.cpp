// The map's drawing back end: stretching the map picture into the back buffer at a zoom and
// scroll, the background beyond the map, colour-keyed icons, the icon cache and the pens.
#include "platform/colourkeyedicon.h"
#include "platform/iconcache.h"
#include "platform/labelglyphs.h"
#include "platform/mappens.h"
#include "platform/mappicture.h"
#include "platform/surface.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QRgb Background = 0xFF203040u;
constexpr QRgb Green = 0xFF00C000u;
constexpr QRgb Red = 0xFFFF0000u;
constexpr QRgb White = 0xFFFFFFFFu;

// A map whose every pixel has its own colour, from its coordinates.
QRgb MapColour(int x, int y) {
    return qRgb(10 + x * 20, 10 + y * 30, 77);
}

QImage CoordinateMap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, MapColour(x, y));
        }
    }
    return image;
}

// A map in four flat quadrants, so that a smooth reduction keeps their colours inside them.
QImage QuadrantMap(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    const QRgb colours[4] = {0xFFC00000u, 0xFF00C000u, 0xFF0000C0u, 0xFFC0C000u};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, colours[(y >= side / 2) * 2 + (x >= side / 2)]);
        }
    }
    return image;
}

// A 24 x 24 symbol on white: a red square from (8, 8) to (15, 15).
QImage RedSquareOnWhite() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(White);
    for (int y = 8; y < 16; ++y) {
        for (int x = 8; x < 16; ++x) {
            image.setPixel(x, y, Red);
        }
    }
    return image;
}

QString Hex(QRgb colour) {
    return QString::number(colour, 16);
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void mapPixelsStartWhereTheOverlaysPutThem_data();
    void mapPixelsStartWhereTheOverlaysPutThem();
    void beyondTheMapIsBackground_data();
    void beyondTheMapIsBackground();
    void reducedMapKeepsItsColoursAndExtent();
    void stretchClipsToTheDestinationSurface();
    void iconWhiteIsTransparent();
    void iconIsClipped();
    void resizedIconHasNoWhiteFringe();
    void iconCacheLoadsOncePerIdAndSize();
    void painterDrawsWithTheMapPens();
    void polylineWidthLiesAcrossTheLine();
    void polylineFromFarOutsideIsClipped();
    void labelGlyphsDrawWhatQPainterDraws();
    void backBufferGrowsToTheView();
    void mapPictureLoadsAFileAndReportsFailures();
};

// Map pixel (mx, my) must begin at view (mx × scale − scrollX, my × scale − scrollY), where the
// overlays' transform puts it, and fill the whole block up to the next one. With a block that
// starts inside a view pixel, that pixel shows the map pixel under its centre.
void SurfaceTest::mapPixelsStartWhereTheOverlaysPutThem_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("1:1 at the origin") << 1.0 << QPoint(0, 0);
    QTest::newRow("1:1 scrolled") << 1.0 << QPoint(3, 2);
    QTest::newRow("x2 scrolled by an odd amount") << 2.0 << QPoint(5, 3);
    QTest::newRow("x16 scrolled within a pixel") << 16.0 << QPoint(21, 37);
    QTest::newRow("x128 scrolled within a pixel") << 128.0 << QPoint(300, 130);
    QTest::newRow("x4.5 (a large zoom step from 0.5)") << 4.5 << QPoint(9, 0);
}

void SurfaceTest::mapPixelsStartWhereTheOverlaysPutThem() {
    QFETCH(double, scale);
    QFETCH(QPoint, scroll);
    MapPicture map;
    map.SetPicture(CoordinateMap(12, 8));
    Surface buffer(QSize(400, 300));
    const QSize view(390, 290);
    map.Compose(buffer, scroll, scale, view, Background);

    // The view pixels whose centres lie in block `m` of a side `scale` long, less a first pixel
    // whose centre falls exactly on the block's edge.
    const auto block = [scale](int m, int scrolled) {
        const double start = m * scale - 0.5;
        const int first = static_cast<int>(std::ceil(start)) + (start == std::ceil(start));
        const int last = static_cast<int>(std::ceil((m + 1) * scale - 0.5)) - 1;
        return std::pair(first - scrolled, last - scrolled);
    };
    int checked = 0;
    for (int my = 0; my < map.Height(); ++my) {
        for (int mx = 0; mx < map.Width(); ++mx) {
            const auto [left, right] = block(mx, scroll.x());
            const auto [top, bottom] = block(my, scroll.y());
            for (const QPoint corner : {QPoint(left, top), QPoint(right, bottom)}) {
                if (!QRect(QPoint(0, 0), view).contains(corner)) {
                    continue;
                }
                QVERIFY2(buffer.Pixel(corner.x(), corner.y()) == MapColour(mx, my),
                         qPrintable(QStringLiteral("map (%1, %2) at view (%3, %4): %5")
                                        .arg(mx)
                                        .arg(my)
                                        .arg(corner.x())
                                        .arg(corner.y())
                                        .arg(Hex(buffer.Pixel(corner.x(), corner.y())))));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 0);
}

// A view scrolled or zoomed past the map shows what of the map it covers, background elsewhere.
void SurfaceTest::beyondTheMapIsBackground_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("inside");  // a view pixel on map pixel (0, 0)
    QTest::addColumn<QPoint>("outside"); // a view pixel beyond the map
    // The map is 12 x 8 pixels, the view 100 x 80.
    QTest::newRow("1:1, view larger than the map")
        << 1.0 << QPoint(0, 0) << QPoint(0, 0) << QPoint(12, 3);
    QTest::newRow("1:1, below the map") << 1.0 << QPoint(0, 0) << QPoint(0, 0) << QPoint(3, 8);
    QTest::newRow("scrolled before the map")
        << 4.0 << QPoint(-10, -6) << QPoint(10, 6) << QPoint(9, 5);
    QTest::newRow("x4 past the right edge") << 4.0 << QPoint(0, 0) << QPoint(3, 3) << QPoint(48, 3);
    QTest::newRow("x16, scrolled one pixel before the map")
        << 16.0 << QPoint(-1, -1) << QPoint(1, 1) << QPoint(0, 0);
}

void SurfaceTest::beyondTheMapIsBackground() {
    QFETCH(double, scale);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    MapPicture map;
    map.SetPicture(CoordinateMap(12, 8));
    Surface buffer(QSize(128, 128), Green);
    map.Compose(buffer, scroll, scale, QSize(100, 80), Background);
    QCOMPARE(Hex(buffer.Pixel(inside.x(), inside.y())), Hex(MapColour(0, 0)));
    QCOMPARE(Hex(buffer.Pixel(outside.x(), outside.y())), Hex(Background));
    // Beyond the view the back buffer keeps what it had.
    QCOMPARE(Hex(buffer.Pixel(100, 0)), Hex(Green));
    QCOMPARE(Hex(buffer.Pixel(0, 80)), Hex(Green));
}

void SurfaceTest::reducedMapKeepsItsColoursAndExtent() {
    MapPicture map;
    const QImage quadrants = QuadrantMap(64);
    map.SetPicture(quadrants);
    Surface buffer(QSize(100, 100));
    for (const double scale : {0.5, 0.75, 0.5}) {
        map.Compose(buffer, QPoint(0, 0), scale, QSize(100, 100), Background);
        const int extent = static_cast<int>(64 * scale);
        const int quarter = extent / 4;
        QCOMPARE(Hex(buffer.Pixel(quarter, quarter)), Hex(quadrants.pixel(0, 0)));
        QCOMPARE(Hex(buffer.Pixel(extent - quarter, quarter)), Hex(quadrants.pixel(63, 0)));
        QCOMPARE(Hex(buffer.Pixel(quarter, extent - quarter)), Hex(quadrants.pixel(0, 63)));
        QVERIFY(buffer.Pixel(extent - 1, extent - 1) != Background);
        QCOMPARE(Hex(buffer.Pixel(extent, 0)), Hex(Background));
        QCOMPARE(Hex(buffer.Pixel(0, extent)), Hex(Background));
    }
    // Scrolled by half the reduced map, its lower right quadrant is at the view's corner.
    map.Compose(buffer, QPoint(16, 16), 0.5, QSize(100, 100), Background);
    QCOMPARE(Hex(buffer.Pixel(8, 8)), Hex(quadrants.pixel(63, 63)));
}

// A destination rectangle partly off the surface draws its part on it, with the same mapping;
// a source rectangle partly off the source gives background there.
void SurfaceTest::stretchClipsToTheDestinationSurface() {
    const Surface source = Surface::FromImage(CoordinateMap(4, 4));
    Surface target(QSize(20, 20), Green);
    target.StretchFrom(source, QRectF(-1, 0, 4, 4), QRect(-8, -8, 16, 16), Background);
    // Destination x from -8: [-8, -4) background (source column -1), then 4 pixels per column.
    QCOMPARE(Hex(target.Pixel(0, 0)), Hex(MapColour(1, 2)));
    QCOMPARE(Hex(target.Pixel(3, 0)), Hex(MapColour(1, 2)));
    QCOMPARE(Hex(target.Pixel(4, 4)), Hex(MapColour(2, 3)));
    QCOMPARE(Hex(target.Pixel(8, 8)), Hex(Green)); // beyond the destination rectangle
    Surface other(QSize(20, 20), Green);
    other.StretchFrom(source, QRectF(-1, 0, 4, 4), QRect(0, 0, 16, 16), Background);
    QCOMPARE(Hex(other.Pixel(3, 3)), Hex(Background));
    QCOMPARE(Hex(other.Pixel(4, 3)), Hex(MapColour(0, 0)));
    // Empty rectangles draw nothing.
    other.StretchFrom(source, QRectF(0, 0, 0, 4), QRect(0, 0, 16, 16), Background);
    other.StretchFrom(source, QRectF(0, 0, 4, 4), QRect(0, 0, 0, 16), Background);
    QCOMPARE(Hex(other.Pixel(4, 3)), Hex(MapColour(0, 0)));
}

void SurfaceTest::iconWhiteIsTransparent() {
    const ColourKeyedIcon icon = ColourKeyedIcon::Prepare(RedSquareOnWhite(), QSize(24, 24));
    QCOMPARE(icon.Size(), QSize(24, 24));
    Surface surface(QSize(64, 64), Green);
    surface.Blit(icon, QPoint(10, 20));
    QCOMPARE(Hex(surface.Pixel(10 + 8, 20 + 8)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(10 + 15, 20 + 15)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(10, 20)), Hex(Green));          // white corner
    QCOMPARE(Hex(surface.Pixel(10 + 16, 20 + 8)), Hex(Green)); // just right of the square
    QCOMPARE(Hex(surface.Pixel(10 + 7, 20 + 15)), Hex(Green)); // just left of it
    // Near-white is a colour, not the key.
    QImage almostWhite = RedSquareOnWhite();
    almostWhite.setPixel(0, 0, 0xFFFEFFFFu);
    surface.Blit(ColourKeyedIcon::Prepare(almostWhite, QSize(24, 24)), QPoint(30, 30));
    QCOMPARE(Hex(surface.Pixel(30, 30)), Hex(0xFFFEFFFFu));
    QCOMPARE(Hex(surface.Pixel(31, 30)), Hex(Green));
}

// Icons half off the surface or the clip rectangle draw only their inside part.
void SurfaceTest::iconIsClipped() {
    const ColourKeyedIcon icon = ColourKeyedIcon::Prepare(RedSquareOnWhite(), QSize(24, 24));
    Surface surface(QSize(32, 32), Green);
    surface.Blit(icon, QPoint(-12, -12));  // square over (-4, -4) .. (3, 3)
    surface.Blit(icon, QPoint(20, 20));    // square over (28, 28) .. (35, 35)
    surface.Blit(icon, QPoint(-100, 500)); // wholly outside
    QCOMPARE(Hex(surface.Pixel(0, 0)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(3, 3)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(4, 4)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(31, 31)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(27, 27)), Hex(Green));

    Surface clipped(QSize(32, 32), Green);
    clipped.Blit(icon, QPoint(0, 0), QRect(0, 0, 12, 32));
    QCOMPARE(Hex(clipped.Pixel(11, 10)), Hex(Red));
    QCOMPARE(Hex(clipped.Pixel(12, 10)), Hex(Green));
}

void SurfaceTest::resizedIconHasNoWhiteFringe() {
    const ColourKeyedIcon icon = ColourKeyedIcon::Prepare(RedSquareOnWhite(), QSize(12, 12));
    QCOMPARE(icon.Size(), QSize(12, 12));
    Surface surface(QSize(16, 16), Green);
    surface.Blit(icon, QPoint(0, 0));
    QCOMPARE(Hex(surface.Pixel(0, 0)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(5, 5)), Hex(Red));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Only red and green mix at the edges: no pixel gains blue, as a white edge would.
            QVERIFY2(
                qBlue(surface.Pixel(x, y)) == 0,
                qPrintable(
                    QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(Hex(surface.Pixel(x, y)))));
        }
    }
}

void SurfaceTest::iconCacheLoadsOncePerIdAndSize() {
    QList<int> asked;
    IconCache cache([&asked](int id) {
        asked << id;
        return id == 141 ? RedSquareOnWhite() : QImage();
    });
    const ColourKeyedIcon& full = cache.Get(141, 24);
    const ColourKeyedIcon& half = cache.Get(141, 12);
    QCOMPARE(full.Size(), QSize(24, 24));
    QCOMPARE(half.Size(), QSize(12, 12));
    QCOMPARE(&cache.Get(141, 24), &full);
    QVERIFY(cache.Get(999, 24).IsNull());
    QVERIFY(cache.Get(999, 24).IsNull());
    for (int i = 0; i < 50; ++i) {
        cache.Get(500 + i, 24); // rehashes the table; earlier references must hold
    }
    QCOMPARE(full.Size(), QSize(24, 24));
    QCOMPARE(&cache.Get(141, 24), &full);
    QCOMPARE(asked.count(141), 2);
    QCOMPARE(asked.count(999), 1);
}

// Lines through a painter and icons blitted directly mix on the same surface in call order.
void SurfaceTest::painterDrawsWithTheMapPens() {
    QCOMPARE(FromColorRef(0x3F3FFF), QColor(0xFF, 0x3F, 0x3F));
    QCOMPARE(FromColorRef(0xFF7F7F), QColor(0x7F, 0x7F, 0xFF));
    const MapPens pens;
    QCOMPARE(pens.friendlyRoutePen.color(), QColor(0x3F, 0x3F, 0xFF));
    QCOMPARE(pens.friendlyRoutePen.width(), 2);
    QCOMPARE(pens.enemyAreaPen.color(), QColor(0xFF, 0x7F, 0x7F));
    QCOMPARE(pens.enemyAreaPen.width(), 1);
    QVERIFY(QFontMetrics(pens.labelFont).height() <= MapPens::LabelFontHeight + 1);

    Surface surface(QSize(64, 64), Green);
    const ColourKeyedIcon icon = ColourKeyedIcon::Prepare(RedSquareOnWhite(), QSize(24, 24));
    {
        QPainter painter(surface.Device());
        painter.setPen(pens.enemyRoutePen);
        painter.drawLine(QPoint(0, 40), QPoint(63, 40));
        surface.Blit(icon, QPoint(0, 24)); // its square covers rows 32..39
        painter.setPen(pens.friendlyRoutePen);
        painter.drawLine(QPoint(0, 35), QPoint(63, 35)); // over the square
    }
    QCOMPARE(Hex(surface.Pixel(50, 40)), Hex(qRgb(0xFF, 0x3F, 0x3F)));
    QCOMPARE(Hex(surface.Pixel(10, 35)), Hex(qRgb(0x3F, 0x3F, 0xFF)));
    QCOMPARE(Hex(surface.Pixel(10, 33)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(50, 20)), Hex(Green));
}

void SurfaceTest::polylineWidthLiesAcrossTheLine() {
    Surface surface(QSize(64, 64), Green);
    const QPoint route[] = {{5, 10}, {40, 10}, {40, 50}, {10, 30}};
    surface.DrawPolyline(route, 4, Red, 2, surface.Rect());
    // Horizontal leg: its row and the one below; vertical leg: its column and the one right.
    QCOMPARE(Hex(surface.Pixel(20, 10)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(20, 11)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(20, 9)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(20, 12)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(40, 30)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(41, 30)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(39, 30)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(4, 10)), Hex(Green)); // before the first point
    // The diagonal leg passes through both its ends and its middle.
    QCOMPARE(Hex(surface.Pixel(10, 30)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(25, 40)), Hex(Red));
    // One point is a dot of the width; width 1 is one pixel across.
    const QPoint dot(50, 55);
    surface.DrawPolyline(&dot, 1, Red, 2, surface.Rect());
    QCOMPARE(Hex(surface.Pixel(51, 56)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(52, 55)), Hex(Green));
    const QPoint thin[] = {{2, 60}, {30, 60}};
    surface.DrawPolyline(thin, 2, Red, 1, surface.Rect());
    QCOMPARE(Hex(surface.Pixel(15, 60)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(15, 61)), Hex(Green));
}

// A leg between points far outside the view (a route at the largest zoom) draws the part that
// crosses the view where it lies, and nothing outside the clip rectangle.
void SurfaceTest::polylineFromFarOutsideIsClipped() {
    Surface surface(QSize(64, 64), Green);
    const QRect clip(8, 8, 40, 40);
    const QPoint across[] = {{-200000, 20}, {300000, 20}};
    surface.DrawPolyline(across, 2, Red, 2, clip);
    const QPoint diagonal[] = {{-100000, -100000}, {100000, 100000}};
    surface.DrawPolyline(diagonal, 2, Red, 1, clip);
    QCOMPARE(Hex(surface.Pixel(8, 20)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(47, 21)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(7, 20)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(48, 20)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(30, 30)), Hex(Red));
    QCOMPARE(Hex(surface.Pixel(30, 31)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(5, 5)), Hex(Green));
    QCOMPARE(Hex(surface.Pixel(50, 50)), Hex(Green));
}

// The box of the pixels that differ from `ground`.
static QRect Inked(const Surface& surface, QRgb ground) {
    QRect box;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            if (surface.Pixel(x, y) != ground) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// A label stamped from cached glyphs lands where QPainter would write it: one character
// pixel for pixel, a whole label within a pixel of its box; and it keeps to the clip rectangle.
void SurfaceTest::labelGlyphsDrawWhatQPainterDraws() {
    const MapPens pens;
    LabelGlyphs glyphs(pens.labelFont, pens.labelColour);
    const QPoint origin(7, 20);
    for (const QString& text : {QStringLiteral("8"), QStringLiteral("12.345 km"),
                                QStringLiteral("1h02"), QStringLiteral("Bâle-Mulhouse")}) {
        Surface stamped(QSize(120, 32), 0xFF000000u);
        Surface painted(QSize(120, 32), 0xFF000000u);
        QVERIFY(glyphs.Width(text) > 0); // renders the glyphs, so the stamp comes from the cache
        glyphs.Draw(stamped, origin, text, stamped.Rect());
        {
            QPainter painter(painted.Device());
            painter.setFont(pens.labelFont);
            painter.setPen(pens.labelColour);
            painter.drawText(origin, text);
        }
        const QRect expected = Inked(painted, 0xFF000000u);
        const QRect actual = Inked(stamped, 0xFF000000u);
        QVERIFY2(!actual.isEmpty(), qPrintable(text));
        if (text.size() == 1) {
            QCOMPARE(actual, expected);
            for (int y = expected.top(); y <= expected.bottom(); ++y) {
                for (int x = expected.left(); x <= expected.right(); ++x) {
                    QCOMPARE(Hex(stamped.Pixel(x, y)), Hex(painted.Pixel(x, y)));
                }
            }
        }
        QVERIFY2(std::abs(actual.left() - expected.left()) <= 1 &&
                     std::abs(actual.right() - expected.right()) <= 1 &&
                     std::abs(actual.top() - expected.top()) <= 1 &&
                     std::abs(actual.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 against %6,%7 %8x%9")
                                .arg(text)
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }
    QCOMPARE(glyphs.Width(u"12"), 2 * QFontMetrics(pens.labelFont).horizontalAdvance(u'1'));
    Surface clipped(QSize(120, 32), 0xFF000000u);
    glyphs.Draw(clipped, origin, u"888888", QRect(0, 0, 20, 32));
    QVERIFY(Inked(clipped, 0xFF000000u).right() <= 19);
    QVERIFY(Inked(clipped, 0xFF000000u).right() >= 15);
}

void SurfaceTest::backBufferGrowsToTheView() {
    Surface buffer;
    buffer.GrowToHold(QSize(800, 600));
    QCOMPARE(buffer.Size(), QSize(2048, 2048));
    buffer.GrowToHold(QSize(3840, 2160)); // a 4K screen draws whole
    QCOMPARE(buffer.Size(), QSize(3840, 2160));
    buffer.GrowToHold(QSize(1000, 2400));
    QCOMPARE(buffer.Size(), QSize(3840, 2400));
    const QImage::Format format = buffer.Image().format();
    buffer.GrowToHold(QSize(640, 480));
    QCOMPARE(buffer.Size(), QSize(3840, 2400));
    QCOMPARE(format, QImage::Format_RGB32);
}

void SurfaceTest::mapPictureLoadsAFileAndReportsFailures() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bmp = folder.filePath(QStringLiteral("Theater_Map3.bmp"));
    QVERIFY(CoordinateMap(12, 8).convertToFormat(QImage::Format_RGB888).save(bmp, "BMP"));
    const QString garbage = folder.filePath(QStringLiteral("Theater_Map2.bmp"));
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("BM this is no bitmap");
    file.close();

    MapPicture map;
    QVERIFY(map.Load(bmp));
    QCOMPARE(map.Picture().Size(), QSize(12, 8));
    QCOMPARE(Hex(map.Picture().Pixel(11, 7)), Hex(MapColour(11, 7)));
    QVERIFY(!map.Load(garbage));
    QVERIFY(!map.LoadError().isEmpty());
    QVERIFY(!map.Load(folder.filePath(QStringLiteral("missing.bmp"))));
    QCOMPARE(map.Width(), 12); // a failed load keeps the picture it had

    MapPicture empty;
    QVERIFY(!empty.Load(garbage));
    QVERIFY(empty.IsNull());
    // No picture: the whole view is background.
    Surface buffer(QSize(40, 40), Green);
    empty.Compose(buffer, QPoint(0, 0), 2.0, QSize(30, 30), Background);
    QCOMPARE(Hex(buffer.Pixel(0, 0)), Hex(Background));
    QCOMPARE(Hex(buffer.Pixel(29, 29)), Hex(Background));
}

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
