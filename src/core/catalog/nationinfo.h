#pragma once
// A nation of the installation's nations file.
#include <string>

struct NationInfo {
    std::string name;
    std::string displayName;
};
