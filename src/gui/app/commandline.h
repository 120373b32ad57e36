#pragma once
// The editor's command line: an optional mission to open, --capture-window FILE (for
// documentation and checks), --help and --version. Parsing needs no application object and no
// display, so that --help and --version answer on a machine without one.
#include <QString>
#include <QStringList>

class CCommandLine {
public:
    // Parses `arguments` (the program name first).
    explicit CCommandLine(const QStringList& arguments);

    // -1 when the editor should start; otherwise the exit code of an answer already given on
    // the standard output (--help, --version) or error (a wrong command line).
    int EarlyExit() const { return earlyExit_; }
    // The mission named on the command line, empty without one.
    const QString& Mission() const { return mission_; }
    // The file --capture-window names, empty without the option.
    const QString& CaptureFile() const { return captureFile_; }

private:
    int earlyExit_ = -1;
    QString mission_;
    QString captureFile_;
};
