#pragma once
// A prompter for widget tests: records every message and question by string id (with its
// arguments) and answers questions from a script, No when the script has run out.
#include "prompter.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

class ScriptedPrompter final : public Prompter {
public:
    std::vector<std::pair<int, std::vector<std::string>>> asked;
    std::deque<Answer> answers;

    void Message(int id, const std::vector<std::string>& args) override {
        asked.emplace_back(id, args);
    }
    bool AskYesNo(int id, const std::vector<std::string>& args) override {
        return AskYesNoCancel(id, args) == Answer::Yes;
    }
    Answer AskYesNoCancel(int id, const std::vector<std::string>& args) override {
        asked.emplace_back(id, args);
        if (answers.empty())
            return Answer::No;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, args] : asked)
            ids.push_back(id);
        return ids;
    }
};
