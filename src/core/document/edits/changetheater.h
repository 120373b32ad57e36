#pragma once
// The header's theater, loaded again on undo and redo. The installation and the prompter the
// change was made with must outlive the edit (both belong to the application).
#include "document/documentedit.h"

#include <string>

class MissionInstallation;
class Prompter;

class ChangeTheaterEdit final : public DocumentEdit {
public:
    ChangeTheaterEdit(std::string before, std::string after, MissionInstallation& installation,
                      Prompter& prompter);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;

private:
    std::string before_;
    std::string after_;
    MissionInstallation& installation_;
    Prompter& prompter_;
};
