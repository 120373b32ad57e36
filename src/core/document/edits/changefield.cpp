/*
 * Replays a change to one text field of the header, data or weather records by writing the stored
 * before or after text back through the document's matching setter. Consecutive edits of the same
 * field merge into one step.
 */
#include "document/edits/changefield.h"

#include "document/orvanedoc.h"

namespace {

// Only weather fields get a verb of their own; header and data fields share ChangeGeneral.
EditVerb VerbOf(const ChangeFieldEdit::Field& field) {
    return std::holds_alternative<std::string CWeather::*>(field) ? EditVerb::ChangeWeather
                                                                  : EditVerb::ChangeGeneral;
}

} // namespace

ChangeFieldEdit::ChangeFieldEdit(Field field, std::string before, std::string after)
    : DocumentEdit(VerbOf(field)), field_(field), before_(std::move(before)),
      after_(std::move(after)) {}

void ChangeFieldEdit::Set(COrvaneDoc& doc, const std::string& value) const {
    std::visit(
        [&doc, &value](auto member) {
            using Member = decltype(member);
            // The member pointer's type picks the setter at compile time; the last branch takes
            // the weather members.
            if constexpr (std::is_same_v<Member, std::string CMissionHeader::*>)
                doc.SetHeaderText(member, value);
            else if constexpr (std::is_same_v<Member, std::string CMissionData::*>)
                doc.SetDataText(member, value);
            else
                doc.SetWeatherText(member, value);
        },
        field_);
}

void ChangeFieldEdit::Undo(COrvaneDoc& doc) {
    Set(doc, before_);
}

void ChangeFieldEdit::Redo(COrvaneDoc& doc) {
    Set(doc, after_);
}

bool ChangeFieldEdit::MergeWith(const DocumentEdit& next) {
    const auto* same = dynamic_cast<const ChangeFieldEdit*>(&next);
    // Merging keeps this edit's before text and takes the next edit's after text, so typing "a"
    // then "ab" becomes one step from the old text to "ab".
    if (!same || same->field_ != field_)
        return false;
    after_ = same->after_;
    return true;
}
