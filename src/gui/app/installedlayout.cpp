/*
 * Turns the build's configured relative paths into absolute folders under the running executable's
 * folder, and returns the configured application id.
 */
#include "app/installedlayout.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString BesideExecutable(const char* relative) {
    // cleanPath folds any ".." segments the relative path holds into a plain absolute path.
    return QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(relative)));
}

} // namespace

QString CInstalledLayout::DataFolder() {
    return BesideExecutable(CARTAVAL_BIN_TO_DATADIR);
}

QString CInstalledLayout::LibraryFolder() {
    return BesideExecutable(CARTAVAL_BIN_TO_LIBDIR);
}

QString CInstalledLayout::DesktopEntryId() {
    return QStringLiteral(CARTAVAL_APP_ID);
}
