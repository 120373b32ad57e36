/*
 * Implements the command-line Prompter: every message is formatted from its string id, converted
 * from Windows-1252 to UTF-8, and written as one line to the stream passed in. Both questions are
 * printed through Message, then answered with the refusing answer.
 */
#include "streamprompter.h"

#include "text/codepage.h"
#include "text/stringtable.h"

#include <ostream>

void StreamPrompter::Message(int stringId, const std::vector<std::string>& args) {
    out_ << stringId << ": " << text::Cp1252ToUtf8(text::FormatString(stringId, args)) << '\n';
}

// Returns false, the No answer, without reading any input.
bool StreamPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    Message(stringId, args);
    return false;
}

Prompter::Answer StreamPrompter::AskYesNoCancel(int stringId,
                                                const std::vector<std::string>& args) {
    Message(stringId, args);
    return Answer::Cancel;
}
