/*
 * Checks for updates and downloads them over HttpSession. CheckForUpdate fills latest_, and
 * DownloadUpdate, InstallerPath and StartInstaller take the installer's name from it, so the check
 * must come first. DoUpdate chains the download, the caller's save question and the start of the
 * installer, and stops at the first failure. The installer streams into a QSaveFile that is
 * committed only when the exchange ended with status 200 and was not cancelled; otherwise the
 * writing is cancelled and the target path is left as it was.
 */
#include "net/updateservice.h"

#include "config/axw1config.h"
#include "ids/stringids.h"
#include "net/progressdownloaddlg.h"
#include "platform/httpsession.h"
#include "platform/qtext.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressDialog>
#include <QSaveFile>

namespace {

// The program folder as text, used for the installer path and as the installer's working
// directory.
QString FolderText(const CAXW1Config& config) {
    return QString::fromStdString(config.GetAppFolder().string());
}

} // namespace

CUpdateService::CUpdateService(const CAXW1Config& config, Prompter& prompter, QWidget* parent)
    : config_(config), prompter_(prompter), parent_(parent),
      servers_(ServerSettings::Load(config.GetAppFolder())) {}

QString CUpdateService::InstallerPath() const {
    // The path is built from latest_, so it names the right installer only after a check has found
    // a version.
    return QDir(FolderText(config_)).filePath(FromModel(latest_.fileName));
}

bool CUpdateService::ReportNotConfigured() {
    // Names the update section and the settings file. Returning false lets DownloadUpdate return
    // the call directly.
    prompter_.Message(StringId::ServerNotConfigured,
                      {ServerSectionName(NetServer::Update),
                       ToModel(QString::fromStdString(servers_.FileName()))});
    return false;
}

CUpdateService::Check CUpdateService::CheckForUpdate(bool quietWhenNotConfigured) {
    // latest_ is cleared first, so an unconfigured, cancelled or failed check leaves found false
    // and DownloadUpdate then refuses.
    latest_ = {};
    if (!servers_.Address(NetServer::Update).IsConfigured()) {
        if (!quietWhenNotConfigured)
            ReportNotConfigured();
        return Check::NotConfigured;
    }
    HttpSession session(servers_);
    session.SetTimeout(timeoutMs_);
    // A slow server shows a window after a moment, whose Annuler ends the check quietly.
    QProgressDialog waiting(tr("Recherche d'une nouvelle version..."), tr("Annuler"), 0, 0,
                            parent_);
    waiting.setWindowModality(Qt::WindowModal);
    // With minimum and maximum both 0 the window is a busy indicator, and it is shown only once
    // kShowCheckAfterMs has passed.
    waiting.setMinimumDuration(kShowCheckAfterMs);
    QObject::connect(&waiting, &QProgressDialog::canceled, &session, &HttpSession::Cancel);
    const HttpSession::Result reply = session.Send(VersionListRequest());
    // The window is reset in every outcome, before any message box is shown.
    waiting.reset();
    if (reply.cancelled)
        return Check::Cancelled;
    if (reply.Succeeded())
        latest_ = ParseVersionList(reply.body.toStdString(), config_.GetVersionInfo("ProductName"));
    // A page that is not the list (an error page, a list without this program) says nothing
    // about our version: it is a failed check, not an up-to-date one.
    if (!latest_.found) {
        prompter_.Message(StringId::UpdateCheckError, {});
        return Check::Failed;
    }
    // The answer is Available only when the listed version is newer than this program's
    // FileVersion.
    return IsNewerVersion(latest_.version, config_.GetVersionInfo("FileVersion")) ? Check::Available
                                                                                  : Check::UpToDate;
}

void CUpdateService::ReportDownloadFailure(const QString& reason) {
    prompter_.Message(StringId::UpdateDownloadFailed, {ToModel(reason)});
}

// The installer's bytes go to `file` as they come, the progress window following them.
HttpSession::Result CUpdateService::FetchInstaller(HttpSession& session,
                                                   CProgressDownloadDlg& progress,
                                                   QSaveFile& file) const {
    int status = 0;
    qint64 written = 0;
    // When the headers arrive, the range is set from the announced length, and the status is kept
    // for the block callback.
    const auto onHeaders = [&](int code, qint64 length) {
        status = code;
        progress.SetRange(DownloadProgressSteps(length));
    };
    const auto onBlock = [&](const QByteArray& block) {
        if (status != 200)
            return true; // an error page is read, never stored
        written += block.size();
        // The position counts in units of kDownloadBlock bytes.
        progress.SetPosition(static_cast<int>(written / kDownloadBlock));
        // Reports to Fetch whether the whole block was written, so a short write on disk shows up
        // as a failure.
        return file.write(block) == block.size();
    };
    return session.Fetch(InstallerRequest(latest_.fileName), onHeaders, onBlock);
}

// Why the download is not complete and in place; empty when it is (the file then committed).
QString CUpdateService::DownloadFailure(const HttpSession::Result& result, QSaveFile& file) {
    // A cancel is checked first so it is never reported as an error, and the commit runs last,
    // only for a good 200 reply.
    if (result.cancelled)
        return QStringLiteral("cancelled");
    if (!result.ok)
        return result.error;
    if (result.status != 200)
        return tr("Le serveur a répondu par le code %1.").arg(result.status);
    if (!file.commit())
        return file.errorString();
    return {};
}

bool CUpdateService::DownloadUpdate() {
    if (!servers_.Address(NetServer::Update).IsConfigured())
        return ReportNotConfigured();
    // Refuses before any file is opened when no version was found or when IsSafeUpdateFileName
    // rejects the name.
    if (!latest_.found || !IsSafeUpdateFileName(latest_.fileName)) {
        ReportDownloadFailure(tr("Le nom du fichier de mise à jour est refusé : %1")
                                  .arg(FromModel(latest_.fileName)));
        return false;
    }
    // QSaveFile writes to a temporary file, and the installer path itself changes only at commit.
    QSaveFile file(InstallerPath());
    if (!file.open(QIODevice::WriteOnly)) {
        ReportDownloadFailure(file.errorString());
        return false;
    }
    CProgressDownloadDlg progress(parent_);
    HttpSession session(servers_);
    session.SetTimeout(timeoutMs_);
    // User input is allowed so the progress window's Annuler can be clicked during Fetch.
    session.SetAllowUserInput(true); // the progress window is application-modal
    QObject::connect(&progress, &CProgressDownloadDlg::cancelRequested, &session,
                     &HttpSession::Cancel);
    progress.ShowNow();
    const HttpSession::Result result = FetchInstaller(session, progress, file);
    const QString failure = DownloadFailure(result, file);
    if (!failure.isEmpty()) {
        // Discards the temporary file, so an earlier file at the installer path stays as it was.
        file.cancelWriting();
        progress.hide();
        // A cancel by the user is not reported.
        if (!result.cancelled)
            ReportDownloadFailure(failure);
        return false;
    }
    // The server counts complete downloads; its answer does not matter.
    session.Send(DownloadCountRequest(latest_.fileName));
    progress.hide();
    return true;
}

bool CUpdateService::StartInstaller() {
    const QString path = InstallerPath();
    // Adds execute permission for the owner before starting, and the installer then runs detached
    // with the program folder as its working directory.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    if (QProcess::startDetached(path, {}, FolderText(config_)))
        return true;
    // The message names the file and the folder, so the user can find the installer.
    prompter_.Message(StringId::InstallerNotStarted,
                      {latest_.fileName, ToModel(FolderText(config_))});
    return false;
}

bool CUpdateService::DoUpdate(const std::function<bool()>& maybeSave) {
    if (!DownloadUpdate())
        return false;
    // If the caller's save step returns false, the update stops after the download, and the
    // committed installer stays in the folder.
    if (maybeSave && !maybeSave())
        return false;
    return StartInstaller();
}
