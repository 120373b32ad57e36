/*
 * Builds the update server's GET requests and reads its version list. ParseVersionList joins the
 * received lines and makes an upper-cased copy of the same length. It searches the copy and cuts
 * values from the original at the same positions, so values keep their case. The search runs in a
 * fixed order: the <APPLICATIONS> tag, then the named application's element after it, then
 * VERSION, then UPDATEFILENAME after the version's closing quote; any miss leaves found false.
 * Every request goes to the Update server with the default agent and one Accept header.
 */
#include "net/updateprotocol.h"

#include "net/urlencodedform.h"
#include "text/bytes.h"

namespace {

// The text after `marker` (searched in `upper` from `from`) up to the next '"', cut from
// `text`; npos in `next` when either is missing.
std::string QuotedAfter(std::string_view text, std::string_view upper, std::string_view marker,
                        size_t from, size_t& next) {
    // Reset first so that every early return reports a miss; a found value may be empty, so
    // callers test `next`, not the text.
    next = std::string_view::npos;
    const size_t at = upper.find(marker, from);
    if (at == std::string_view::npos)
        return {};
    const size_t start = at + marker.size();
    const size_t end = upper.find('"', start);
    if (end == std::string_view::npos)
        return {};
    next = end + 1;
    return std::string(text.substr(start, end - start));
}

std::string WithoutLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

NetRequest UpdateGet(std::string path, const char* accept) {
    NetRequest r;
    r.server = NetServer::Update;
    r.method = "GET";
    r.path = std::move(path);
    r.agent = kDefaultAgent;
    r.headers = {{"Accept", accept}};
    return r;
}

} // namespace

NetRequest VersionListRequest() {
    return UpdateGet("/files/versions.xml", "text/html");
}

LatestVersion ParseVersionList(std::string_view received, std::string_view appName) {
    const std::string text = WithoutLineEnds(received);
    const std::string upper = text::ToUpper(text);
    LatestVersion result;
    const size_t list = upper.find("<APPLICATIONS>");
    if (list == std::string::npos)
        return result;
    // The closing quote after the name keeps "X" from matching an application named "XY"; the
    // search starts past the list tag.
    const std::string element = "<APPLICATION NAME=\"" + text::ToUpper(appName) + "\"";
    const size_t app = upper.find(element, list + 1);
    if (app == std::string::npos)
        return result;
    size_t next = 0;
    std::string version = QuotedAfter(text, upper, "VERSION=\"", app + 1, next);
    if (next == std::string::npos)
        return result;
    // `next` serves as the start, copied in by value before QuotedAfter resets it, and then as the
    // place after this value.
    std::string fileName = QuotedAfter(text, upper, "UPDATEFILENAME=\"", next, next);
    if (next == std::string::npos)
        return result;
    result = {true, std::move(version), std::move(fileName)};
    return result;
}

bool IsNewerVersion(std::string_view latest, std::string_view own) {
    return latest.compare(own) > 0;
}

bool IsSafeUpdateFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

NetRequest InstallerRequest(std::string_view fileName) {
    return UpdateGet("/files/lecartaval/" + UrlEncode(fileName), "text/*");
}

NetRequest DownloadCountRequest(std::string_view fileName) {
    return UpdateGet("/download.php?RELATIVE_URL=/files/lecartaval/" + UrlEncode(fileName),
                     "text/*");
}

// Negative lengths count as 0 and give 1 step; 8192 bytes give 8192 / 4096 + 1 = 3.
int DownloadProgressSteps(std::int64_t contentLength) {
    if (contentLength < 0)
        contentLength = 0;
    return static_cast<int>(contentLength / kDownloadBlock + 1);
}
