#pragma once
// The interface languages the user can choose: the built-in French texts, named "Français",
// then the translation files (Qt .qm files) found in the "Langues" folders. A language is
// stored in the options by this name: "Français" or the file name ("English.qm").
// Shared by the language dialog and the first-start dialog.
#include <QString>
#include <QStringList>

#include <filesystem>

class CLanguageFiles {
public:
    // The name of the built-in language; never translated, the options file stores it.
    static QString BuiltIn();

    // Where translation files are looked for: "Langues" in the application folder, then
    // "Langues" beside the executable, then in the installed tree's data folder
    // (CInstalledLayout).
    static QStringList Folders(const std::filesystem::path& appFolder);

    // "Français", then the names of the .qm files (files only, suffix case ignored) of each
    // folder in turn, sorted by name within a folder; a name already listed (case ignored) is
    // not repeated. Missing or unreadable folders add nothing.
    static QStringList Choices(const QStringList& folders);

    // The name a list shows for the choice `name`: the file name without its ".qm" suffix
    // ("English" for "English.qm"); the built-in language as it stands.
    static QString DisplayName(const QString& name);

    // The position in `choices` of `current` (case ignored); 0, the built-in language, when
    // it is not listed (an empty or unknown language).
    static int IndexOf(const QStringList& choices, const QString& current);
};
