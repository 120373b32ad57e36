#pragma once
// Posts the current mission to a forum: the post key (logging in through the "Identification"
// dialog when needed), the picture on the image host, the mission file to the archive, the
// forum message and the archive's announcement, one exchange after the other in one session
// (the forums' cookies hold between them). Messages and questions go through the prompter.
//
// The user's password lives only in the login request being sent: it is never kept, written
// or logged. A server whose host is a placeholder is reported as not configured and nothing
// is sent. The document, the settings and the prompter must outlive the poster.
#include "net/forumexchanges.h"
#include "net/forumresponses.h"
#include "net/serversettings.h"

#include <QCoreApplication>
#include <QString>

#include <string>

class COrvaneDoc;
class HttpSession;
class Prompter;
class QWidget;

// What the export dialog hands over, as the user left it (model bytes).
struct ForumPostForm {
    int forum = 0;
    std::string missionName;
    std::string description;
    std::string addons;
    bool withPicture = false;
    QString picturePath; // screenshot.png
};

class CForumPoster {
    Q_DECLARE_TR_FUNCTIONS(CForumPoster)
public:
    CForumPoster(COrvaneDoc& doc, const ServerSettings& servers, Prompter& prompter,
                 QWidget* parent);

    // Runs the export; true when the forum message was sent.
    bool Post(const ForumPostForm& form);
    // Ends the running exchange; Post sends nothing more and returns false. For a Cancel
    // button while Post runs (user input must then be allowed).
    void Cancel();
    // Whether the windows take user input while an exchange runs (off by default).
    void SetAllowUserInput(bool allow) { allowUserInput_ = allow; }
    // Milliseconds without data after which an exchange fails.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

private:
    bool CheckConfigured(const ForumPostForm& form);
    bool Run(HttpSession& session, const ForumPostForm& form);
    MissionUpload Upload(const ForumPostForm& form, const std::string& messageText,
                         const std::string& imageLink, const std::string& userName,
                         const std::string& fileName);
    bool PostMessages(HttpSession& session, const ForumPost& post);
    bool GetPostKey(HttpSession& session, int forum, PostKey& key);
    bool LoginAndRetry(HttpSession& session, int forum, PostKey& key);
    std::string UploadImage(HttpSession& session, const QString& path);
    std::string UploadMission(HttpSession& session, const MissionUpload& upload, bool& uploaded);

    COrvaneDoc& doc_;
    const ServerSettings& servers_;
    Prompter& prompter_;
    QWidget* parent_;
    int timeoutMs_ = 20000;
    HttpSession* session_ = nullptr; // while Post runs
    bool cancelled_ = false;
    bool allowUserInput_ = false;
};
