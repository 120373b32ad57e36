// The file commands of the main frame: New, Open, Save, Save As, the question before a
// modified mission is dropped, and the recent-file list.
#include "app/mainframe.h"

#include "app/leftview.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlgwait.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "platform/documenttitle.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "views/orvaneviewinfos.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

QString MissionFilter() {
    return CMainFrame::tr("Missions (*.msn)");
}

} // namespace

bool CMainFrame::MaybeSave() {
    if (!doc_.IsModified())
        return true;
    switch (prompter_->AskYesNoCancel(StringId::SaveChanges, {ToModel(DocumentTitle(doc_))})) {
    case Prompter::Answer::Yes:
        return FileSave();
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

bool CMainFrame::FileNew() {
    if (!MaybeSave())
        return false;
    doc_.NewDocument();
    return true;
}

bool CMainFrame::FileOpen() {
    if (!MaybeSave())
        return false;
    const QString start = doc_.PathName().empty()
                              ? QString()
                              : QString::fromStdString(doc_.PathName().parent_path().string());
    const QString path = QFileDialog::getOpenFileName(this, tr("Ouvrir"), start, MissionFilter());
    if (path.isEmpty())
        return false;
    // The question was asked above; a mission that then fails to open keeps its changes.
    return OpenAsked(path);
}

bool CMainFrame::OpenPath(const QString& path) {
    if (!MaybeSave())
        return false;
    return OpenAsked(path);
}

// The wait window stands while the file is read and the theater loaded; every message of the
// open hides it first and lifts the busy cursor while it is up (the message boxes do that
// for every busy indicator). The general information view is shown once the new mission is
// in, and then checks its date and time: built before, it would first show the old mission.
// Already shown, it is kept: the open's general update has refilled it and reported what it
// found.
bool CMainFrame::OpenAsked(const QString& path) {
    bool kept = false;
    {
        COrvaneDlgWait wait(this);
        wait.ShowNow();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ConfigInstallation installation(config_);
        kept = doc_.OpenFile(path.toStdString(), installation, *prompter_);
        QApplication::restoreOverrideCursor();
    }
    if (currentView_ != CommandId::ViewInfos) {
        SwitchToView(CommandId::ViewInfos, false);
        auto* infos = qobject_cast<COrvaneViewInfos*>(rightView_);
        if (infos && kept)
            infos->ReportUnreadableStart();
    }
    if (kept) {
        recent_.Add(QFileInfo(path).absoluteFilePath());
        UpdateRecentMenu();
    } else if (!QFileInfo::exists(path)) {
        recent_.Remove(QFileInfo(path).absoluteFilePath());
        UpdateRecentMenu();
    }
    UpdateTitle();
    return kept;
}

bool CMainFrame::FileSave() {
    if (!doc_.SaveCommand(*prompter_))
        return false;
    if (doc_.PathName().empty())
        return FileSaveAs();
    return SaveTo(QString::fromStdString(doc_.PathName().string()));
}

// Save As is not subject to the client-flight check.
bool CMainFrame::FileSaveAs() {
    QString start = doc_.PathName().empty() ? DocumentTitle(doc_) + QStringLiteral(".msn")
                                            : QString::fromStdString(doc_.PathName().string());
    QString path =
        QFileDialog::getSaveFileName(this, tr("Enregistrer sous"), start, MissionFilter());
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".msn");
    return SaveTo(path);
}

bool CMainFrame::SaveTo(const QString& path) {
    if (!doc_.SaveFile(path.toStdString(), *prompter_))
        return false;
    recent_.Add(QFileInfo(path).absoluteFilePath());
    UpdateRecentMenu();
    UpdateTitle();
    leftView_->Rebuild(); // the root shows the new title
    return true;
}

void CMainFrame::UpdateRecentMenu() {
    recentMenu_->clear();
    const QStringList paths = recent_.Paths();
    for (int i = 0; i < paths.size(); ++i) {
        // An "&" of the name is shown as such, not as a mnemonic.
        const QString name = QFileInfo(paths[i]).fileName().replace(u'&', QStringLiteral("&&"));
        const QString label = QStringLiteral("&%1 %2").arg(i + 1).arg(name);
        QAction* item = recentMenu_->addAction(label);
        item->setStatusTip(paths[i]);
        connect(item, &QAction::triggered, this, [this, path = paths[i]] { OpenPath(path); });
    }
    recentMenu_->setEnabled(!paths.isEmpty());
}
