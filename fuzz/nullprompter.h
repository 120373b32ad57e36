#pragma once
// A prompter that answers No and shows nothing: fuzz targets only look for faults.
#include "prompter.h"

class NullPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};
