#pragma once
// A text field of the mission header, the mission data or the weather. Consecutive changes of
// one field (typing) make one step.
#include "document/documentedit.h"
#include "mission/missiondata.h"
#include "mission/missionheader.h"
#include "mission/weather.h"

#include <string>
#include <variant>

class ChangeFieldEdit final : public DocumentEdit {
public:
    using Field = std::variant<std::string CMissionHeader::*, std::string CMissionData::*,
                               std::string CWeather::*>;
    ChangeFieldEdit(Field field, std::string before, std::string after);

    void Undo(COrvaneDoc& doc) override;
    void Redo(COrvaneDoc& doc) override;
    bool MergeWith(const DocumentEdit& next) override;

private:
    void Set(COrvaneDoc& doc, const std::string& value) const;

    Field field_;
    std::string before_;
    std::string after_;
};
