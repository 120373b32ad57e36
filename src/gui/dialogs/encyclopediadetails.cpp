/*
 * Turns catalog and theater records into the plain text lines the encyclopedia displays. Each line
 * is a translated label, " : " and a value. Lists such as roles, loadouts, texture sets and
 * nations become blocks that open with a blank line and a title, then give one indented line per
 * entry. Labels are marked with QT_TRANSLATE_NOOP under "COrvaneEncyclopedie" and translated at
 * run time through Tr, so the marks and the lookup must name the same context.
 */
#include "dialogs/encyclopediadetails.h"

#include "catalog/aircraftdetails.h"
#include "catalog/groundobjectinfo.h"
#include "catalog/nationinfo.h"
#include "catalog/squadroninfo.h"
#include "platform/qtext.h"
#include "theater/target.h"
#include "theater/targetarea.h"
#include "theater/theater.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

// The context must match the QT_TRANSLATE_NOOP marks below; otherwise no translation is found and
// the source text shows.
QString Tr(const char* text) {
    return QCoreApplication::translate("COrvaneEncyclopedie", text);
}

// For example Line("Rayon", "250 m") gives "Rayon : 250 m" before translation.
QString Line(const char* label, const QString& value) {
    return Tr(label) + QStringLiteral(" : ") + value;
}

// Model strings go through FromModel before they are formatted.
QString Line(const char* label, const std::string& value) {
    return Line(label, FromModel(value));
}

// Rounds to whole numbers with no decimals, so 1234.6 shows as "1235".
QString Number(double value) {
    return QString::number(value, 'f', 0);
}

// A title, then one indented line per entry ("(aucun)" for none).
void AddBlock(QStringList& lines, const char* title, const std::vector<std::string>& entries) {
    // The empty string becomes a blank line that separates the block from the lines above.
    lines << QString() << Tr(title);
    for (const std::string& entry : entries)
        lines << QStringLiteral("    ") + FromModel(entry);
    // An empty list still gets one indented "(aucun)" line, so a title never stands alone.
    if (entries.empty())
        lines << QStringLiteral("    ") + Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "(aucun)"));
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    // Splits on any run of CR and LF characters, so "a\r\nb\n\nc" gives three entries and blank
    // lines disappear.
    const QStringList parts =
        FromModel(text).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        out.push_back(ToModel(part));
    return out;
}

} // namespace

QStringList AircraftDetailLines(const std::string& type, const AircraftDetailsResult& result) {
    QStringList lines{Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Avion"), type)};
    // When the details could not be read, only the name line and the warning come back, with none
    // of the blocks.
    if (!result.ok) {
        lines << Tr(QT_TRANSLATE_NOOP(
            "COrvaneEncyclopedie",
            "Cet avion n'est pas installé correctement : ses fichiers manquent."));
        return lines;
    }
    std::vector<std::string> schemes;
    for (const std::string& set : result.details.textureSets) {
        if (!set.empty()) // the first entry stands for "no particular scheme"
            schemes.push_back(set);
    }
    AddBlock(lines, QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Rôles :"), result.details.roles);
    AddBlock(lines, QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Emports :"), result.details.loadouts);
    AddBlock(lines, QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Textures :"), schemes);
    return lines;
}

QStringList GroundObjectDetailLines(const GroundObjectInfo& object) {
    // Carrier is tested before ship, so an object flagged as both is shown as a carrier. Anything
    // else counts as a vehicle.
    const QString kind = object.isCarrier
                             ? Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Porte-avions"))
                         : object.isShip ? Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Navire"))
                                         : Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Véhicule"));
    QStringList lines{
        Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Objet"), object.name),
        Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nom complet"), object.fullName),
        Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Genre"), kind),
        Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Rôle"), object.role)};
    // textureSets is a single text with one entry per line, split here into the block's entries.
    AddBlock(lines, QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Textures :"),
             SplitLines(object.textureSets));
    return lines;
}

QStringList TheaterDetailLines(const std::string& name, const CTheater* theater) {
    QStringList lines{Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Théâtre"), name)};
    // Without a read theater, only its name and the hint to expand it are shown.
    if (!theater) {
        lines << Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie",
                                      "Dépliez le théâtre pour lire ses zones cibles."));
        return lines;
    }
    // Width and height are rounded, so 12000.4 by 8000 reads "12000 x 8000 m". The zone count is
    // the number of target areas.
    lines << Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nom complet"), theater->GetFullName())
          << Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Dimensions"),
                  Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "%1 x %2 m"))
                      .arg(Number(theater->GetWidth()), Number(theater->GetHeight())))
          << Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Zones cibles"),
                  QString::number(theater->GetTargetAreas().size()));
    std::vector<std::string> nations;
    for (const TheaterNation& nation : theater->GetNations())
        nations.push_back(nation.displayName + " - " + nation.alignment + " (" + nation.name + ")");
    AddBlock(lines, QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nations :"), nations);
    return lines;
}

QStringList AreaDetailLines(const CTargetArea& area) {
    // Position and radius are rounded to whole numbers; the target count is the size of the area's
    // target list.
    return {Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Zone cible"), area.name),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Camp"), area.alignment),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nation"), area.location),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Position"),
                 QStringLiteral("X=%1 Y=%2").arg(Number(area.positionX), Number(area.positionY))),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Rayon"),
                 Tr(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "%1 m")).arg(Number(area.radius))),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Cibles"),
                 QString::number(area.targets.size()))};
}

QStringList TargetDetailLines(const CTarget& target) {
    // The heading is shown as stored, while the offsets are rounded.
    return {Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Cible"), target.type),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Catégorie"), target.category),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Décalage"),
                 QStringLiteral("X=%1 Y=%2").arg(Number(target.offsetX), Number(target.offsetY))),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Cap"), target.heading)};
}

QStringList NationDetailLines(const NationInfo& nation) {
    return {Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nation"), nation.name),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nom affiché"), nation.displayName)};
}

QStringList SquadronDetailLines(const SquadronInfo& squadron) {
    return {Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Escadron"), squadron.name),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nom affiché"), squadron.displayName),
            Line(QT_TRANSLATE_NOOP("COrvaneEncyclopedie", "Nation"), squadron.nation)};
}
