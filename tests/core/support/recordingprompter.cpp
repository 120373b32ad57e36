/*
 * Implements the scripted test prompter. Every message and question is stored with its formatted
 * text, and each question consumes the next scripted answer.
 */
#include "recordingprompter.h"

#include "text/stringtable.h"

void RecordingPrompter::Message(int stringId, const std::vector<std::string>& args) {
    shown.push_back({stringId, text::FormatString(stringId, args)});
}

bool RecordingPrompter::AskYesNo(int stringId, const std::vector<std::string>& args) {
    Message(stringId, args);
    // Only Yes counts as true, so a scripted Cancel reads as no.
    return Next() == Answer::Yes;
}

Prompter::Answer RecordingPrompter::AskYesNoCancel(int stringId,
                                                   const std::vector<std::string>& args) {
    Message(stringId, args);
    return Next();
}

std::vector<int> RecordingPrompter::Ids() const {
    std::vector<int> ids;
    for (const auto& s : shown)
        ids.push_back(s.id);
    return ids;
}

Prompter::Answer RecordingPrompter::Next() {
    // An exhausted script answers No, so questions a test did not plan for are declined.
    if (answers.empty())
        return Answer::No;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}
