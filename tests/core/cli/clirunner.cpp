/*
 * Runs the CLI through the shell with both output streams redirected into files of the given
 * folder, then reads them back; an abnormal exit yields exit code -1.
 */
#include "clirunner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string Q(const std::filesystem::path& p) {
    return "\"" + p.string() + "\"";
}

CliRun RunCli(const TempDir& dir, const std::string& args) {
    const auto out = dir.Path() / "stdout.txt";
    const auto err = dir.Path() / "stderr.txt";
    const std::string cmd =
        std::string("\"") + CARTAVAL_CLI + "\" " + args + " >" + Q(out) + " 2>" + Q(err);
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
}
