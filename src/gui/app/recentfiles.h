#pragma once
// The recent-file list of the File menu: at most four paths, newest first, kept in
// "recent.txt" (UTF-8, one path per line) in the application folder.
#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    explicit CRecentFileList(QString file) : file_(std::move(file)) {}

    void Load();
    // Moves `path` to the front; saves the list. Returns an error text when it cannot be saved.
    QString Add(const QString& path);
    QString Remove(const QString& path);
    const QStringList& Paths() const { return paths_; }

private:
    QString Save() const;

    QString file_;
    QStringList paths_;
};
