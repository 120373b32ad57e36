/*
 * Assembles the forum texts from mission data by string concatenation, with CRLF line ends and
 * bracket markup throughout. DownloadLink leaves its url tag open. ForumMessage and Announcement
 * each close it with "[/url]" right after the link, so a link must pass through one of them before
 * it is sent.
 */
#include "net/forumtexts.h"

#include <algorithm>

namespace {

std::string Replaced(std::string_view text, char from, char to) {
    std::string out(text);
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

std::string MissionNameFromTitle(std::string_view title) {
    // Only the exact-case suffix is cut: "Dawn_Raid.MSN" gives "Dawn Raid", while "Dawn_Raid.msn"
    // keeps its suffix and gives "Dawn Raid.msn".
    if (EndsWith(title, ".MSN"))
        title.remove_suffix(4);
    return Replaced(title, '_', ' ');
}

std::string UploadFileNameFromTitle(std::string_view title) {
    std::string name = Replaced(title, ' ', '_');
    // The test is exact-case: "Raid.MSN" is kept as it is, while "Dawn Raid" becomes
    // "Dawn_Raid.msn".
    if (!EndsWith(name, ".MSN"))
        name += ".msn";
    return name;
}

std::vector<std::string> DistinctTypes(const std::vector<std::string>& types) {
    std::vector<std::string> out;
    // Each type is compared with every type kept so far, so the first occurrence fixes the order.
    for (const std::string& t : types)
        if (std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    return out;
}

std::string AddonsParagraph(int forum, std::string_view theater,
                            const std::vector<std::string>& airTypes,
                            const std::vector<std::string>& groundTypes) {
    std::string text = forum == 0 ? "[B]Addons requis :[/B]\r\n[LIST]\r\n[*]Th\xE9\xE2tre : "
                                  : "[B]Required Addons :[/B]\r\n[LIST]\r\n[*]Theater : ";
    text += theater;
    // Air types come first, then ground types; each list is deduplicated on its own, so air
    // {"A","A"} with ground {"A"} lists "[*]A" twice.
    for (const auto* list : {&airTypes, &groundTypes})
        for (const std::string& type : DistinctTypes(*list))
            text += "\r\n[*]" + type;
    text += "\r\n[/LIST]";
    return text;
}

std::string PostBody(std::string_view description, std::string_view addons) {
    return std::string(description) + "\r\n\r\n" + std::string(addons);
}

std::string PostMessageText(std::string_view missionName, std::string_view body) {
    return "[B][SIZE=5]" + std::string(missionName) + "[/SIZE][/B]\r\n\r\n" + std::string(body);
}

std::string DownloadLink(std::string_view downloadPage, std::string_view uploadResult,
                         std::string_view fileName) {
    // Left open on purpose: the caller appends "[/url]" after any text it adds.
    return "[url=" + std::string(downloadPage) + std::string(uploadResult) + "]" +
           std::string(fileName);
}

std::string ForumMessage(std::string_view messageText, std::string_view link,
                         std::string_view imageLink) {
    // Message, blank line, link closed by "[/url]", then three CRLFs; the picture line comes only
    // when there is one, and one more CRLF ends the text either way.
    std::string text =
        std::string(messageText) + "\r\n\r\n" + std::string(link) + "[/url]\r\n\r\n\r\n";
    if (!imageLink.empty())
        text += std::string(imageLink) + "\r\n";
    return text + "\r\n";
}

std::string Announcement(int forum, std::string_view missionName, std::string_view userName,
                         std::string_view body, std::string_view link, std::string_view imageLink) {
    std::string text = "[b][size=24]" + std::string(missionName) + "[/size][/b]" +
                       "\r\n\r\nMission post\xE9"
                       "e sur le forum " +
                       (forum == 0 ? "BRAVO7 " : "DELTA9 ") + " par " + std::string(userName) +
                       ".\r\n\r\n[B]Briefing :[/B]\r\n\r\n" + std::string(body) + "\r\n\r\n" +
                       std::string(link) + "[/url]\r\n \r\n \r\n ";
    // Without a picture, the text ends in the blank-padded lines after the link.
    if (!imageLink.empty())
        text += "\r\n" + std::string(imageLink) + "\r\n";
    return text;
}

std::string ArchiveDate(std::string_view date) {
    const size_t first = date.find('/');
    // second stays npos when there is no first slash, so a date without slashes and a date with
    // one slash are both returned unchanged.
    const size_t second = first == std::string_view::npos ? first : date.find('/', first + 1);
    if (second == std::string_view::npos)
        return std::string(date);
    // "07/14/1944" has slashes at 2 and 5, giving "1944" + "-" + "07" + "-" + "14". Any text with
    // two slashes is rearranged this way, and a third slash stays inside the year part.
    return std::string(date.substr(second + 1)) + "-" + std::string(date.substr(0, first)) + "-" +
           std::string(date.substr(first + 1, second - first - 1));
}

std::string ForumTag(int forum) {
    // Every number other than 0 and 1 gives the fallback tag.
    return forum == 0 ? "BRAVO7" : forum == 1 ? "DELTA9" : "FORUM_INCONNU";
}
