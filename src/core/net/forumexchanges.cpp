/*
 * Builds each request of a forum export as a NetRequest value and sends nothing itself. Small
 * helpers give every request the POST method, then either a url-encoded form or a multipart body
 * with its matching Content-Type header. Forum 0 takes one branch and every other forum number
 * takes the forum 1 branch. The picture upload is sized before it is built: ImageFitsUpload and
 * ImageUploadRequest share ImageHead and the base-name rule, so the size estimate counts the same
 * bytes the real body holds.
 */
#include "net/forumexchanges.h"

#include "net/forumtexts.h"
#include "net/multipartbody.h"
#include "net/urlencodedform.h"

namespace {

constexpr const char* kImageMaxFileSize = "1048576";

// Every request passes through here, so method, server, path and agent are set in one place;
// headers and body are left for the callers below.
NetRequest Post(NetServer server, std::string path, const char* agent) {
    NetRequest r;
    r.server = server;
    r.method = "POST";
    r.path = std::move(path);
    r.agent = agent;
    return r;
}

NetRequest UrlEncoded(NetServer server, std::string path, const char* agent,
                      const UrlEncodedForm& form) {
    NetRequest r = Post(server, std::move(path), agent);
    r.headers = {{"Content-Type", UrlEncodedForm::kContentType}};
    r.body = form.Body();
    return r;
}

NetRequest Multipart(NetServer server, std::string path, const char* agent, std::string body) {
    NetRequest r = Post(server, std::move(path), agent);
    r.headers = {{"Content-Type", MultipartBody::kContentType}};
    r.body = std::move(body);
    return r;
}

// The opening field of both the size estimate and the real upload body, so a change here changes
// both alike.
MultipartBody ImageHead() {
    MultipartBody body;
    body.AddField("MAX_FILE_SIZE", kImageMaxFileSize);
    return body;
}

} // namespace

NetRequest PostKeyRequest(int forum) {
    UrlEncodedForm form;
    // Any forum number other than 0 gets the forum 1 request.
    if (forum == 0) {
        form.Add("do", "newreply").Add("noquote", "1").Add("p", "174109");
        return UrlEncoded(NetServer::Forum0, "/newreply.php?", "Auth_Key", form);
    }
    form.Add("act", "Post").Add("CODE", "00").Add("f", "12");
    return UrlEncoded(NetServer::Forum1, "/forum/index.php", "Auth_Key", form);
}

NetRequest ForumLoginRequest(int forum, std::string_view user, std::string_view password) {
    UrlEncodedForm form;
    if (forum == 0) {
        form.Add("do", "login").Add("forceredirect", "1").Add("cookieuser", "1");
        form.Add("vb_login_username", user).Add("vb_login_password", password).AddFlag("submit");
        return UrlEncoded(NetServer::Forum0, "/login.php", "Auth_Key", form);
    }
    form.Add("act", "Login").Add("CODE", "01").Add("CookieDate", "1");
    form.Add("UserName", user).Add("PassWord", password).AddFlag("submit");
    return UrlEncoded(NetServer::Forum1, "/forum/index.php", "Auth_Key", form);
}

NetRequest ImageLoginRequest() {
    // An empty body under the multipart Content-Type; the path's query is sent exactly as written.
    return Multipart(NetServer::ImageLogin, "/setlogin.php?login=5b7e19c3a0d24f86e1b3c9075d2a8f64",
                     "snapdepot", {});
}

namespace {

// The picture goes out under its own name only: the folder it was saved in would tell the image
// host the user's home folder and login name.
std::string_view FileNameOf(std::string_view path) {
    // Either separator counts, so "C:\shots/pic.jpg" and "/data/pic.jpg" both give "pic.jpg"; a
    // path with no separator is returned whole.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

bool ImageFitsUpload(std::string_view path, size_t byteCount) {
    // The body minus the picture: the head field, the file part's headers with zero content bytes
    // (FilePartSize adds the part's trailing CRLF), and the closing delimiter alone, taken from an
    // empty body's Finish.
    const size_t fixed =
        ImageHead().Body().size() +
        MultipartBody::FilePartSize("fileupload", FileNameOf(path), "image/pjpeg", 0) +
        MultipartBody().Finish().Body().size();
    // The count is checked alone first so that fixed + byteCount cannot wrap around for a count
    // near the size_t maximum and slip past the second test.
    return byteCount <= kImageBodyLimit && fixed + byteCount <= kImageBodyLimit;
}

std::optional<NetRequest> ImageUploadRequest(std::string_view path, std::string_view bytes) {
    // A refused picture returns here, before any body is built or its bytes copied.
    if (!ImageFitsUpload(path, bytes.size()))
        return std::nullopt;
    MultipartBody body = ImageHead();
    // Finish must come last: anything added after it would follow the closing delimiter.
    body.AddFile("fileupload", FileNameOf(path), "image/pjpeg", bytes).Finish();
    return Multipart(NetServer::ImageUpload, "/", "snapdepot", body.Body());
}

NetRequest ImageLogoutRequest() {
    return Multipart(NetServer::ImageLogin, "/logout.php", "snapdepot", {});
}

NetRequest MissionUploadRequest(const MissionUpload& u) {
    MultipartBody body;
    body.AddField("TITLE", u.missionName).AddField("MISSION_TYPE", u.missionType);
    // The start date goes through ArchiveDate; every other field is written as given.
    body.AddField("AIRCRAFT", u.aircraftType).AddField("MISSION_DATE", ArchiveDate(u.startDate));
    body.AddField("MAP", u.missionMap).AddField("WEATHER", u.weatherType);
    body.AddField("BRIEFING", u.messageText).AddField("IMAGE_LINK", u.imageLink);
    body.AddField("POSTED_BY", u.postedBy).AddField("FORUM", ForumTag(u.forum));
    body.AddFile("file", u.fileName, "application/octet-stream", u.missionText).Finish();
    return Multipart(NetServer::Archive, "/missions/upload.php", "UploadFileFromCartaval",
                     body.Body());
}

NetRequest ForumMessageRequest(const ForumPost& p) {
    const std::string message = ForumMessage(p.messageText, p.link, p.imageLink);
    MultipartBody body;
    // Forum 0 sends the key as "posthash" and every other forum as "auth_key", the same names
    // ParsePostKey reads them by.
    if (p.forum == 0) {
        body.AddField("do", "postreply").AddField("noquote", "1").AddField("posthash", p.key);
        body.AddField("t", "99592").AddField("message", message).Finish();
        return Multipart(NetServer::Forum0, "/newreply.php", kDefaultAgent, body.Body());
    }
    body.AddField("st", "0").AddField("act", "Post").AddField("s", "").AddField("f", "12");
    body.AddField("auth_key", p.key).AddField("MAX_FILE_SIZE", "512000").AddField("CODE", "01");
    body.AddField("post_key", "").AddField("TopicTitle", p.missionName);
    body.AddField("TopicDesc", "Posted with Le Cartaval").AddField("Post", message).Finish();
    return Multipart(NetServer::Forum1, "/forum/index.php", kDefaultAgent, body.Body());
}

NetRequest ArchiveLoginRequest(const ArchiveAccount& account) {
    UrlEncodedForm form;
    form.Add("username", account.user).Add("password", account.password);
    form.Add("redirect", "").Add("login", "Connexion");
    return UrlEncoded(NetServer::Archive, "/forums/login.php", kDefaultAgent, form);
}

NetRequest AnnouncementRequest(const ForumPost& p) {
    UrlEncodedForm form;
    form.Add("subject", "[ MISSION ] " + p.missionName);
    form.Add("message",
             Announcement(p.forum, p.missionName, p.userName, p.body, p.link, p.imageLink));
    form.Add("mode", "newtopic").Add("f", "3").Add("post", "Envoyer");
    return UrlEncoded(NetServer::Archive, "/forums/posting.php", kDefaultAgent, form);
}

NetRequest ArchiveLogoutRequest() {
    UrlEncodedForm form;
    form.Add("logout", "true");
    return UrlEncoded(NetServer::Archive, "/forums/login.php", kDefaultAgent, form);
}
