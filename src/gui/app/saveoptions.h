#pragma once
// Writes the options file after an option dialog. A failure is shown in a warning box over
// `parent` (which may be null) with the reason; the options stay in memory either way.
class CAXW1Config;
class QWidget;

// Returns whether the file was written.
bool SaveOptionsReporting(const CAXW1Config& config, QWidget* parent);
