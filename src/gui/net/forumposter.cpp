/*
 * Posts the document's mission to one of two forums over one HTTP session. It checks that every
 * needed server is configured, gets a post key (logging in through a dialog when there is none),
 * optionally uploads the map picture, uploads the mission, then posts the forum message and an
 * archive announcement. Cancel may arrive while Post runs: it sets a flag and cancels the live
 * session, and Run checks the flag between exchanges. session_ points at the session only for the
 * duration of Post.
 */
#include "net/forumposter.h"

#include "dialogs/orvanedlglogin.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "net/forumtexts.h"
#include "platform/httpsession.h"
#include "platform/qtext.h"
#include "prompter.h"

#include <QFile>

#include <vector>

namespace {

// The reply's bytes are copied unchanged, without any text conversion.
std::string BodyText(const QByteArray& bytes) {
    return bytes.toStdString();
}

} // namespace

CForumPoster::CForumPoster(COrvaneDoc& doc, const ServerSettings& servers, Prompter& prompter,
                           QWidget* parent)
    : doc_(doc), servers_(servers), prompter_(prompter), parent_(parent) {}

// Every server the export will talk to must be configured before the first byte is sent.
bool CForumPoster::CheckConfigured(const ForumPostForm& form) {
    // Forum 0 selects Forum0 and any other value Forum1. The archive is always needed, and a
    // picture adds the two image servers.
    std::vector<NetServer> needed = {form.forum == 0 ? NetServer::Forum0 : NetServer::Forum1,
                                     NetServer::Archive};
    if (form.withPicture)
        needed.insert(needed.end(), {NetServer::ImageLogin, NetServer::ImageUpload});
    for (NetServer server : needed) {
        // Stops at the first unconfigured server, naming its section and the settings file in the
        // message.
        if (!servers_.Address(server).IsConfigured()) {
            prompter_.Message(
                StringId::ServerNotConfigured,
                {ServerSectionName(server), ToModel(QString::fromStdString(servers_.FileName()))});
            return false;
        }
    }
    return true;
}

bool CForumPoster::GetPostKey(HttpSession& session, int forum, PostKey& key) {
    const HttpSession::Result reply = session.Send(PostKeyRequest(forum));
    // A failed reply resets the key, so Found reports false instead of keeping an earlier key.
    key = reply.ok ? ParsePostKey(forum, BodyText(reply.body)) : PostKey{};
    return key.Found();
}

// The login dialog, the login request (its answer is not read) and the key asked again.
bool CForumPoster::LoginAndRetry(HttpSession& session, int forum, PostKey& key) {
    COrvaneDlgLogin login(parent_);
    // Closing the dialog without accepting sends nothing and leaves the key unfound.
    if (login.exec() != QDialog::Accepted)
        return false;
    session.Send(ForumLoginRequest(forum, ToModel(login.UserName()), ToModel(login.Password())));
    return GetPostKey(session, forum, key);
}

std::string CForumPoster::UploadImage(HttpSession& session, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::string pathBytes = ToModel(path);
    // A file over the limit is refused with its size and the limit shown; the read below never
    // takes more than the limit.
    if (!ImageFitsUpload(pathBytes, static_cast<size_t>(file.size()))) {
        prompter_.Message(StringId::MapPictureTooLarge,
                          {std::to_string(file.size()), std::to_string(kImageBodyLimit)});
        return {};
    }
    const std::optional<NetRequest> upload =
        ImageUploadRequest(pathBytes, BodyText(file.read(kImageBodyLimit)));
    if (!upload)
        return {};
    // The upload sits between the image login and logout, whose replies are not read. Only the
    // upload's reply is parsed, and an empty string means no link.
    session.Send(ImageLoginRequest());
    const HttpSession::Result reply = session.Send(*upload);
    session.Send(ImageLogoutRequest());
    return reply.ok ? ParseImageLink(BodyText(reply.body)) : std::string();
}

std::string CForumPoster::UploadMission(HttpSession& session, const MissionUpload& upload,
                                        bool& uploaded) {
    const HttpSession::Result reply = session.Send(MissionUploadRequest(upload));
    const std::optional<std::string> result =
        reply.Succeeded() ? ParseUploadResult(BodyText(reply.body)) : std::nullopt;
    // uploaded tells whether the server's reply held a result; the returned text is then that
    // result, else empty.
    uploaded = result.has_value();
    return result.value_or("");
}

bool CForumPoster::Post(const ForumPostForm& form) {
    if (!CheckConfigured(form))
        return false;
    HttpSession session(servers_);
    session.SetTimeout(timeoutMs_);
    session.SetAllowUserInput(allowUserInput_);
    // The flag is reset for each post, so a cancel from an earlier post does not stop this one.
    cancelled_ = false;
    session_ = &session;
    const bool posted = Run(session, form);
    session_ = nullptr;
    // A cancel during the last exchange turns a successful run into false.
    return posted && !cancelled_;
}

void CForumPoster::Cancel() {
    cancelled_ = true;
    if (session_)
        session_->Cancel();
}

// The exchanges in order; a cancel stops before the next one.
bool CForumPoster::Run(HttpSession& session, const ForumPostForm& form) {
    PostKey key;
    // Login is tried only when the first key request failed and no cancel came in; a cancelled run
    // ends without the "not identified" message.
    if (!GetPostKey(session, form.forum, key) &&
        (cancelled_ || !LoginAndRetry(session, form.forum, key))) {
        if (!cancelled_)
            prompter_.Message(StringId::ForumNotIdentified, {});
        return false;
    }
    prompter_.Message(StringId::ForumIdentified, {});
    bool declined = false;
    std::string imageLink;
    if (form.withPicture && !cancelled_) {
        imageLink = UploadImage(session, form.picturePath);
        if (!imageLink.empty())
            prompter_.Message(StringId::ImagePosted, {imageLink});
        else if (!cancelled_)
            declined =
                prompter_.AskYesNoCancel(StringId::ImageNotPosted, {}) != Prompter::Answer::Yes;
    }
    if (cancelled_)
        return false;
    const std::string body = PostBody(form.description, form.addons);
    const std::string messageText = PostMessageText(form.missionName, body);
    const std::string fileName = UploadFileNameFromTitle(doc_.Title());
    bool uploaded = false;
    const std::string result = UploadMission(
        session, Upload(form, messageText, imageLink, key.userName, fileName), uploaded);
    // The upload result becomes part of the download link posted in the messages.
    if (declined || !uploaded || cancelled_)
        return false;
    return PostMessages(session,
                        {form.forum, key.key, form.missionName, key.userName, body, messageText,
                         DownloadLink(servers_.DownloadPage(), result, fileName), imageLink});
}

MissionUpload CForumPoster::Upload(const ForumPostForm& form, const std::string& messageText,
                                   const std::string& imageLink, const std::string& userName,
                                   const std::string& fileName) {
    const CMissionHeader& header = doc_.Header();
    return {form.forum,
            form.missionName,
            header.MissionType,
            header.AircraftType,
            header.StartDate,
            header.MissionMap,
            doc_.Weather().WeatherType,
            messageText,
            imageLink,
            userName,
            fileName,
            doc_.MissionText(prompter_)};
}

// The forum message, then the announcement whatever the message gave.
bool CForumPoster::PostMessages(HttpSession& session, const ForumPost& post) {
    // The announcement is sent whether or not the message succeeded, wrapped in the archive login
    // and logout. The return value reports only the message.
    const bool posted = session.Send(ForumMessageRequest(post)).Succeeded();
    if (cancelled_)
        return false;
    session.Send(ArchiveLoginRequest(servers_.Account()));
    session.Send(AnnouncementRequest(post));
    session.Send(ArchiveLogoutRequest());
    return posted;
}
