/*
 * Holds the scheme, host and port of each NetServer, plus the archive account, starting from
 * built-in defaults whose hosts end in ".example" and so count as not configured. Load reads
 * servers.ini from the app folder, or writes the default text there when the file is absent.
 * FromText overlays each section found onto the defaults key by key, so a missing section or key
 * keeps its default. DefaultText writes the same table out in that section format.
 */
#include "net/serversettings.h"

#include "install/inifile.h"
#include "io/fileio.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <system_error>

namespace {

struct Default {
    NetServer server;
    const char* section;
    const char* host;
};

// ServerSectionName indexes this table by the enum's value, so the rows must stay in NetServer's
// declaration order, one row per server.
constexpr Default kDefaults[] = {
    {NetServer::Update, "Update", "updates.cartaval.example"},
    {NetServer::Forum0, "Bravo7", "www.bravo7.example"},
    {NetServer::Forum1, "Delta9", "www.delta9.example"},
    {NetServer::ImageLogin, "ImageLogin", "login.snapdepot.example"},
    {NetServer::ImageUpload, "ImageUpload", "upload.snapdepot.example"},
    {NetServer::Archive, "Archive", "missions.cartaval.example"},
};

constexpr const char* kHeader =
    "; Cartaval network servers. One section per server: Scheme (https or http), Host and Port.\r\n"
    "; A host ending in .example is a placeholder: the command that needs that server says it\r\n"
    "; is not configured. Update serves the version list and the installer; Bravo7 and Delta9\r\n"
    "; are the two forums; ImageLogin and ImageUpload the picture host; Archive the mission\r\n"
    "; archive, its download page and its forum, on which the announcement is posted with the\r\n"
    "; account of the ArchiveAccount section.\r\n";

int DefaultPort(const std::string& scheme) {
    return scheme == "http" ? 80 : 443;
}

std::string Trimmed(const std::string& s) {
    return std::string(text::Trim(s));
}

ServerAddress ReadAddress(const CIniFile& ini, const char* section, ServerAddress address) {
    const std::string body = ini.GetSection(section);
    if (body.empty())
        return address;
    const std::string scheme = text::ToUpper(Trimmed(ini.ValueIn(body, "Scheme")));
    // Matching ignores case; an unknown or empty scheme keeps the previous one.
    if (scheme == "HTTP" || scheme == "HTTPS")
        address.scheme = scheme == "HTTP" ? "http" : "https";
    const std::string host = Trimmed(ini.ValueIn(body, "Host"));
    if (!host.empty())
        address.host = host;
    const int port = text::AtoI(Trimmed(ini.ValueIn(body, "Port")));
    // An unreadable, zero or out-of-range port falls back to the default of the scheme now in
    // force, so "Scheme=http" with no Port gives 80, not the 443 the address started with.
    address.port = port > 0 && port < 65536 ? port : DefaultPort(address.scheme);
    return address;
}

} // namespace

bool ServerAddress::IsConfigured() const {
    const std::string upper = text::ToUpper(host);
    const std::string_view suffix = ".EXAMPLE";
    // Case is ignored: "maps.Example" and a bare "example" are placeholders, while "myexample" is
    // not.
    const bool placeholder =
        upper == "EXAMPLE" ||
        (upper.size() >= suffix.size() && upper.substr(upper.size() - suffix.size()) == suffix);
    return !host.empty() && !placeholder;
}

std::string ServerAddress::BaseUrl() const {
    std::string url = scheme + "://" + host;
    if (port != DefaultPort(scheme))
        url += ":" + std::to_string(port);
    return url;
}

ServerSettings::ServerSettings() {
    for (const Default& d : kDefaults)
        servers_[static_cast<int>(d.server)] = {"https", d.host, 443};
}

const char* ServerSectionName(NetServer server) {
    return kDefaults[static_cast<int>(server)].section;
}

const ServerAddress& ServerSettings::Address(NetServer server) const {
    return servers_[static_cast<int>(server)];
}

void ServerSettings::SetAddress(NetServer server, ServerAddress address) {
    servers_[static_cast<int>(server)] = std::move(address);
}

std::string ServerSettings::DownloadPage() const {
    return Address(NetServer::Archive).BaseUrl() + "/download.php?";
}

ServerSettings ServerSettings::FromText(const std::string& text) {
    // Hand-edited files may mix line ends; read every line end as LF.
    std::string lines;
    for (const char c : text)
        if (c != '\r')
            lines += c;
    CIniFile ini;
    ini.SetText(std::move(lines));
    ServerSettings settings;
    for (const Default& d : kDefaults) {
        auto& address = settings.servers_[static_cast<int>(d.server)];
        // Each section starts from the address already held, so only the keys the file sets change
        // it.
        address = ReadAddress(ini, d.section, address);
    }
    const std::string account = ini.GetSection("ArchiveAccount");
    if (!account.empty()) {
        const std::string user = Trimmed(ini.ValueIn(account, "User"));
        const std::string password = Trimmed(ini.ValueIn(account, "Password"));
        // An empty value keeps the built-in account value.
        if (!user.empty())
            settings.account_.user = user;
        if (!password.empty())
            settings.account_.password = password;
    }
    return settings;
}

std::string ServerSettings::DefaultText() {
    const ServerSettings defaults;
    std::string text = kHeader;
    for (const Default& d : kDefaults) {
        const ServerAddress& a = defaults.Address(d.server);
        // Written with CRLF line ends; FromText drops the CRs when it reads this back.
        text += "\r\n[" + std::string(d.section) + "]\r\nScheme=" + a.scheme +
                "\r\nHost=" + a.host + "\r\nPort=" + std::to_string(a.port) + "\r\n";
    }
    text += "\r\n[ArchiveAccount]\r\nUser=" + defaults.account_.user +
            "\r\nPassword=" + defaults.account_.password + "\r\n";
    return text;
}

ServerSettings ServerSettings::Load(const std::filesystem::path& appFolder) {
    const std::filesystem::path path = appFolder / "servers.ini";
    std::error_code ec;
    ServerSettings settings;
    // A missing file is created with the default text and the defaults are used; a file that
    // cannot be read also leaves the defaults in place.
    if (!std::filesystem::exists(path, ec)) {
        io::WriteFileAtomic(path, DefaultText());
    } else if (const io::ReadResult read = io::ReadWholeFile(path); read.ok) {
        settings = FromText(read.bytes);
    }
    // Set on every path, including when the file was just written or could not be read.
    settings.fileName_ = path.string();
    return settings;
}
