#pragma once
// CAT archive commands of cartaval-cli ("cat list", "cat extract"). Returns the exit code.
#include <string>
#include <vector>

// `args` follow the word "cat": a sub-command and its arguments.
int CatCommand(const std::vector<std::string>& args);
