#pragma once
// Shared by the demo installation tests: the two generated installations, file and folder
// helpers, and running the command-line programs.
#include "tempdir.h"

#include <filesystem>
#include <string>
#include <vector>

// Two installations written by two runs of make-demo-install. CTest's fixture writes them
// before the tests; a test binary run on its own writes them when they are missing.
const std::filesystem::path& DemoInstallA();
const std::filesystem::path& DemoInstallB();

// Every regular file below `root`, as sorted relative paths with "/".
std::vector<std::string> ListFiles(const std::filesystem::path& root);

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
// Runs `program` with `args` (each quoted), capturing both outputs.
CommandRun RunProgram(const std::string& program, const std::vector<std::string>& args);
