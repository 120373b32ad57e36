#pragma once
// The editing dialogs run on the document: each opens the dialog of the mission's kind on a
// copy and hands the result to the document in one operation (AddMission for a new mission,
// ReplaceMission for an edit), so that a cancelled dialog leaves no trace. The document and
// the options must outlive this object.
#include "dialogs/missiondialogs.h"
#include "document/documentedit.h"

class CAXW1Config;
class COrvaneDoc;

class DocumentMissionDialogs final : public MissionDialogs {
public:
    DocumentMissionDialogs(COrvaneDoc& doc, const CAXW1Config& config)
        : doc_(doc), config_(config) {}

    const CMission* NewMission(QWidget* parent, std::unique_ptr<CMission> mission) override;
    const CMission* EditMission(QWidget* parent, const CMission& mission) override;
    const CMission* EditWaypoint(QWidget* parent, const CMission& mission, int slot) override;
    const CMission* Land(QWidget* parent, const CAircraftMission& flight) override;

private:
    // The dialog's result in the place of `mission`, or nothing when there is none.
    const CMission* Replace(const CMission& mission, std::unique_ptr<CMission> edited,
                            EditVerb verb);

    COrvaneDoc& doc_;
    const CAXW1Config& config_;
};
