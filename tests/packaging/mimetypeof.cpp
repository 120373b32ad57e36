// mime-type-of FILE...: prints "FILE<TAB>type" for each file, the type Qt's MIME database
// (the shared-mime-info data of XDG_DATA_DIRS) gives it from its name and content.
#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    const QStringList files = QCoreApplication::arguments().mid(1);
    for (const QString& file : files) {
        std::printf("%s\t%s\n", qPrintable(file),
                    qPrintable(database.mimeTypeForFile(file).name()));
    }
    return files.isEmpty() ? 2 : 0;
}
