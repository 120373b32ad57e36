#pragma once
// The .msn text as a whole: writing the mission model, splitting a text into sections and handing
// each section body to its reader. The reader never reports errors: malformed text gives a
// partly filled or empty mission.
#include <string>
#include <string_view>

class MissionModel;
class Prompter;

// The complete file text. Recomputes PlayerMissionID from the client flight and each air
// mission's ObjectiveID from its objective; an objective that leads nowhere is reported
// (string 5069), written as 0 and dropped. A value that would make a section read back
// differently (one holding a section header or a line end) is reported (string 5905); the
// text is still written as the format has it.
std::string BuildMissionText(MissionModel& model, Prompter& prompter);

// What became of a read: `complete` is false when reading stopped early, before the section
// `stoppedAt`, because the text repeats sections so often that reading them all would take
// far more memory and time than the text is worth.
struct ParseOutcome {
    bool complete = true;
    std::string stoppedAt;
};

// Reads every section of `text` into the model, whose missions must have been deleted
// first. Section headers are looked up once for all sections.
//
// A section whose name appears twice is read twice from the body of the first (a copied
// mission is thus read twice), so each header of a text can cost the reading of another
// part of it, and an empty section costs a few bytes of text but makes a whole mission. In a
// text the editor writes, every byte belongs to one body only; reading stops once the bodies
// read and the missions and waypoints made (at their size in memory) come to the limit of a
// ReadBudget (four times the text plus 1 MiB), so that a small file made of one large section
// and thousands of copies of its header, or of one empty header repeated, cannot exhaust
// memory.
ParseOutcome ParseMissionText(MissionModel& model, std::string_view text);

// Tells the user when a read stopped early (string 5903); says nothing otherwise.
void ReportIncompleteRead(const ParseOutcome& outcome, Prompter& prompter);

// Reads the section called `name` (found by the first occurrence of "[name]" in `text`).
void ReadSection(MissionModel& model, std::string_view name, std::string_view text);
