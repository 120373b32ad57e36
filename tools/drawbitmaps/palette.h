#pragma once
// Colours shared by every picture the generator draws, so that the map symbols, the toolbar
// images and the large pictures read as one family.
#include <QColor>

// The three tones of one side: a fill, a dark casing that keeps the symbol readable on any
// terrain, and a light tint for frames and highlights.
struct SideColours {
    QColor fill;
    QColor dark;
    QColor light;
};

namespace Palette {
inline SideColours Friendly() {
    return {QColor(38, 86, 232), QColor(8, 22, 102), QColor(150, 184, 255)};
}
inline SideColours Enemy() {
    return {QColor(226, 36, 36), QColor(104, 8, 8), QColor(255, 156, 150)};
}
inline SideColours Selected() {
    return {QColor(255, 204, 0), QColor(20, 16, 0), QColor(255, 236, 150)};
}
inline QColor Ink() {
    return QColor(28, 30, 36);
}
// White is the transparent colour of the map symbols: light parts use this instead.
inline QColor OffWhite() {
    return QColor(240, 240, 240);
}
inline QColor Paper() {
    return QColor(250, 250, 246);
}
inline QColor Folder() {
    return QColor(244, 190, 60);
}
inline QColor FolderDark() {
    return QColor(150, 100, 10);
}
inline QColor Steel() {
    return QColor(120, 132, 148);
}
inline QColor Green() {
    return QColor(40, 160, 60);
}
inline QColor GreenDark() {
    return QColor(10, 80, 20);
}
inline QColor Sky() {
    return QColor(90, 170, 240);
}
} // namespace Palette
