/*
 * Reads and writes the window's state through QSettings in INI format, opening the file anew on
 * every call. Reads check first that the file exists, so reading never creates it.
 */
#include "app/windowstate.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>

namespace {
const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kTreeWidth = QStringLiteral("Window/TreeWidth");
} // namespace

bool CWindowState::RestoreGeometry(QMainWindow& window) const {
    if (!QFileInfo::exists(file_))
        return false;
    const QSettings settings(file_, QSettings::IniFormat);
    const QByteArray geometry = settings.value(kGeometry).toByteArray();
    // An absent key gives an empty array, which short-circuits to false before the window is
    // touched.
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

int CWindowState::TreeWidth(int fallback) const {
    if (!QFileInfo::exists(file_))
        return fallback;
    const QSettings settings(file_, QSettings::IniFormat);
    bool ok = false;
    // A missing or non-numeric value leaves ok false, and the fallback is used.
    const int width = settings.value(kTreeWidth).toInt(&ok);
    // A tree folded away to nothing would look like a missing pane.
    return ok && width > 0 ? width : fallback;
}

bool CWindowState::Save(const QMainWindow& window, int treeWidth) const {
    QSettings settings(file_, QSettings::IniFormat);
    settings.setValue(kGeometry, window.saveGeometry());
    settings.setValue(kTreeWidth, treeWidth);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
