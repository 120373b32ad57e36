/*
 * Pulls values out of server reply pages by plain substring search, one line at a time through
 * text::SplitLines. Each parser stops at the first line that gives it what it looks for. When
 * nothing matches it returns an empty or absent result, so a changed page yields no value rather
 * than an error.
 */
#include "net/forumresponses.h"

#include "text/lists.h"

#include <vector>

namespace {

// The text after `open` up to `close`, when both are on the line in that order.
std::optional<std::string> Between(std::string_view line, std::string_view open,
                                   std::string_view close) {
    const size_t at = line.find(open);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t start = at + open.size();
    // The close is looked for only after the open, so a close that appears only before the open
    // gives nothing.
    const size_t end = line.find(close, start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(start, end - start));
}

// The key runs from after the marker (whose last character is its opening quote) to the
// next "'" or, when none follows, the next '"'.
std::optional<std::string> KeyAfter(std::string_view line, std::string_view marker) {
    const size_t at = line.find(marker);
    if (at == std::string_view::npos)
        return std::nullopt;
    const size_t start = at + marker.size();
    // "'" is searched over the rest of the line first and '"' only when no "'" follows, so the key
    // ends at the earliest "'" even if a '"' comes before it.
    size_t end = line.find('\'', start);
    if (end == std::string_view::npos)
        end = line.find('"', start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(start, end - start));
}

std::optional<std::string> Forum1User(std::string_view line) {
    for (std::string_view marker : {"<b>Logged in as:", "<b>Connect&eacute; en tant que :"}) {
        const size_t at = line.find(marker);
        // The first marker found decides: if its line lacks "\">" or "</a></b>" after it, nothing
        // is returned and the other marker is not tried.
        if (at != std::string_view::npos)
            return Between(line.substr(at + marker.size()), "\">", "</a></b>");
    }
    return std::nullopt;
}

} // namespace

PostKey ParsePostKey(int forum, std::string_view page) {
    const std::string_view marker = forum == 0 ? "input type=\"hidden\" name=\"posthash\" value=\""
                                               : "input type='hidden' name='auth_key' value='";
    PostKey result;
    bool keyFound = false;
    bool userFound = false;
    for (std::string_view line : text::SplitLines(page)) {
        // Only the first line holding the marker is used; if its key cannot be cut out, the key
        // stays empty, later lines are not tried, and Found() is false.
        if (!keyFound && line.find(marker) != std::string_view::npos) {
            keyFound = true;
            result.key = KeyAfter(line, marker).value_or("");
        }
        if (!userFound) {
            auto user =
                forum == 0 ? Between(line, "<strong>Bienvenue, ", ".</strong>") : Forum1User(line);
            if (user) {
                userFound = true;
                result.userName = *user;
            }
        }
        if (keyFound && userFound)
            break;
    }
    return result;
}

std::string ParseImageLink(std::string_view page) {
    for (std::string_view line : text::SplitLines(page)) {
        const size_t open = line.find("[IMG]");
        const size_t close = line.find("[/IMG]");
        // Lines where either tag starts the line are skipped, as is any line holding "Thumbnail".
        if (open == std::string_view::npos || close == std::string_view::npos || open == 0 ||
            close == 0 || close < open || line.find("Thumbnail") != std::string_view::npos)
            continue;
        // 6 is the length of "[/IMG]": in "x [IMG]u[/IMG]" open is 2 and close is 8, so 12
        // characters, "[IMG]u[/IMG]", are returned.
        return std::string(line.substr(open, close + 6 - open));
    }
    return {};
}

std::optional<std::string> ParseUploadResult(std::string_view page) {
    for (std::string_view line : text::SplitLines(page)) {
        if (line.find("RESULT=") == std::string_view::npos)
            continue;
        // This is the line's first '=', which may lie before "RESULT=": "A=1 RESULT=5" gives "1
        // RESULT=5".
        return std::string(line.substr(line.find('=') + 1));
    }
    return std::nullopt;
}
