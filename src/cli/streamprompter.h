#pragma once
// Prints every message the editor would show as one line: "<string id>: <text in UTF-8>".
// Questions are printed the same way and answered "No" (or "Cancel"), the answer that
// changes nothing.
#include "prompter.h"

#include <iosfwd>

class StreamPrompter final : public Prompter {
public:
    explicit StreamPrompter(std::ostream& out) : out_(out) {}

    void Message(int stringId, const std::vector<std::string>& args) override;
    bool AskYesNo(int stringId, const std::vector<std::string>& args) override;
    Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) override;

private:
    std::ostream& out_;
};
