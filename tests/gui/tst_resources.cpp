/*
 * Checks the bitmap resources end to end: each id declared in the ids header must load, at the
 * size the test expects, and as a pixmap of the same size as its image. Map symbols must be
 * white-keyed and tinted by side, strip cells and toolbar icons must be cut and keyed, and white
 * keying must touch only pure white. DeclaredIds reads the header text at run time, and
 * ExpectedSize maps each id to a size built from the header's cell counts and cell sizes.
 * CountHues sorts pixels by rough colour thresholds for the side checks.
 */
#include "ids/bitmapids.h"
#include "widgets/bitmaps.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <map>

namespace {
// Every id declared in the header, read from its source so that an id added without its
// picture is caught.
QList<int> DeclaredIds() {
    // The macro gives the header's path as a string literal, so the file is read from disk at test
    // time rather than compiled in.
    QFile header(QStringLiteral(BITMAP_IDS_HEADER));
    if (!header.open(QIODevice::ReadOnly)) {
        // An unreadable header yields an empty list, which the size check in
        // everyDeclaredIdLoadsWithItsSize turns into a failure instead of a silent pass.
        return {};
    }
    const QString text = QString::fromUtf8(header.readAll());
    QList<int> ids;
    // Matches `Name = digits,` anywhere in the text, e.g. `Foo = 41,` captures 41; an entry with
    // no explicit number or no trailing comma is not collected.
    const QRegularExpression entry(QStringLiteral(R"(\b\w+\s*=\s*(\d+)\s*,)"));
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        ids << it.next().captured(1).toInt();
    }
    return ids;
}

// Inclusive numeric range, so any id whose value falls between these two is treated as a map
// symbol and expected at 24 x 24.
bool IsMapSymbol(int id) {
    return id >= BitmapId::AircraftEnemy && id <= BitmapId::WaypointInitialEnemy;
}

QSize ExpectedSize(int id) {
    using namespace BitmapId;
    // A strip is its cells laid side by side: width is cell count times cell width, height is one
    // cell, so 5 buttons of 24 pixels give 120 x 24.
    const std::map<int, QSize> strips = {
        {MainToolbar, {MainToolbarImage::Count * ToolbarButtonSize, ToolbarButtonSize}},
        {MainToolbarHot, {MainToolbarImage::Count * ToolbarButtonSize, ToolbarButtonSize}},
        {MapToolbar, {MapToolbarImage::Count * ToolbarButtonSize, ToolbarButtonSize}},
        {MapToolbarHot, {MapToolbarImage::Count * ToolbarButtonSize, ToolbarButtonSize}},
        {FolderIcons, {FolderIcon::Count * FolderIconWidth, FolderIconHeight}},
        {PropertyGlyphs, {PropertyGlyph::Count * PropertyGlyphCell, PropertyGlyphCell}},
        // The dialogs are laid out around their pictures.
        {AirMissionPicture, {268, 678}},
        {GroundMissionPicture, {585, 256}},
        {NavalMissionPicture, {585, 256}},
    };
    // Map symbols are decided before the table lookup, so they need no entry in it.
    if (IsMapSymbol(id)) {
        return {24, 24}; // the map's icon cache reads 24 x 24
    }
    const auto found = strips.find(id);
    // An unknown id gives an invalid QSize, which the caller reports as having no known size.
    return found == strips.end() ? QSize() : found->second;
}

// Travels through the test data as an int column and is cast back in the test.
enum class Side { Friendly, Enemy, Selected, Neutral };

// Pixels clearly blue, clearly red and clearly yellow in `image`.
struct Hues {
    int blue = 0;
    int red = 0;
    int yellow = 0;
};

// Each bool adds 0 or 1 per pixel. Blue and red exclude each other, but yellow can overlap red:
// (255, 160, 50) counts as both.
Hues CountHues(const QImage& image) {
    Hues hues;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            hues.blue += c.blue() > c.red() + 60 && c.blue() > c.green() + 40;
            hues.red += c.red() > c.blue() + 60 && c.red() > c.green() + 60;
            hues.yellow += c.red() > 180 && c.green() > 150 && c.blue() < 80;
        }
    }
    return hues;
}
} // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void everyDeclaredIdLoadsWithItsSize() {
        const QList<int> ids = DeclaredIds();
        // Guards against a misread header that would let the loop pass over too few ids.
        QVERIFY2(ids.size() >= 30, "bitmap ids header not read");
        for (int id : ids) {
            const QImage image = LoadBitmapImage(id);
            QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("no picture for %1").arg(id)));
            QCOMPARE(LoadBitmap(id).size(), image.size());
            // These two pictures have no fixed size, only a minimum, and are skipped by the table.
            if (id == BitmapId::Splash || id == BitmapId::Welcome) {
                QVERIFY(image.width() >= 320 && image.height() >= 120);
                continue;
            }
            const QSize expected = ExpectedSize(id);
            // A newly declared id with no entry in ExpectedSize fails here.
            QVERIFY2(expected.isValid(),
                     qPrintable(QStringLiteral("no size known for %1").arg(id)));
            QCOMPARE(image.size(), expected);
        }
    }

    void unknownIdGivesNothing() {
        // Out-of-range ids on both sides must give null results, not a crash or a stray picture.
        QVERIFY(LoadBitmapImage(9999).isNull());
        QVERIFY(LoadBitmap(-1).isNull());
    }

    void mapSymbolsAreColourKeyedAndColouredBySide_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("side");
        using namespace BitmapId;
        const std::pair<int, Side> table[] = {
            {AircraftFriendly, Side::Friendly},
            {AircraftEnemy, Side::Enemy},
            {AircraftSelected, Side::Selected},
            {GroundFriendly, Side::Friendly},
            {GroundEnemy, Side::Enemy},
            {GroundSelected, Side::Selected},
            {ShipFriendly, Side::Friendly},
            {ShipEnemy, Side::Enemy},
            {ShipSelected, Side::Selected},
            {Waypoint, Side::Neutral},
            {WaypointInitialFriendly, Side::Friendly},
            {WaypointInitialEnemy, Side::Enemy},
            {WaypointObjectiveFriendly, Side::Friendly},
            {WaypointObjectiveEnemy, Side::Enemy},
            {WaypointMarshalFriendly, Side::Friendly},
            {WaypointMarshalEnemy, Side::Enemy},
            {TargetFriendly, Side::Friendly},
            {TargetEnemy, Side::Enemy},
            {TargetRadarFriendly, Side::Friendly},
            {TargetRadarEnemy, Side::Enemy},
            {TargetSamFriendly, Side::Friendly},
            {TargetSamEnemy, Side::Enemy},
        };
        for (const auto& [id, side] : table) {
            QTest::addRow("%d", id) << id << static_cast<int>(side);
        }
    }

    void mapSymbolsAreColourKeyedAndColouredBySide() {
        QFETCH(int, id);
        QFETCH(int, side);
        // Converting to RGB32 makes pixel() return 0xffRRGGBB whatever the source format; the mask
        // below compares only the RGB bytes.
        const QImage image = LoadBitmapImage(id).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        // White is the transparent colour: the corners are white, the symbol is not.
        for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)}) {
            QCOMPARE(image.pixel(corner) & 0xFFFFFFu, 0xFFFFFFu);
        }
        QVERIFY(image.pixel(12, 12) != qRgb(255, 255, 255));
        const Hues hues = CountHues(image);
        switch (static_cast<Side>(side)) {
        case Side::Friendly:
            // On failure the message shows the stray red count. Enemy below mirrors this with
            // blue.
            QVERIFY2(hues.blue >= 20 && hues.red == 0, qPrintable(QString::number(hues.red)));
            break;
        case Side::Enemy:
            QVERIFY2(hues.red >= 20 && hues.blue == 0, qPrintable(QString::number(hues.blue)));
            break;
        case Side::Selected:
            // Selected symbols must carry no side colour at all, only at least 40 yellow pixels.
            QVERIFY(hues.yellow >= 40 && hues.blue == 0 && hues.red == 0);
            break;
        case Side::Neutral:
            QVERIFY(hues.blue == 0 && hues.red == 0 && hues.yellow == 0);
            break;
        }
    }

    void stripCellsAreCutAndKeyed() {
        const QPixmap folder =
            LoadBitmapCell(BitmapId::FolderIcons, FolderIcon::Home, FolderIconWidth);
        QCOMPARE(folder.size(), QSize(FolderIconWidth, FolderIconHeight));
        const QImage cell = folder.toImage();
        // Bottom-left must be fully transparent and the centre fully opaque, proving the cell was
        // keyed after cutting.
        QCOMPARE(qAlpha(cell.pixel(0, FolderIconHeight - 1)), 0);
        QCOMPARE(qAlpha(cell.pixel(FolderIconWidth / 2, FolderIconHeight / 2)), 255);
        // Index Count is one past the last cell; together with a negative index, a zero width and
        // an unknown id, each must give a null pixmap.
        QVERIFY(LoadBitmapCell(BitmapId::FolderIcons, FolderIcon::Count, FolderIconWidth).isNull());
        QVERIFY(LoadBitmapCell(BitmapId::FolderIcons, -1, FolderIconWidth).isNull());
        QVERIFY(LoadBitmapCell(BitmapId::FolderIcons, 0, 0).isNull());
        QVERIFY(LoadBitmapCell(9999, 0, 16).isNull());
    }

    void toolbarIconsShowTheHotImageUnderTheMouse() {
        using namespace BitmapId;
        // The casts to int give both tuples the same element types, so one initializer list can
        // hold them.
        for (const auto& [normal, hot, count] :
             {std::tuple{MainToolbar, MainToolbarHot, int(MainToolbarImage::Count)},
              {MapToolbar, MapToolbarHot, int(MapToolbarImage::Count)}}) {
            for (int i = 0; i < count; ++i) {
                const QIcon icon = ToolbarIcon(normal, hot, i);
                QVERIFY(!icon.isNull());
                // Normal is the resting look and Active is the hovered look, so the two must
                // differ for the hot image to show.
                const QImage rest = icon.pixmap(24, QIcon::Normal).toImage();
                const QImage active = icon.pixmap(24, QIcon::Active).toImage();
                QCOMPARE(rest.size(), QSize(24, 24));
                QVERIFY2(rest != active,
                         qPrintable(QStringLiteral("button %1 of %2").arg(i).arg(normal)));
                // Each button has a picture of its own, not an empty cell.
                int opaque = 0;
                for (int y = 0; y < 24; ++y) {
                    for (int x = 0; x < 24; ++x) {
                        opaque += qAlpha(rest.pixel(x, y)) > 128;
                    }
                }
                // At least 100 of the 576 pixels must be more than half opaque, so an empty or
                // misaligned cell fails.
                QVERIFY(opaque >= 100);
            }
        }
        QVERIFY(ToolbarIcon(MainToolbar, MainToolbarHot, MainToolbarImage::Count).isNull());
    }

    void keyingLeavesNearWhiteOpaque() {
        // One pixel pure white and one a single step off it.
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 255, 255));
        image.setPixel(1, 0, qRgb(254, 255, 255));
        const QImage keyed = WhiteToTransparent(image);
        QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
        // Keying matches exact white only: the near-white pixel keeps its colour and full opacity.
        QCOMPARE(keyed.pixel(1, 0), qRgba(254, 255, 255, 255));
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
