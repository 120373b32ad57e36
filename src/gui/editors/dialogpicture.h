#pragma once
// The pictures of the welcome dialog and the about box, shown in a label of the picture's
// size; when a picture cannot be loaded the label keeps a place of the usual size, empty.
class QLabel;
class QWidget;

namespace DialogPicture {
enum : int {
    Welcome = 254,
    Splash = 263,
};
}

QLabel* CreateDialogPicture(int bitmapId, QWidget* parent);
