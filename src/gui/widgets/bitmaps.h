#pragma once
// The editor's bitmap resources, compiled in from resources/bitmaps as ":/bitmaps/<id>.png"
// (ids in ids/bitmapids.h), and the layout of the strips among them. Map symbols and the dialog
// strips are drawn on white, their transparent colour; toolbar strips carry an alpha channel.
#include <QIcon>
#include <QImage>
#include <QPixmap>

inline constexpr int ToolbarButtonSize = 24;
inline constexpr int FolderIconWidth = 17;
inline constexpr int FolderIconHeight = 16;
inline constexpr int PropertyGlyphCell = 16; // the fold glyphs are 10 x 10, centred

// Cells of BitmapId::MainToolbar and MainToolbarHot, in button order.
namespace MainToolbarImage {
enum : int { New, Open, Save, Undo, Redo, Forum, Info, Weather, Map, Objectives, About, Count };
}

// Cells of BitmapId::MapToolbar and MapToolbarHot, in button order.
namespace MapToolbarImage {
enum : int {
    ZoomMax,
    ZoomIn,
    ZoomOne,
    ZoomOut,
    ZoomMin,
    NewAir,
    NewGround,
    NewNaval,
    DeleteMission,
    AddWaypoints,
    Units,
    Distances,
    Durations,
    AirbaseNames,
    Count
};
}

// Cells of BitmapId::FolderIcons: one per drive type (an unknown type shows Fixed), the folder
// states, the network node, and the root and home folders that stand for drives on Linux.
namespace FolderIcon {
enum : int {
    Removable,
    Fixed,
    Remote,
    CdRom,
    RamDisk,
    FolderClosed,
    FolderOpen,
    Network,
    Root,
    Home,
    Count
};
}

// Cells of BitmapId::PropertyGlyphs.
namespace PropertyGlyph {
enum : int { Folded, Unfolded, CheckedYes, CheckedNo, Count };
}

// The picture stored under `id`, white included; a null image when there is none.
QImage LoadBitmapImage(int id);
QPixmap LoadBitmap(int id);

// A copy in which pure white (0xFFFFFF) is fully transparent, as the colour-keyed pictures are
// meant to be drawn.
QImage WhiteToTransparent(const QImage& image);

// Cell `index` of the strip `id` made of cells `cellWidth` pixels wide, ready to draw (white made
// transparent on the colour-keyed strips); null when the strip or the cell does not exist.
QPixmap LoadBitmapCell(int id, int index, int cellWidth);

// A toolbar button's icon: cell `index` of `normalId`, with the same cell of `hotId` shown under
// the mouse.
QIcon ToolbarIcon(int normalId, int hotId, int index);
