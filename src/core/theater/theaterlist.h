#pragma once
// The theaters installed: the sub-folders of the installation's Terrain folder.
#include <string>
#include <string_view>

// Each folder name followed by "\r\n", sorted without regard to case as Windows lists them;
// empty when the installation has no Terrain folder.
std::string GetTheaterList(std::string_view installPath);
