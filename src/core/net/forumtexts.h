#pragma once
// The texts of a forum post built from the mission: its name and upload file name from the
// document's title, the required add-ons paragraph, the message, the download link and the
// archive's announcement. Forum 0 is Bravo7 (French), forum 1 Delta9 (English).
#include <string>
#include <string_view>
#include <vector>

// The title without a final ".MSN" (exact case), each "_" shown as a blank.
std::string MissionNameFromTitle(std::string_view title);
// The title with each blank as "_", and ".msn" appended unless it ends with ".MSN".
std::string UploadFileNameFromTitle(std::string_view title);
// Each type once, in the order first met.
std::vector<std::string> DistinctTypes(const std::vector<std::string>& types);
std::string AddonsParagraph(int forum, std::string_view theater,
                            const std::vector<std::string>& airTypes,
                            const std::vector<std::string>& groundTypes);
// description + blank line + add-ons paragraph.
std::string PostBody(std::string_view description, std::string_view addons);
// The name in bold large print, a blank line, then the body.
std::string PostMessageText(std::string_view missionName, std::string_view body);
// "[url=" + page + uploadResult + "]" + fileName; the caller closes it with "[/url]".
std::string DownloadLink(std::string_view downloadPage, std::string_view uploadResult,
                         std::string_view fileName);
// The forum message of exchange E: message, blank line, link, and the picture when posted.
std::string ForumMessage(std::string_view messageText, std::string_view link,
                         std::string_view imageLink);
std::string Announcement(int forum, std::string_view missionName, std::string_view userName,
                         std::string_view body, std::string_view link, std::string_view imageLink);
// "MM/DD/YYYY" as "YYYY-MM-DD"; a text of another shape is kept as it is.
std::string ArchiveDate(std::string_view startDate);
// "BRAVO7", "DELTA9" or "FORUM_INCONNU".
std::string ForumTag(int forum);
