/*
 * Runs the mission editing dialogs against a COrvaneDoc and turns each dialog's outcome into at
 * most one document change. The dialog is picked by the mission's dynamic type: an aircraft
 * mission gets the air dialogs, and any other mission is handled as a ground mission. New missions
 * go through AddMission and edits through Replace, so a dialog that yields no result leaves the
 * document as it was. Each method returns the mission the document holds afterwards, or null.
 */
#include "dialogs/documentmissiondialogs.h"

#include "dialogs/orvanedlgaircraftmission.h"
#include "dialogs/orvanedlgchooserunway.h"
#include "dialogs/orvanedlggroundmission.h"
#include "dialogs/orvanedlgwaypoint.h"
#include "dialogs/orvanedlgwaypointground.h"
#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"

namespace {

// The edited copy of a mission dialog of either kind, or null when it was cancelled or
// nothing changed. `isNew`: the mission is not in the document yet.
std::unique_ptr<CMission> RunMissionDialog(QWidget* parent, const COrvaneDoc& doc,
                                           const CAXW1Config& config, const CMission& mission,
                                           bool isNew) {
    // Any mission that is not a CAircraftMission is cast to CGroundMission, so these must be the
    // only two mission kinds that reach here.
    if (const auto* flight = dynamic_cast<const CAircraftMission*>(&mission)) {
        COrvaneDlgAircraftMission dialog(doc, config, *flight, isNew, parent);
        // The result can be null even after OK, for instance when an edit changed nothing, and
        // callers read null as "no change".
        return dialog.exec() == QDialog::Accepted ? dialog.TakeResult() : nullptr;
    }
    const auto& ground = static_cast<const CGroundMission&>(mission);
    COrvaneDlgGroundMission dialog(doc, config, ground, ground.NavalObject, isNew, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.TakeResult() : nullptr;
}

} // namespace

const CMission* DocumentMissionDialogs::Replace(const CMission& mission,
                                                std::unique_ptr<CMission> edited, EditVerb verb) {
    // A null result asks the document for nothing and returns null.
    return edited ? doc_.ReplaceMission(&mission, std::move(edited), verb) : nullptr;
}

const CMission* DocumentMissionDialogs::NewMission(QWidget* parent,
                                                   std::unique_ptr<CMission> mission) {
    if (!mission)
        return nullptr;
    // The returned pointer is the mission as the document stores it once AddMission has taken
    // ownership of it.
    std::unique_ptr<CMission> made = RunMissionDialog(parent, doc_, config_, *mission, true);
    return made ? &doc_.AddMission(std::move(made)) : nullptr;
}

const CMission* DocumentMissionDialogs::EditMission(QWidget* parent, const CMission& mission) {
    return Replace(mission, RunMissionDialog(parent, doc_, config_, mission, false),
                   EditVerb::EditMission);
}

// Waypoints saved while stepping stay saved, even when the dialog is then cancelled.
const CMission* DocumentMissionDialogs::EditWaypoint(QWidget* parent, const CMission& mission,
                                                     int slot) {
    // An out-of-range slot opens no dialog and changes nothing.
    if (slot < 0 || slot >= static_cast<int>(mission.Waypoints.size()))
        return nullptr;
    if (const auto* flight = dynamic_cast<const CAircraftMission*>(&mission)) {
        COrvaneDlgWaypoint dialog(doc_, config_, *flight, slot, parent);
        // The answer of exec is ignored, so TakeResult alone decides whether the mission is
        // replaced.
        dialog.exec();
        return Replace(mission, dialog.TakeResult(), EditVerb::EditWaypoints);
    }
    COrvaneDlgWaypointGround dialog(config_, static_cast<const CGroundMission&>(mission), slot,
                                    parent);
    dialog.exec();
    return Replace(mission, dialog.TakeResult(), EditVerb::EditWaypoints);
}

const CMission* DocumentMissionDialogs::Land(QWidget* parent, const CAircraftMission& flight) {
    COrvaneDlgChooseRunway dialog(doc_, flight, parent);
    // A cancelled runway choice returns before any result is read.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return Replace(flight, dialog.TakeResult(), EditVerb::Land);
}
