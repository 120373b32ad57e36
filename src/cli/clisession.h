#pragma once
// A configuration for one command: its own temporary application folder (so the user's
// options and scan log are never touched) and the installation given on the command line.
#include "config/axw1config.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CliSession {
public:
    explicit CliSession(const std::string& installPath);
    ~CliSession();
    CliSession(const CliSession&) = delete;
    CliSession& operator=(const CliSession&) = delete;

    CAXW1Config& Config() { return *config_; }

private:
    std::filesystem::path appFolder_;
    std::unique_ptr<CAXW1Config> config_;
};

// Windows-1252 model text as UTF-8 for the terminal.
std::string U(const std::string& cp1252);

// Splits "--install DIR" out of `args` (DIR converted to Windows-1252); the rest stays in order.
std::optional<std::string> TakeInstall(std::vector<std::string>& args);

// An installation that is not a folder at all is a mistake on the command line, not an empty
// installation: said on standard error, and false.
bool InstallFolderExists(const std::string& dir);
