/*
 * Reads, changes and writes the recent-file list. Load rebuilds it from the file; Add and Remove
 * change it in memory, then rewrite the whole file through Save and return the writer's error
 * text.
 */
#include "app/recentfiles.h"

#include "io/fileio.h"

#include <QFile>

#include <filesystem>

void CRecentFileList::Load() {
    paths_.clear();
    QFile file(file_);
    // A missing or unreadable file leaves the list empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        // Blank and repeated lines are dropped, and so is every line after the fourth kept path.
        if (!line.isEmpty() && !paths_.contains(line) && paths_.size() < kSize)
            paths_ << line;
    }
}

QString CRecentFileList::Add(const QString& path) {
    paths_.removeAll(path);
    paths_.prepend(path);
    while (paths_.size() > kSize)
        paths_.removeLast();
    return Save();
}

QString CRecentFileList::Remove(const QString& path) {
    paths_.removeAll(path);
    return Save();
}

QString CRecentFileList::Save() const {
    std::error_code ec;
    // The folder is created first so that a save into a new folder can succeed; the error code
    // from this step is not checked.
    std::filesystem::create_directories(std::filesystem::path(file_.toStdString()).parent_path(),
                                        ec);
    const QByteArray bytes = (paths_.join(u'\n') + u'\n').toUtf8();
    const std::string error =
        io::WriteFileAtomic(file_.toStdString(),
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    return QString::fromStdString(error);
}
