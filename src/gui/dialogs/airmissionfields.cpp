/*
 * Free helpers that move text between the mission model's strings and the dialog's combo boxes:
 * splitting separated lists into entries, finding and selecting entries, and cutting keys out of
 * display entries. Conversion in both directions goes through FromModel and ToModel.
 */
#include "dialogs/airmissionfields.h"

#include "platform/qtext.h"
#include "text/bytes.h"

#include <QComboBox>

#include <algorithm>

bool IsTrueText(std::string_view text) {
    return text::EqualsNoCase(text, "TRUE");
}

QStringList ListEntries(const std::string& list, std::string_view separator) {
    QStringList entries;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string::npos)
            end = list.size();
        // An empty piece between two separators, or after a trailing one, adds nothing: "A\n\nB\n"
        // gives A and B.
        if (end > start)
            entries << FromModel(std::string_view(list).substr(start, end - start));
        start = end + separator.size();
    }
    return entries;
}

QStringList SortedEntries(const std::string& list) {
    QStringList entries = ListEntries(list, "\n");
    // stable_sort keeps entries that differ only in case in their file order.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QStringList FormationEntries(const std::string& formationList) {
    const QStringList standard = {QStringLiteral("USFighter"), QStringLiteral("USBomber"),
                                  QStringLiteral("SovietFighter"), QStringLiteral("SovietBomber")};
    QStringList entries = standard;
    entries << SingleFormation();
    for (const QString& entry : ListEntries(formationList, "\n")) {
        if (!standard.contains(entry, Qt::CaseInsensitive))
            entries << entry;
    }
    return entries;
}

QString SingleFormation() {
    return QStringLiteral("Single");
}

QString NationSeparator() {
    return QStringLiteral(" ----- ");
}

int FindEntry(const QComboBox* list, const QString& text) {
    if (text.isEmpty())
        return -1;
    // MatchFixedString ignores case unless MatchCaseSensitive is added; the prefix search runs
    // only when no whole entry matches.
    const int exact = list->findText(text, Qt::MatchFixedString);
    return exact >= 0 ? exact : list->findText(text, Qt::MatchStartsWith);
}

int FindContaining(const QComboBox* list, const QString& part) {
    return list->findText(part, Qt::MatchContains | Qt::MatchCaseSensitive);
}

void SelectOrKeep(QComboBox* list, const QString& text) {
    int index = FindEntry(list, text);
    if (index < 0 && !text.isEmpty()) {
        list->addItem(text);
        index = list->count() - 1;
    }
    // Empty text keeps index -1, which clears the selection.
    list->setCurrentIndex(index);
}

void Refill(QComboBox* list, const std::vector<std::string>& entries) {
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(FromModel(entry));
    list->setCurrentIndex(-1);
}

std::string NationKey(const QString& entry) {
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    if (entry.isEmpty() || open < 0)
        return {};
    // Worked example: "France (FR)" has its "(" at 7, so mid(8, 11 - 7 - 2 = 2) gives "FR",
    // dropping the closing character.
    return ToModel(entry.mid(open + 1, entry.size() - open - 2));
}

std::string TextureDirectory(const QString& entry) {
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    // Worked example: "Camo (Red - FR)" has its "(" at 5, and left(4) gives "Camo". An entry
    // starting with "(" also gives an empty string.
    return open > 0 ? ToModel(entry.left(open - 1)) : std::string();
}
