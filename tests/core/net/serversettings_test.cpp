/*
 * Checks how server addresses and the archive account are read from an INI-style text. Defaults
 * stay unconfigured placeholders on https, section keys and the scheme are matched without regard
 * to case, and out-of-range values fall back. Loading from a folder without the file writes the
 * default text there first.
 */
#include "net/serversettings.h"

#include "tempdir.h"

#include <gtest/gtest.h>

TEST(ServerSettings, DefaultsArePlaceholdersAndNotConfigured) {
    const ServerSettings s;
    for (NetServer server : {NetServer::Update, NetServer::Forum0, NetServer::Forum1,
                             NetServer::ImageLogin, NetServer::ImageUpload, NetServer::Archive}) {
        // Each of the six servers is checked, with its section name printed on failure.
        EXPECT_FALSE(s.Address(server).IsConfigured()) << ServerSectionName(server);
        EXPECT_EQ(s.Address(server).scheme, "https");
    }
    EXPECT_EQ(s.Account().user, "Cartaval");
    EXPECT_EQ(s.Account().password, "KoRaViLeTuN38");
    // The written defaults read back as the defaults.
    const ServerSettings back = ServerSettings::FromText(ServerSettings::DefaultText());
    EXPECT_EQ(back.Address(NetServer::Archive).host, s.Address(NetServer::Archive).host);
}

TEST(ServerSettings, ReadsSchemeHostPortAndAccount) {
    // "HTTP" is lowered and the host is trimmed, while lower-case keys and bare LF line ends are
    // accepted. Forum0 is still expected at https and unconfigured despite a section with an
    // unknown scheme.
    const ServerSettings s =
        ServerSettings::FromText("[Update]\r\nScheme=HTTP\r\nHost= 127.0.0.1 \r\nPort=8080\r\n"
                                 "[Archive]\nhost=missions.org\nport=99999\n"
                                 "[Bravo7]\r\nScheme=gopher\r\nHost=forum.BRAVO7.EXAMPLE\r\n"
                                 "[ArchiveAccount]\r\nUser=Bot\r\nPassword=s3cret\r\n");
    const ServerAddress& update = s.Address(NetServer::Update);
    EXPECT_EQ(update.BaseUrl(), "http://127.0.0.1:8080");
    EXPECT_TRUE(update.IsConfigured());
    const ServerAddress& archive = s.Address(NetServer::Archive);
    EXPECT_EQ(archive.port, 443); // out of range: the scheme's port
    // The port is left out of the URL here because it is the scheme's default.
    EXPECT_EQ(s.DownloadPage(), "https://missions.org/download.php?");
    EXPECT_EQ(s.Address(NetServer::Forum0).scheme, "https");
    EXPECT_FALSE(s.Address(NetServer::Forum0).IsConfigured());
    EXPECT_EQ(s.Account().user, "Bot");
    EXPECT_EQ(s.Account().password, "s3cret");
}

// The second Load reads the overwritten file, so the defaults were written only because the file
// was missing.
TEST(ServerSettings, MissingFileIsWrittenWithTheDefaults) {
    TempDir dir;
    const ServerSettings s = ServerSettings::Load(dir.Path());
    EXPECT_FALSE(s.Address(NetServer::Update).IsConfigured());
    EXPECT_EQ(s.FileName(), (dir.Path() / "servers.ini").string());
    EXPECT_EQ(Slurp(dir.Path() / "servers.ini"), ServerSettings::DefaultText());
    dir.Write("servers.ini", "[Update]\r\nScheme=http\r\nHost=localhost\r\nPort=81\r\n");
    EXPECT_EQ(ServerSettings::Load(dir.Path()).Address(NetServer::Update).BaseUrl(),
              "http://localhost:81");
}
