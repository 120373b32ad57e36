// draw-bitmaps: draws every bitmap resource of the editor and writes them as <id>.png into the
// folder given on the command line. The output depends only on this code and the installed
// fonts; run it after changing a drawing and commit the files.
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
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args.size() == 3 || (args.size() == 4 && args[2] != "--sheet")) {
        std::fprintf(stderr, "usage: draw-bitmaps OUTPUT_FOLDER [--sheet SHEET.png]\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "draw-bitmaps: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    const BitmapList all = DrawAll();
    bool ok = true;
    for (const Bitmap& bitmap : all) {
        ok = Save(bitmap.image, folder.filePath(QString::number(bitmap.id) + ".png")) && ok;
    }
    if (args.size() == 4) {
        ok = SaveReviewSheets(all, args[3]) && ok;
    }
    return ok ? 0 : 1;
}
