#pragma once
// Runs cartaval-cli as a user would, capturing its exit code and both output streams.
#include "tempdir.h"

#include <filesystem>
#include <string>

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// `args` is appended to the command line as it is (quote paths with Q); the outputs are
// captured in files of `dir`.
CliRun RunCli(const TempDir& dir, const std::string& args);
std::string Q(const std::filesystem::path& p);
