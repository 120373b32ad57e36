/*
 * Undo restores the whole saved client state, header and data fields included; redo only chooses
 * the flight at the stored place again, which is none for -1.
 */
#include "document/edits/chooseclientflight.h"

#include "mission/aircraftmission.h"

ChooseClientFlightEdit::ChooseClientFlightEdit(COrvaneDoc::ClientState before, int after)
    : DocumentEdit(EditVerb::ChooseClientFlight), before_(std::move(before)), after_(after) {}

void ChooseClientFlightEdit::Undo(COrvaneDoc& doc) {
    doc.RestoreClientState(before_);
}

void ChooseClientFlightEdit::Redo(COrvaneDoc& doc) {
    doc.SetPlayerFlight(dynamic_cast<const CAircraftMission*>(doc.MissionAt(after_)));
}
