#pragma once
// cartaval-cli commands that read a simulator installation. Each returns the exit code.
#include <string>
#include <vector>

int CatalogCommand(const std::vector<std::string>& args);
int TheaterCommand(const std::vector<std::string>& args);
int CheckCommand(const std::vector<std::string>& args);
