/*
 * Lists the interface languages: the built-in name first, then .qm file names from the search
 * folders. Maps a stored name to its list position and to the text a list shows.
 */
#include "app/languagefiles.h"

#include "app/installedlayout.h"

#include <QCoreApplication>
#include <QDir>

QString CLanguageFiles::BuiltIn() {
    return QStringLiteral(u"Français");
}

QStringList CLanguageFiles::Folders(const std::filesystem::path& appFolder) {
    // The path goes through UTF-8 so that non-ASCII folder names survive the conversion to
    // QString.
    const std::u8string folder = appFolder.u8string();
    const QString app = QString::fromUtf8(reinterpret_cast<const char*>(folder.data()),
                                          static_cast<qsizetype>(folder.size()));
    QStringList folders;
    // An empty application folder adds no entry, so the list then starts with the executable's
    // folder.
    if (!app.isEmpty())
        folders << QDir(app).filePath(QStringLiteral("Langues"));
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Langues"));
    folders << QDir(CInstalledLayout::DataFolder()).filePath(QStringLiteral("Langues"));
    return folders;
}

QStringList CLanguageFiles::Choices(const QStringList& folders) {
    QStringList choices{BuiltIn()};
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList files =
            dir.entryList({QStringLiteral("*.qm")}, QDir::Files | QDir::Readable | QDir::Hidden,
                          QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files) {
            // An earlier folder wins: "English.qm" in the application folder hides "english.qm"
            // found later.
            if (!choices.contains(file, Qt::CaseInsensitive))
                choices << file;
        }
    }
    return choices;
}

int CLanguageFiles::IndexOf(const QStringList& choices, const QString& current) {
    // An exact match is tried before the case-blind pass, so it wins over an earlier entry
    // differing only in case.
    const int index = choices.indexOf(current);
    if (index >= 0)
        return index;
    for (int i = 0; i < choices.size(); ++i) {
        if (choices[i].compare(current, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString CLanguageFiles::DisplayName(const QString& name) {
    const QString suffix = QStringLiteral(".qm");
    // The size check keeps a name that is just ".qm" whole instead of chopping it to nothing.
    if (name.size() > suffix.size() && name.endsWith(suffix, Qt::CaseInsensitive))
        return name.chopped(suffix.size());
    return name;
}
