#pragma once
// Where the main window was left: its size, position and maximized state and the width of
// the mission tree, kept between runs in one small file of the application folder
// ("window.ini"). A missing or unreadable file gives no saved state, and the caller keeps its
// defaults. Nothing is kept in the desktop's own settings store.
#include <QString>

class QMainWindow;

class CWindowState {
public:
    explicit CWindowState(QString file) : file_(std::move(file)) {}

    // Puts `window` where it was left (before it is shown); false without a saved state.
    bool RestoreGeometry(QMainWindow& window) const;
    // The saved tree width, or `fallback` when none was saved.
    int TreeWidth(int fallback) const;
    // Writes the window's geometry and state and the tree width; false when it cannot.
    bool Save(const QMainWindow& window, int treeWidth) const;

private:
    QString file_;
};
