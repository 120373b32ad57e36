// The frame's network commands: the update options, the start-up update check and the
// forum export.
#include "app/mainframe.h"
#include "app/saveoptions.h"
#include "config/axw1config.h"
#include "ids/stringids.h"
#include "net/orvaneexportforum.h"
#include "net/orvaneoptionsupdatesdlg.h"
#include "net/updateservice.h"
#include "platform/messageboxprompter.h"

void CMainFrame::ShowUpdateOptions() {
    CUpdateService updates(config_, *prompter_, this);
    COrvaneOptionsUpdatesDlg dialog(config_, updates, *prompter_, this);
    dialog.exec();
    SaveOptionsReporting(config_, this);
    if (dialog.UpdateRequested())
        RunUpdate(updates);
}

// Silent when the update server is not configured: the user asked for nothing.
void CMainFrame::RunStartUpdateCheck() {
    CUpdateService updates(config_, *prompter_, this);
    if (updates.CheckForUpdate(true) == CUpdateService::Check::Available &&
        prompter_->AskYesNo(StringId::NewVersionAvailable, {}))
        RunUpdate(updates);
}

// The editor quits only once the installer runs, after the user has been offered to save.
void CMainFrame::RunUpdate(CUpdateService& updates) {
    if (!updates.DoUpdate([this] { return MaybeSave(); }))
        return;
    quitForUpdate_ = true;
    close();
}

void CMainFrame::ShowForumExport(int forum) {
    COrvaneExportForum dialog(doc_, config_, forum, this);
    dialog.exec();
}
