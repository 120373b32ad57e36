/*
 * Maps each edit verb to its French source text through a fixed table and translates it at call
 * time in the EditVerbs context.
 */
#include "commands/editverbs.h"

#include <QCoreApplication>

namespace {

struct VerbName {
    EditVerb verb;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction; they stay the French source here, and
// translate() looks them up later under the same context. A verb must have an entry here to be
// named.
constexpr VerbName kNames[] = {
    {EditVerb::ChangeGeneral,
     QT_TRANSLATE_NOOP("EditVerbs", "modifier les informations générales")},
    {EditVerb::ChangeWeather, QT_TRANSLATE_NOOP("EditVerbs", "modifier la météo")},
    {EditVerb::ChangeTheater, QT_TRANSLATE_NOOP("EditVerbs", "changer de théâtre")},
    {EditVerb::ChooseClientFlight, QT_TRANSLATE_NOOP("EditVerbs", "choisir le vol client")},
    {EditVerb::AddMission, QT_TRANSLATE_NOOP("EditVerbs", "ajouter la mission")},
    {EditVerb::DeleteMission, QT_TRANSLATE_NOOP("EditVerbs", "supprimer la mission")},
    {EditVerb::EditMission, QT_TRANSLATE_NOOP("EditVerbs", "modifier la mission")},
    {EditVerb::EditWaypoints, QT_TRANSLATE_NOOP("EditVerbs", "modifier les waypoints")},
    {EditVerb::Land, QT_TRANSLATE_NOOP("EditVerbs", "définir l'atterrissage")},
    {EditVerb::ShowMissions, QT_TRANSLATE_NOOP("EditVerbs", "afficher ou masquer des missions")},
    {EditVerb::MoveMission, QT_TRANSLATE_NOOP("EditVerbs", "déplacer la mission")},
    {EditVerb::AddWaypoint, QT_TRANSLATE_NOOP("EditVerbs", "ajouter le waypoint")},
    {EditVerb::InsertWaypoint, QT_TRANSLATE_NOOP("EditVerbs", "insérer le waypoint")},
    {EditVerb::DeleteWaypoint, QT_TRANSLATE_NOOP("EditVerbs", "supprimer le waypoint")},
    {EditVerb::MoveWaypoint, QT_TRANSLATE_NOOP("EditVerbs", "déplacer le waypoint")},
    {EditVerb::EditWaypoint, QT_TRANSLATE_NOOP("EditVerbs", "modifier le waypoint")},
    {EditVerb::ChangeTarget, QT_TRANSLATE_NOOP("EditVerbs", "changer la cible")},
};

} // namespace

QString EditVerbText(EditVerb verb) {
    for (const VerbName& name : kNames) {
        if (name.verb == verb)
            return QCoreApplication::translate("EditVerbs", name.text);
    }
    // A verb missing from the table gives an empty string rather than a failure.
    return QString();
}
