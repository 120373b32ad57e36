// draw-bitmaps: draws every bitmap resource of the editor and writes them as <id>.png into the
// folder given on the command line; with --icons, the desktop icons as <name>-<size>.png into
// another. The output depends only on this code and the installed fonts; run it after changing
// a drawing and commit the files.
#include "appicons.h"
#include "bitmap.h"
#include "contactsheet.h"
#include "mapsymbols.h"
#include "pictures.h"
#include "smallstrips.h"
#include "terrain.h"
#include "toolbars.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

namespace {
BitmapList DrawAll() {
    BitmapList all = DrawMapSymbols();
    for (BitmapList more : {DrawToolbars(), DrawSmallStrips(), DrawPictures()}) {
        for (Bitmap& bitmap : more) {
            all.push_back(std::move(bitmap));
        }
    }
    return all;
}

bool Save(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setQuality(0); // for PNG: the smallest file
    if (!writer.write(image)) {
        std::fprintf(stderr, "draw-bitmaps: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}
// The review sheets: SHEET.png and beside it SHEET-zoom.png, SHEET-strips.png, SHEET-map.png.
bool SaveReviewSheets(const BitmapList& all, const QString& sheetPath) {
    const auto beside = [&sheetPath](const char* suffix) {
        QString path = sheetPath;
        const int dot = path.lastIndexOf('.');
        return path.insert(dot < 0 ? path.size() : dot, QLatin1String(suffix));
    };
    const QImage ground = RenderTerrain(QSize(360, 270), {5u, 90.0, 0.45, QPointF()});
    bool ok = Save(ContactSheet(all), sheetPath);
    ok = Save(ZoomSheet(all, 8), beside("-zoom")) && ok;
    ok = Save(StripSheet(all, 4), beside("-strips")) && ok;
    return Save(MapPreview(all, ground, 3), beside("-map")) && ok;
}

bool SaveDesktopIcons(const QDir& folder) {
    bool ok = true;
    for (const DesktopIcon& icon : DrawDesktopIcons()) {
        const QString file = icon.name + '-' + QString::number(icon.size) + ".png";
        ok = Save(icon.image, folder.filePath(file)) && ok;
    }
    return ok;
}

bool MakeFolder(const QDir& folder) {
    if (folder.exists() || QDir().mkpath(folder.path()))
        return true;
    std::fprintf(stderr, "draw-bitmaps: cannot create %s\n", qPrintable(folder.path()));
    return false;
}

// The options after the output folder, in pairs; false when one is unknown or lacks its value.
bool ParseOptions(const QStringList& args, QString& sheet, QString& icons) {
    for (int i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return false;
        if (args[i] == "--sheet")
            sheet = args[i + 1];
        else if (args[i] == "--icons")
            icons = args[i + 1];
        else
            return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QString sheet;
    QString icons;
    if (args.size() < 2 || !ParseOptions(args, sheet, icons)) {
        std::fprintf(stderr, "usage: draw-bitmaps OUTPUT_FOLDER [--sheet SHEET.png] "
                             "[--icons ICON_FOLDER]\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!MakeFolder(folder) || (!icons.isEmpty() && !MakeFolder(QDir(icons))))
        return 1;
    const BitmapList all = DrawAll();
    bool ok = true;
    for (const Bitmap& bitmap : all) {
        ok = Save(bitmap.image, folder.filePath(QString::number(bitmap.id) + ".png")) && ok;
    }
    if (!sheet.isEmpty()) {
        ok = SaveReviewSheets(all, sheet) && ok;
    }
    if (!icons.isEmpty()) {
        ok = SaveDesktopIcons(QDir(icons)) && ok;
    }
    return ok ? 0 : 1;
}
