#pragma once
// Which flight the player flies; undo puts back the flight and the header and data fields that
// followed it.
#include "document/documentedit.h"
#include "document/orvanedoc.h"

class ChooseClientFlightEdit final : public DocumentEdit {
public:
    ChooseClientFlightEdit(COrvaneDoc::ClientState before, int after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    COrvaneDoc::ClientState before_;
    int after_; // place of the new client flight, -1 for none
};
