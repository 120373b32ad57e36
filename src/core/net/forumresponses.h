#pragma once
// What the export reads back from the servers, line by line (lines end at LF, a CR before it
// is dropped). Responses come from outside: missing markers give empty results, never a read
// past the text.
#include <optional>
#include <string>
#include <string_view>

struct PostKey {
    std::string key;
    std::string userName;
    bool Found() const { return !key.empty() && !userName.empty(); }
};

// The reply page of exchange A for forum 0 (posthash and "Bienvenue, ") or forum 1
// (auth_key and the "Logged in as:" / "Connect&eacute; en tant que :" line).
PostKey ParsePostKey(int forum, std::string_view page);
// The first line holding "[IMG]" and "[/IMG]" past its start and no "Thumbnail": the text
// from "[IMG]" through "[/IMG]"; empty when there is none.
std::string ParseImageLink(std::string_view page);
// After the first "=" of the first line holding "RESULT="; nothing when no line holds it.
std::optional<std::string> ParseUploadResult(std::string_view page);
