/*
 * Tests reading the server's XML version list and how the update is then requested: finding this
 * application's entry by name in any letter case, refusing incomplete lists, comparing version
 * texts, and building the list, installer and download-count requests. It also checks which
 * installer file names may be written into the update folder.
 */
#include "net/updateprotocol.h"

#include <gtest/gtest.h>

namespace {

// Another application comes first and this one's attributes are split by a line break, so the
// parser must choose by name and read across CR LF inside a tag.
const char* kList = "<?xml version=\"1.0\"?>\r\n<APPLICATIONS>\r\n"
                    "<APPLICATION NAME=\"Autre\" VERSION=\"9\" UPDATEFILENAME=\"autre.exe\"/>\r\n"
                    "<APPLICATION NAME=\"Le Cartaval\"\r\n VERSION=\"2006 SR3\" "
                    "UPDATEFILENAME=\"Cartaval_SR3.exe\"/>\r\n</APPLICATIONS>\r\n";

} // namespace

TEST(VersionList, FindsTheApplicationInAnyLetterCase) {
    struct Case {
        const char* what;
        std::string text;
        const char* name;
    };
    std::string lower = kList;
    for (const char* tag : {"<APPLICATIONS>", "APPLICATION NAME", "VERSION=", "UPDATEFILENAME"}) {
        std::string l = tag;
        for (char& c : l)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Each upper-case occurrence is replaced in turn; the lowered text no longer matches, so
        // the loop ends once none is left.
        for (size_t at = lower.find(tag); at != std::string::npos; at = lower.find(tag))
            lower.replace(at, l.size(), l);
    }
    const Case cases[] = {
        {"upper-case list", kList, "Le Cartaval"},
        {"lower-case tags and attributes", lower, "Le Cartaval"},
        {"name in another case", kList, "LE CARTAVAL"},
    };
    for (const Case& c : cases) {
        const LatestVersion v = ParseVersionList(c.text, c.name);
        EXPECT_TRUE(v.found) << c.what;
        EXPECT_EQ(v.version, "2006 SR3") << c.what;
        EXPECT_EQ(v.fileName, "Cartaval_SR3.exe") << c.what;
    }
}

// Each case lacks the list tag, a matching name, or the closing quote of VERSION or
// UPDATEFILENAME.
TEST(VersionList, IncompleteListsGiveNoVersion) {
    const char* cases[] = {
        "",
        "<APPLICATION NAME=\"Le Cartaval\" VERSION=\"2\" UPDATEFILENAME=\"a\"", // no list tag
        "<APPLICATIONS><APPLICATION NAME=\"Other\" VERSION=\"2\" UPDATEFILENAME=\"a\"",
        "<APPLICATIONS><APPLICATION NAME=\"Le Cartaval\" VERSION=\"2",
        "<APPLICATIONS><APPLICATION NAME=\"Le Cartaval\" VERSION=\"2\" UPDATEFILENAME=\"a",
        "<html>404 Not Found</html>",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseVersionList(text, "Le Cartaval").found) << text;
}

// The texts are compared character by character: "10" is not newer than "9" because '1' sorts
// before '9'. A longer text with the same start is newer, and an empty text is never newer.
TEST(VersionCompare, TextOrderNotNumbers) {
    EXPECT_TRUE(IsNewerVersion("2006 SR3", "2006 SR2"));
    EXPECT_FALSE(IsNewerVersion("2006 SR2", "2006 SR2"));
    EXPECT_FALSE(IsNewerVersion("10", "9"));
    EXPECT_TRUE(IsNewerVersion("2006 SR2b", "2006 SR2"));
    EXPECT_FALSE(IsNewerVersion("", "2006 SR2"));
}

TEST(UpdateRequests, PathsHeadersAndProgress) {
    const NetRequest list = VersionListRequest();
    EXPECT_EQ(list.method, "GET");
    EXPECT_EQ(list.path, "/files/versions.xml");
    ASSERT_EQ(list.headers.size(), 1u);
    EXPECT_EQ(list.headers[0].second, "text/html");
    EXPECT_EQ(InstallerRequest("Cartaval SR3.exe").path, "/files/lecartaval/Cartaval%20SR3.exe");
    EXPECT_EQ(DownloadCountRequest("a.exe").path,
              "/download.php?RELATIVE_URL=/files/lecartaval/a.exe");
    EXPECT_EQ(InstallerRequest("a.exe").headers[0].second, "text/*");
    // The values fit one step per whole 4096 bytes plus one: 0 gives 1, 4096 gives 2, and 10000
    // gives 3.
    EXPECT_EQ(DownloadProgressSteps(10000), 3);
    EXPECT_EQ(DownloadProgressSteps(0), 1);
    EXPECT_EQ(DownloadProgressSteps(4096), 2);
}

// Each refused name is empty, a dot name, holds either folder separator, has a drive colon, or
// holds a line break.
TEST(UpdateRequests, FileNamesThatWouldLeaveTheFolderAreRefused) {
    for (const char* bad :
         {"", ".", "..", "../evil.exe", "sub/a.exe", "c:a.exe", "a\\b.exe", "a\nb.exe"})
        EXPECT_FALSE(IsSafeUpdateFileName(bad)) << bad;
    EXPECT_TRUE(IsSafeUpdateFileName("Cartaval_SR3.exe"));
}
