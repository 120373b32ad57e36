#pragma once
// Positions as the mission file writes them: "x,y,z" with six decimals.
#include "graphic/graphicobject.h"

#include <string>
#include <string_view>

// "%f,%f,%f" parsing: the value is split at its first and second comma and each piece is
// converted as atof does. Pieces that are missing read as 0, so "1.5,2.5" is (1.5, 2.5, 0)
// and "7" is (7, 0, 0).
Point3 ParsePosition(std::string_view value);
std::string FormatPosition(const Point3& p);
void AppendPosition(std::string& out, const Point3& p);
