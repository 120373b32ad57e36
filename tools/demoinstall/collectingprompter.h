#pragma once
// A Prompter for the generator: it answers no questions and keeps every message, so that a
// demo mission that would make the editor complain is caught while it is being built.
#include "prompter.h"

#include <string>
#include <vector>

class CollectingPrompter final : public Prompter {
public:
    void Message(int stringId, const std::vector<std::string>& args) override;
    bool AskYesNo(int stringId, const std::vector<std::string>& args) override;
    Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) override;

    // The messages shown so far, one line each (UTF-8).
    const std::vector<std::string>& Shown() const { return shown_; }

private:
    std::vector<std::string> shown_;
};
