/*
 * Records every message as its string id, a colon and the formatted text converted to UTF-8, and
 * declines every question without waiting.
 */
#include "collectingprompter.h"

#include "text/codepage.h"
#include "text/stringtable.h"

void CollectingPrompter::Message(int stringId, const std::vector<std::string>& args) {
    shown_.push_back(std::to_string(stringId) + ": " +
                     text::Cp1252ToUtf8(text::FormatString(stringId, args)));
}

// The question is recorded first, so it shows up in Shown().
bool CollectingPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    Message(stringId, args);
    return false;
}

// Cancel, like AskYesNo's false, is the answer that declines.
Prompter::Answer CollectingPrompter::AskYesNoCancel(int stringId,
                                                    const std::vector<std::string>& args) {
    Message(stringId, args);
    return Answer::Cancel;
}
