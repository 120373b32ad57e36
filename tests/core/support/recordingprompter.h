#pragma once
// A Prompter for tests: records every message (id and formatted text) and answers questions
// from a script, "No" when the script is exhausted.
#include "prompter.h"

#include <deque>
#include <string>
#include <vector>

class RecordingPrompter final : public Prompter {
public:
    struct Shown {
        int id;
        std::string text; // Windows-1252, formatted
    };

    void Message(int stringId, const std::vector<std::string>& args) override;
    bool AskYesNo(int stringId, const std::vector<std::string>& args) override;
    Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) override;

    std::vector<int> Ids() const;

    std::vector<Shown> shown;
    std::deque<Answer> answers;

private:
    Answer Next();
};
