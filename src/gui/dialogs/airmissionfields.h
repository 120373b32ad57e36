#pragma once
// How the air mission dialog turns the catalog's texts into list entries, selects a mission's
// values among them, and reads the chosen entries back as mission texts.
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QComboBox;

// "TRUE" without regard to case.
bool IsTrueText(std::string_view text);

// The non-empty entries of a list whose entries end with (or are separated by) `separator`.
QStringList ListEntries(const std::string& list, std::string_view separator);
// The same, for a list the user reads in alphabetical order (letter case ignored).
QStringList SortedEntries(const std::string& list);
// The four standard formations and "Single", then the installation's formations ("\n"-ended)
// except those that repeat a standard one.
QStringList FormationEntries(const std::string& formationList);
QString SingleFormation();
// The line that closes the theater's nations.
QString NationSeparator();

// The entry equal to `text` without regard to case, else the first one beginning with it;
// -1 when none does or `text` is empty.
int FindEntry(const QComboBox* list, const QString& text);
// The first entry holding `part` (letter case counts); -1 when none does.
int FindContaining(const QComboBox* list, const QString& part);
// Selects the entry FindEntry finds. A value the list does not offer is added to it and
// selected, so that editing another field does not drop it; an empty one selects nothing.
void SelectOrKeep(QComboBox* list, const QString& text);
// Replaces the entries, none selected.
void Refill(QComboBox* list, const std::vector<std::string>& entries);

// A nation entry "Name (KEY)" gives "KEY": what lies between the first "(" and the last
// character; empty for an empty entry.
std::string NationKey(const QString& entry);
// A paint scheme entry "Directory (Name - Nation)" gives "Directory": what comes before the
// first "(" less the character just before it; empty when there is no "(".
std::string TextureDirectory(const QString& entry);
