#pragma once
// A prompter for work done under the wait window (COrvaneDlgWait): before any message or
// question reaches `next`, the wait window is hidden, so that it does not stand over the box,
// and the application's override cursor (the busy cursor) is lifted while the box is up and
// put back afterwards. The wait window stays hidden once a box has been shown.
//
// `wait` and `next` must outlive this object. User-interface thread only.
#include "prompter.h"

class QWidget;

class HideWaitPrompter final : public Prompter {
public:
    HideWaitPrompter(QWidget& wait, Prompter& next) : wait_(wait), next_(next) {}

    void Message(int stringId, const std::vector<std::string>& args) override;
    bool AskYesNo(int stringId, const std::vector<std::string>& args) override;
    bool AskDestructive(int stringId, const std::vector<std::string>& args) override;
    Answer AskYesNoCancel(int stringId, const std::vector<std::string>& args) override;

private:
    QWidget& wait_;
    Prompter& next_;
};
