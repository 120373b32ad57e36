#pragma once
// A mission text read as the editor opens it (client flight and objectives resolved) and
// written again as it saves it; what either reports is dropped.
#include <string>

std::string Reopen(const std::string& text);
