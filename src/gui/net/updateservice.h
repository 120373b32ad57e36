#pragma once
// The update check and download: asks the update server for the version list, compares the
// latest version with this program's, downloads the installer into the program's folder with
// the progress window and starts it. Messages go through the prompter; the servers come from
// servers.ini in the program's folder (read once, at construction).
//
// A download either leaves the complete installer in the folder or no file at all: it is
// written to a temporary file that replaces the target only once every announced byte has
// arrived with status 200. The installer is started only after such a download, and only
// once the caller's `maybeSave` has agreed (a modified mission is offered for saving first).
// The configuration and the prompter must outlive the service.
#include "net/serversettings.h"
#include "net/updateprotocol.h"
#include "platform/httpsession.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class CAXW1Config;
class CProgressDownloadDlg;
class QSaveFile;
class Prompter;
class QWidget;

class CUpdateService {
    Q_DECLARE_TR_FUNCTIONS(CUpdateService)
public:
    enum class Check { UpToDate, Available, Failed, NotConfigured, Cancelled };
    // A check that takes longer than this shows a window with "Annuler".
    static constexpr int kShowCheckAfterMs = 700;

    CUpdateService(const CAXW1Config& config, Prompter& prompter, QWidget* parent);

    // GetLatestVersion and IsUpdateAvailable together. A failed exchange, a status other than
    // 200 or a list without this program shows message 5018; an unconfigured server shows the
    // "not configured" message unless `quietWhenNotConfigured`. The user may cancel a slow
    // check: nothing is said then.
    Check CheckForUpdate(bool quietWhenNotConfigured = false);
    const LatestVersion& Latest() const { return latest_; }

    // Downloads the installer named by the last check with the progress window. True when the
    // complete file is in place; otherwise the reason has been shown and no file is left.
    bool DownloadUpdate();
    // Download, then `maybeSave`, then start the installer. True when it started: the caller
    // quits. False leaves the editor running (the reason has been shown, or the user stopped).
    bool DoUpdate(const std::function<bool()>& maybeSave);

    QString InstallerPath() const;
    // Milliseconds without data after which an exchange fails.
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

private:
    bool ReportNotConfigured();
    void ReportDownloadFailure(const QString& reason);
    bool StartInstaller();
    HttpSession::Result FetchInstaller(HttpSession& session, CProgressDownloadDlg& progress,
                                       QSaveFile& file) const;
    static QString DownloadFailure(const HttpSession::Result& result, QSaveFile& file);

    const CAXW1Config& config_;
    Prompter& prompter_;
    QWidget* parent_;
    ServerSettings servers_;
    LatestVersion latest_;
    int timeoutMs_ = 20000;
};
