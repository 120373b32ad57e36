/*
 * Gives each command a temporary application folder and configuration and removes both at the end.
 * Also holds the helpers the sub-commands share for the installation folder and for terminal text.
 */
#include "clisession.h"

#include "text/codepage.h"

#include <iostream>
#include <random>

namespace fs = std::filesystem;

CliSession::CliSession(const std::string& installPath) {
    std::random_device rd;
    std::error_code ec;
    // Tries up to 100 random names; create_directory returns false when the name is already taken,
    // so the loop tries again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        appFolder_ = fs::temp_directory_path(ec) / ("cartaval-cli-" + std::to_string(rd()));
        if (fs::create_directory(appFolder_, ec))
            break;
    }
    config_ = std::make_unique<CAXW1Config>(appFolder_);
    config_->SetInstallPath(installPath);
}

CliSession::~CliSession() {
    // The configuration goes first, while its folder still exists.
    config_.reset();
    std::error_code ec;
    fs::remove_all(appFolder_, ec);
}

std::string U(const std::string& cp1252) {
    return text::Cp1252ToUtf8(cp1252);
}

std::optional<std::string> TakeInstall(std::vector<std::string>& args) {
    // Because i + 1 must be below the size, a "--install" given last with no value is not taken;
    // only the first pair is removed.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--install") {
            std::string dir = text::Utf8ToCp1252(args[i + 1]);
            args.erase(args.begin() + static_cast<long>(i),
                       args.begin() + static_cast<long>(i) + 2);
            return dir;
        }
    }
    return std::nullopt;
}

bool InstallFolderExists(const std::string& dir) {
    std::error_code ec;
    if (fs::is_directory(fs::u8path(text::Cp1252ToUtf8(dir)), ec))
        return true;
    std::cerr << "cartaval-cli: le dossier d'installation \"" << U(dir) << "\" n'existe pas.\n";
    return false;
}
