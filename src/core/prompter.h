#pragma once
// How the core shows a message or asks a question without knowing about windows: the GUI
// answers with message boxes, the command line prints, tests follow a script.
// Texts are addressed by string id; arguments are Windows-1252 bytes for the "%s" places.
#include <string>
#include <vector>

class Prompter {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;
    // An information box with an OK button.
    virtual void Message(int stringId, const std::vector<std::string>& args) = 0;
    virtual bool AskYesNo(int stringId, const std::vector<std::string>& args) = 0;
    // A Yes/No question before something is destroyed (a mission, a waypoint): the answer a
    // stray Enter gives is No. Prompters that have no default answer ask it as AskYesNo.
    virtual bool AskDestructive(int stringId, const std::vector<std::string>& args) {
        return AskYesNo(stringId, args);
    }
    virtual Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) = 0;
};
