#pragma once
// The editor's single top-level window: the mission tree on the left and one exchangeable
// view on the right, the menu bar, the main and map toolbars, the status bar, the plug-in
// menus and the first-activation checks. Routes the file commands to the document, asking
// before a modified mission would be lost. The document and the configuration outlive it.
#include "app/commandrouter.h"
#include "app/pluginmenus.h"
#include "app/recentfiles.h"
#include "app/windowstate.h"
#include "document/documentobserver.h"

#include <QMainWindow>

#include <memory>

class CAXW1Config;
class CEditCommands;
class CFrameActions;
class CLeftView;
class CUndoHistory;
class CUpdateService;
class COrvaneViewMap;
class COrvaneDoc;
class MessageBoxPrompter;
class MissionDialogs;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public QMainWindow, public DocumentObserver {
    Q_OBJECT
public:
    // `doc` and `config` must outlive the frame.
    CMainFrame(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Follows the document: title, view commands, right-hand view.
    void OnDocumentChanged(const DocumentChange& change) override;
    void OnModifiedChanged(bool modified) override;

    // Replaces the right-hand view by the view of command 59500 to 59503. Returns success.
    // A map view that goes takes its capture first, unless `captureMap` is false: after the
    // document was replaced under it, its picture would mix the old map and the new missions.
    bool SwitchToView(int viewCommand, bool captureMap = true);
    int CurrentView() const { return currentView_; }
    QWidget* RightView() const { return rightView_; }
    // The right-hand view when it is the map, else null.
    COrvaneViewMap* MapView() const;
    CLeftView* LeftView() const { return leftView_; }
    QToolBar* MapToolBar() const { return mapToolBar_; }
    QAction* Action(int commandId) const;
    CUndoHistory& History() const { return *history_; }
    // Every command the frame carries out; plug-in commands excepted.
    const CCommandRouter& Router() const { return router_; }
    const CPluginMenus& Plugins() const { return plugins_; }

    // Status bar panes 2 to 4.
    void ShowCoordinates(double x, double y);
    void ShowZoom(double zoom);
    QString PaneText(int pane) const;

    // Opens `path` (after asking about unsaved changes); returns whether it is now open.
    bool OpenPath(const QString& path);
    // Opens `path` once the first-activation checks are over (the user may choose an
    // installation there), or at once when they have run already.
    void OpenAfterStartChecks(const QString& path);
    void SwitchLanguage(const QString& name);
    // After the installation dialog's OK: the status bar and every view follow.
    void InstallationChanged();

    // File commands; each returns false when the user cancelled or it failed.
    bool FileNew();
    bool FileOpen();
    bool FileSave();
    bool FileSaveAs();
    // Asks whether to save a modified mission: true to go on (saved or not), false to stop.
    bool MaybeSave();

signals:
    // The application installs the translations of `name` (before the menus are rebuilt).
    void languageChangeRequested(const QString& name);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBars();
    void SetToolbarIcons();
    void BuildStatusBar();
    void RetranslateBars();
    void Connect();
    void UpdateTitle();
    void UpdateViewActions();
    void UpdateRecentMenu();
    void LoadPlugins();
    void RunFirstActivation();
    void FocusNextPane(bool forward);
    void AddCommands();
    // The map view, its commands and the tree's locate requests (mainframemap.cpp).
    void AddMapCommands();
    QWidget* CreateMapView();
    // The map toolbar's edit buttons follow the map's mode and selection.
    void UpdateMapEditActions();
    void Locate(int kind, const void* object);
    void ShowUnitVisibilityDialog();
    void ShowDisplayOptionsDialog();
    // The dialogs of the Options and Help menus, and the first-start dialog.
    void ShowLanguageDialog();
    void ShowFirstStartDialog();
    void ShowInstallationDialog();
    void ShowUnitsDialog();
    void ShowEncyclopedia();
    void ShowAbout();
    // The network commands (mainframenet.cpp).
    void ShowUpdateOptions();
    void RunStartUpdateCheck();
    void RunUpdate(CUpdateService& updates);
    void ShowForumExport(int forum);
    // Opens `path` once the user has been asked about unsaved changes.
    bool OpenAsked(const QString& path);
    bool SaveTo(const QString& path);
    QWidget* CreateView(int viewCommand);

    COrvaneDoc& doc_;
    CAXW1Config& config_;
    CCommandRouter router_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<MissionDialogs> missionDialogs_;
    std::unique_ptr<CFrameActions> actions_;
    CEditCommands* editCommands_ = nullptr;
    CUndoHistory* history_ = nullptr;
    CRecentFileList recent_;
    CWindowState windowState_;
    CPluginMenus plugins_;
    QSplitter* splitter_ = nullptr;
    CLeftView* leftView_ = nullptr;
    QWidget* rightView_ = nullptr;
    int currentView_ = 0;
    QToolBar* mainToolBar_ = nullptr;
    QToolBar* mapToolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* forumMenu_ = nullptr;
    QLabel* panes_[5] = {};
    bool firstActivationDone_ = false;
    bool quitForUpdate_ = false; // the installer runs; saving has been offered already
    bool startChecksDone_ = false;
    QString openAfterStartChecks_;
    bool treeWidthSet_ = false;
    int treeWidth_ = 200; // at the first show
};
