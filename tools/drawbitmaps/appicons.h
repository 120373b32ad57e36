#pragma once
// The desktop icons: the application's and the one of its mission files, each at the usual
// sizes of an icon theme. Large sizes are the 256-pixel drawing scaled down; from 32 pixels
// down a simpler drawing keeps the shape readable.
#include <QImage>
#include <QString>

#include <vector>

struct DesktopIcon {
    QString name; // "cartaval" (the application) or "mission" (its files)
    int size;
    QImage image;
};

// Every icon at 16, 22, 24, 32, 48, 64, 128 and 256 pixels; the install renames them to the
// names the desktop looks them up by.
std::vector<DesktopIcon> DrawDesktopIcons();
