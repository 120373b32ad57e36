#pragma once
// Mission file commands of cartaval-cli. Each returns the process exit code.
#include <string>
#include <vector>

int RewriteCommand(const std::vector<std::string>& args);
int InfoCommand(const std::vector<std::string>& args);
