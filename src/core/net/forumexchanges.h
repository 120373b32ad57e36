#pragma once
// The requests of a forum export, in the order they run: A the post key, B the forum login,
// C1-C3 the picture on the image host, D the mission file to the archive, E the forum
// message, F1-F3 the announcement on the archive's own forum. Every request is a POST; the
// agent names and paths are those the servers expect.
#include "net/netrequest.h"

#include <optional>
#include <string>
#include <string_view>

struct ArchiveAccount {
    std::string user = "Cartaval";
    std::string password = "KoRaViLeTuN38";
};

// The fields of the mission upload (D), all model bytes.
struct MissionUpload {
    int forum = 0;
    std::string missionName;
    std::string missionType;
    std::string aircraftType;
    std::string startDate; // MM/DD/YYYY, sent as YYYY-MM-DD
    std::string missionMap;
    std::string weatherType;
    std::string messageText;
    std::string imageLink;
    std::string postedBy;
    std::string fileName;
    std::string missionText;
};

// What E and F2 carry besides the texts of forumtexts.h.
struct ForumPost {
    int forum = 0;
    std::string key;
    std::string missionName;
    std::string userName;
    std::string body;        // description + add-ons paragraph
    std::string messageText; // name heading + body
    std::string link;        // DownloadLink(), still open
    std::string imageLink;   // empty without a picture
};

NetRequest PostKeyRequest(int forum);                                                // A
NetRequest ForumLoginRequest(int forum, std::string_view user, std::string_view pw); // B
NetRequest ImageLoginRequest();                                                      // C1
// C2; nothing when the body would not fit kImageBodyLimit bytes (the picture is refused
// before anything is sent).
std::optional<NetRequest> ImageUploadRequest(std::string_view path, std::string_view bytes);
NetRequest ImageLogoutRequest();                               // C3
NetRequest MissionUploadRequest(const MissionUpload& upload);  // D
NetRequest ForumMessageRequest(const ForumPost& post);         // E
NetRequest ArchiveLoginRequest(const ArchiveAccount& account); // F1
NetRequest AnnouncementRequest(const ForumPost& post);         // F2
NetRequest ArchiveLogoutRequest();                             // F3

// The image host's upload body is limited to this many bytes, the picture included.
inline constexpr size_t kImageBodyLimit = 1052672;
// Whether a picture of `byteCount` bytes stored at `path` fits the upload body.
bool ImageFitsUpload(std::string_view path, size_t byteCount);
