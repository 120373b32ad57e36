// The frame's dialogs: the Options and Help menus, and the first-start dialog.
#include "app/languagefiles.h"
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlgabout.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlglanguage.h"
#include "dialogs/orvanedlgunits.h"
#include "dialogs/orvaneencyclopedie.h"
#include "dialogs/orvanefirststartdlg.h"
#include "document/orvanedoc.h"
#include "platform/qtext.h"

void CMainFrame::ShowLanguageDialog() {
    // The dialog lists the language folders found under the application folder, with the
    // configured language preselected; the language only switches on OK.
    COrvaneDlgLanguage dialog(FromModel(config_.GetLanguage()),
                              CLanguageFiles::Folders(config_.GetAppFolder()), this);
    if (dialog.exec() == QDialog::Accepted)
        SwitchLanguage(dialog.SelectedLanguage());
}

void CMainFrame::ShowFirstStartDialog() {
    COrvaneFirstStartDlg dialog(FromModel(config_.GetLanguage()),
                                CLanguageFiles::Folders(config_.GetAppFolder()), this);
    dialog.exec();
    // This runs however the dialog was closed, so the first start always saves a language and
    // rebuilds the menus and views in it.
    SwitchLanguage(dialog.SelectedLanguage());
}

void CMainFrame::ShowInstallationDialog() {
    COrvaneDlgInstallation dialog(config_, this);
    // The dialog edits the configuration; on OK, InstallationChanged puts the new path in status
    // pane 1 and refreshes the views.
    if (dialog.exec() == QDialog::Accepted)
        InstallationChanged();
}

// Distances and speeds shown in the views follow the new units.
void CMainFrame::ShowUnitsDialog() {
    COrvaneDlgUnits dialog(config_, this);
    dialog.exec();
    // This is called whether or not the dialog was accepted.
    doc_.DisplaySettingsChanged();
}

void CMainFrame::ShowEncyclopedia() {
    COrvaneEncyclopedie dialog(config_, this);
    dialog.exec();
}

void CMainFrame::ShowAbout() {
    COrvaneDlgAbout dialog(this);
    dialog.exec();
}
