#pragma once
// A squadron of the installation's squadron list.
#include <string>

struct SquadronInfo {
    std::string name;
    std::string displayName;
    std::string nation;
};
