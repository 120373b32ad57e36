#pragma once
// The update server's protocol as data: the version list request and its parsing, the
// version comparison, the installer download requests and the progress range.
#include "net/netrequest.h"

#include <cstdint>
#include <string>
#include <string_view>

struct LatestVersion {
    bool found = false;
    std::string version;  // as written in the list
    std::string fileName; // the installer's name, as written in the list
};

// GET "/files/versions.xml" with "Accept: text/html".
NetRequest VersionListRequest();

// Finds `appName`'s element in the version list (tags, attribute names and the name compared
// without regard to letter case; values cut from the text as received). Line ends are ignored,
// as if the lines had been joined.
LatestVersion ParseVersionList(std::string_view text, std::string_view appName);

// Versions are compared as text, byte by byte: "2006 SR3" is newer than "2006 SR2" and "10"
// counts as older than "9".
bool IsNewerVersion(std::string_view latest, std::string_view own);

// Whether a file name from the server may be stored in the program's folder: not empty, no
// folder part, no "." or "..", no control character. The list comes from outside; a name
// like "../x" must not choose where the download is written.
bool IsSafeUpdateFileName(std::string_view fileName);

// GET "/files/lecartaval/" + name, and the download counter the server is told about after a
// complete download; both with "Accept: text/*". The name is percent-encoded in the path.
NetRequest InstallerRequest(std::string_view fileName);
NetRequest DownloadCountRequest(std::string_view fileName);

// The progress bar's upper bound for a download of `contentLength` bytes read in blocks of
// 4096: length / 4096 + 1.
int DownloadProgressSteps(std::int64_t contentLength);
inline constexpr int kDownloadBlock = 4096;
