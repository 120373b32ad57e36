#pragma once
// The route arithmetic of the map on whole mission files. Returns the process exit code.
#include <string>
#include <vector>

// routes MISSION.msn [--distance-unit N]: for each visible mission, in file order, a line
// "mission<TAB>name", then one line per waypoint: place, command, leg length in metres
// ("%.3f"), distance label, time label, separated by tabs (labels empty when the map shows
// none). Texts in UTF-8.
int RoutesCommand(const std::vector<std::string>& args);
