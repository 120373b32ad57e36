#pragma once
// The one place where a command id of the menus, toolbars and accelerators meets the code
// that carries it out. The frame fills it with its own commands and its dialogs; every
// action of a handled command is connected to Route. Plug-in commands have their own table.
#include <functional>
#include <map>
#include <vector>

class CCommandRouter {
public:
    // A later handler of the same id replaces the earlier one.
    void Add(int commandId, std::function<void()> handler);
    // Runs the command's handler; false when no handler is known.
    bool Route(int commandId) const;
    std::vector<int> Commands() const;

private:
    std::map<int, std::function<void()>> handlers_;
};
