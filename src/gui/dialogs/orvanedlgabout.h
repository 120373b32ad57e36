#pragma once
// The about box: the program's picture, its name and its version as the configuration reports
// them (GetVersionInfo "ProductName" and "FileVersion"), and "OK". Changes nothing.
#include <QDialog>

class COrvaneDlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit COrvaneDlgAbout(QWidget* parent = nullptr);
};
