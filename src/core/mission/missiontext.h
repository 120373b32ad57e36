#pragma once
// The .msn text as a whole: writing the document, splitting a text into sections and handing
// each section body to its reader. The reader never reports errors: malformed text gives a
// partly filled or empty mission.
#include <string>
#include <string_view>

class COrvaneDoc;
class Prompter;

// The complete file text. Recomputes PlayerMissionID from the client flight and each air
// mission's ObjectiveID from its objective; an objective that leads nowhere is reported
// (string 5069), written as 0 and dropped.
std::string BuildMissionText(COrvaneDoc& document, Prompter& prompter);

// Reads every section of `text` into the document, whose missions must have been deleted
// first. Section headers are looked up once for all sections.
void ParseMissionText(COrvaneDoc& document, std::string_view text);

// Reads the section called `name` (found by the first occurrence of "[name]" in `text`).
void ReadSection(COrvaneDoc& document, std::string_view name, std::string_view text);
