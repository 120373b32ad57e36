#pragma once
// Where the network services are: "servers.ini" in the program's folder, one section per
// server with its Scheme ("https" or "http"), Host and Port, and the archive forum's account
// of the announcement. A missing file is written with the shipped defaults so that the user
// can edit it; missing or invalid values take the defaults. The shipped hosts are placeholders
// under ".example": a server whose host is a placeholder (or empty) is not configured, and
// the commands that need it say so instead of connecting.
//
// File layout (keys without regard to case):
//   [Update] [Bravo7] [Delta9] [ImageLogin] [ImageUpload] [Archive]
//       Scheme=https        Host=updates.cartaval.example        Port=443
//   [ArchiveAccount]
//       User=...            Password=...
#include "net/forumexchanges.h"
#include "net/netrequest.h"

#include <filesystem>
#include <string>

struct ServerAddress {
    std::string scheme = "https";
    std::string host;
    int port = 443;

    bool IsConfigured() const;
    // scheme://host[:port], without a final "/".
    std::string BaseUrl() const;
};

class ServerSettings {
public:
    // The shipped defaults.
    ServerSettings();

    // Reads `appFolder`/servers.ini, writing the defaults there first when it does not exist
    // (a failed write only leaves the defaults in use). Returns the settings read.
    static ServerSettings Load(const std::filesystem::path& appFolder);
    // Reads settings from the text of a servers.ini file.
    static ServerSettings FromText(const std::string& text);
    // The text of a servers.ini file holding the shipped defaults, with its explanation.
    static std::string DefaultText();

    const ServerAddress& Address(NetServer server) const;
    void SetAddress(NetServer server, ServerAddress address);
    const ArchiveAccount& Account() const { return account_; }
    // The file the settings were loaded from ("servers.ini" when they were not), for messages.
    const std::string& FileName() const { return fileName_; }
    // The mission archive's download page: its base address + "/download.php?".
    std::string DownloadPage() const;

private:
    static constexpr int kServerCount = 6;
    ServerAddress servers_[kServerCount];
    ArchiveAccount account_;
    std::string fileName_ = "servers.ini";
};

// Section names of servers.ini, by server.
const char* ServerSectionName(NetServer server);
