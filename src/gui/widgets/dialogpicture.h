#pragma once
// A picture of the resources (BitmapId) shown at its own size in a label, for the welcome
// dialog and the about box. A picture that cannot be loaded leaves an empty place of the
// usual size, so the dialog keeps its layout.
class QLabel;
class QWidget;

QLabel* CreateDialogPicture(int bitmapId, QWidget* parent);
