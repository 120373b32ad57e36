// draw-bitmaps: draws every bitmap resource of the editor and writes them as <id>.png into the
// folder given on the command line. The output depends only on this code and the installed
// fonts; run it after changing a drawing and commit the files.
#include "bitmap.h"
#include "contactsheet.h"
#include "mapsymbols.h"
#include "pictures.h"
#include "smallstrips.h"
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
        ok = Save(ContactSheet(all), args[3]) && ok;
        QString zoomPath = args[3];
        zoomPath.insert(zoomPath.lastIndexOf('.'), "-zoom");
        ok = Save(ZoomSheet(all, 8), zoomPath) && ok;
        QString stripPath = args[3];
        stripPath.insert(stripPath.lastIndexOf('.'), "-strips");
        ok = Save(StripSheet(all, 4), stripPath) && ok;
    }
    return ok ? 0 : 1;
}
