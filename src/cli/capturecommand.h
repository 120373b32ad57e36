#pragma once
// cartaval-cli capture: the editor's map capture, drawn without a display. Returns the exit
// code.
//
// The drawing is the editor's own (its map drawer, fonts and bitmaps), which needs a Qt GUI
// application but no screen: the command starts one on Qt's "offscreen" platform, chosen from
// inside the program whatever QT_QPA_PLATFORM says, so that it runs on a machine without a
// display and draws the same pixels as the editor's map view on that platform.
#include <string>
#include <vector>

int CaptureCommand(const std::vector<std::string>& args);
