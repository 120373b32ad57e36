#include "clisession.h"

#include "text/codepage.h"

#include <random>

namespace fs = std::filesystem;

CliSession::CliSession(const std::string& installPath) {
    std::random_device rd;
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        appFolder_ = fs::temp_directory_path(ec) / ("cartaval-cli-" + std::to_string(rd()));
        if (fs::create_directory(appFolder_, ec))
            break;
    }
    config_ = std::make_unique<CAXW1Config>(appFolder_);
    config_->SetInstallPath(installPath);
}

CliSession::~CliSession() {
    config_.reset();
    std::error_code ec;
    fs::remove_all(appFolder_, ec);
}

std::string U(const std::string& cp1252) {
    return text::Cp1252ToUtf8(cp1252);
}
