#include "app/mainframe.h"

#include "app/editcommands.h"
#include "app/frameactions.h"
#include "app/leftview.h"
#include "app/saveoptions.h"
#include "commands/undohistory.h"
#include "config/axw1config.h"
#include "dialogs/documentmissiondialogs.h"
#include "document/orvanedoc.h"
#include "ids/bitmapids.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "map/orvaneviewmap.h"
#include "objectives/orvaneviewobjectives.h"
#include "platform/documenttitle.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "views/orvaneviewinfos.h"
#include "views/orvaneviewweather.h"
#include "widgets/bitmaps.h"
#include "widgets/modelpath.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>
#include <utility>

namespace {

QString AppFolderText(const CAXW1Config& config) {
    return QString::fromStdString(config.GetAppFolder().string());
}

// The widget that takes the keyboard when `view` becomes active: a view that names a focus
// proxy hands it on; a form view without one takes no focus itself, its first control does.
QWidget* FocusTarget(QWidget* view) {
    if (view->focusProxy() || view->focusPolicy() != Qt::NoFocus)
        return view;
    for (QWidget* w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain()) {
        if (view->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(view) &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return view;
}

} // namespace

CMainFrame::CMainFrame(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent)
    : QMainWindow(parent), doc_(doc), config_(config),
      prompter_(std::make_unique<MessageBoxPrompter>(this)),
      missionDialogs_(std::make_unique<DocumentMissionDialogs>(doc, config)),
      actions_(std::make_unique<CFrameActions>(this)),
      recent_(QString::fromStdString((config.GetAppFolder() / "recent.txt").string())),
      windowState_(QString::fromStdString((config.GetAppFolder() / "window.ini").string())) {
    recent_.Load();
    editCommands_ = new CEditCommands(Action(CommandId::EditUndo), Action(CommandId::EditRedo),
                                      Action(CommandId::EditCut), Action(CommandId::EditCopy),
                                      Action(CommandId::EditPaste), this);
    history_ = new CUndoHistory(doc_, this);
    editCommands_->SetHistory(history_);
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();
    RetranslateBars();
    // A map capture left by the previous run is not kept.
    std::error_code ec;
    std::filesystem::remove(config_.GetAppFolder() / "screenshot.bmp", ec);
    LoadPlugins();

    splitter_ = new QSplitter(Qt::Horizontal, this);
    leftView_ = new CLeftView(doc_, *prompter_, splitter_);
    leftView_->SetDialogs(missionDialogs_.get());
    splitter_->addWidget(leftView_);
    setCentralWidget(splitter_);
    SwitchToView(CommandId::ViewInfos);
    leftView_->setFocus(); // the tree has the keyboard at start
    Connect();
    doc_.AddObserver(this);
    UpdateTitle();
    // Where the user left the window, or the first run's size and tree width.
    if (!windowState_.RestoreGeometry(*this))
        resize(1100, 760);
    treeWidth_ = windowState_.TreeWidth(treeWidth_);
}

CMainFrame::~CMainFrame() {
    doc_.RemoveObserver(this);
}

QAction* CMainFrame::Action(int commandId) const {
    return (*actions_)[commandId];
}

void CMainFrame::OnDocumentChanged(const DocumentChange& change) {
    UpdateTitle();
    UpdateViewActions();
    // Without a theater the map cannot be shown any more.
    const bool theater =
        change.kind == ChangeKind::Everything || change.kind == ChangeKind::Theater;
    if (theater && currentView_ == CommandId::ViewMap && doc_.Header().MissionMap.empty()) {
        SwitchToView(CommandId::ViewInfos, false);
        // Built after this change was sent, the view has not checked the new mission.
        auto* infos = qobject_cast<COrvaneViewInfos*>(rightView_);
        if (infos && change.kind == ChangeKind::Everything)
            infos->ReportUnreadableStart();
    }
}

void CMainFrame::OnModifiedChanged(bool) {
    UpdateTitle();
}

void CMainFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    // The menus of the previous language go, later: the language command that rebuilds them
    // may have come from one of them. The plug-in menu is rebuilt by LoadPlugins.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        if (old != plugins_.PluginsMenu())
            old->deleteLater();
    }
    bar->clear();
    auto a = [this](int id) { return Action(id); };
    QMenu* file = bar->addMenu(tr("&Fichier"));
    file->addActions({a(CommandId::FileNew), a(CommandId::FileOpen), a(CommandId::FileSave),
                      a(CommandId::FileSaveAs)});
    file->addSeparator();
    file->addActions({a(CommandId::ExportForum1), a(CommandId::ExportForum2)});
    file->addSeparator();
    recentMenu_ = file->addMenu(tr("&Fichier récent"));
    file->addSeparator();
    file->addAction(a(CommandId::AppExit));
    QMenu* edit = bar->addMenu(tr("&Edition"));
    edit->addActions({a(CommandId::EditUndo), a(CommandId::EditRedo)});
    edit->addSeparator();
    edit->addActions({a(CommandId::EditCut), a(CommandId::EditCopy), a(CommandId::EditPaste)});
    connect(edit, &QMenu::aboutToShow, editCommands_, &CEditCommands::Update);
    QMenu* view = bar->addMenu(tr("&Affichage"));
    view->addActions({a(CommandId::ViewToolbar), a(CommandId::ViewStatusBar)});
    view->addSeparator();
    view->addActions(actions_->Views()->actions());
    QMenu* tools = bar->addMenu(tr("&Outils"));
    tools->addAction(a(CommandId::Language));
    tools->addAction(a(CommandId::Encyclopedia));
    QMenu* options = tools->addMenu(tr("&Options"));
    options->addActions({a(CommandId::DisplayOptions), a(CommandId::Installations),
                         a(CommandId::UpdateOptions), a(CommandId::Units)});
    QMenu* help = bar->addMenu(tr("&?"));
    help->addAction(a(CommandId::AppAbout));
    // Pane switching and printing have no menu item but keep their keys.
    addActions({a(CommandId::NextPane), a(CommandId::PrevPane), a(CommandId::FilePrint)});
    UpdateRecentMenu();
}

// Toolbar pictures: one strip per toolbar, the cells in button order, a "hot" strip beside.
void CMainFrame::SetToolbarIcons() {
    const int mainCommands[] = {
        CommandId::FileNew,        CommandId::FileOpen,    CommandId::FileSave,
        CommandId::EditUndo,       CommandId::EditRedo,    CommandId::PostToForum,
        CommandId::ViewInfos,      CommandId::ViewWeather, CommandId::ViewMap,
        CommandId::ViewObjectives, CommandId::AppAbout};
    for (int i = 0; i < MainToolbarImage::Count; ++i)
        Action(mainCommands[i])
            ->setIcon(ToolbarIcon(BitmapId::MainToolbar, BitmapId::MainToolbarHot, i));
    const int mapCommands[] = {
        CommandId::ZoomMax,          CommandId::ZoomIn,          CommandId::ZoomOneToOne,
        CommandId::ZoomOut,          CommandId::ZoomMin,         CommandId::NewAirMission,
        CommandId::NewGroundMission, CommandId::NewNavalMission, CommandId::DeleteMission,
        CommandId::AddWaypoints,     CommandId::UnitVisibility,  CommandId::ShowDistances,
        CommandId::ShowDurations,    CommandId::ShowAirbaseNames};
    for (int i = 0; i < MapToolbarImage::Count; ++i)
        Action(mapCommands[i])
            ->setIcon(ToolbarIcon(BitmapId::MapToolbar, BitmapId::MapToolbarHot, i));
}

void CMainFrame::BuildToolBars() {
    SetToolbarIcons();
    auto a = [this](int id) { return Action(id); };
    // The toolbars are shown and hidden by "Barre d'outils" and the view in use, not by the
    // main window's own context menu, which would let the map toolbar show on another view.
    setContextMenuPolicy(Qt::PreventContextMenu);
    mainToolBar_ = addToolBar(QString());
    mainToolBar_->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar_->setIconSize(QSize(24, 24));
    mainToolBar_->addActions(
        {a(CommandId::FileNew), a(CommandId::FileOpen), a(CommandId::FileSave)});
    mainToolBar_->addSeparator();
    mainToolBar_->addActions({a(CommandId::EditUndo), a(CommandId::EditRedo)});
    mainToolBar_->addSeparator();
    forumMenu_ = new QMenu(this);
    forumMenu_->addActions(actions_->ForumItems());
    auto* forum = new QToolButton(mainToolBar_);
    forum->setDefaultAction(a(CommandId::PostToForum));
    forum->setMenu(forumMenu_);
    forum->setPopupMode(QToolButton::MenuButtonPopup);
    mainToolBar_->addWidget(forum);
    mainToolBar_->addSeparator();
    mainToolBar_->addActions(actions_->Views()->actions());
    mainToolBar_->addSeparator();
    mainToolBar_->addAction(a(CommandId::AppAbout));

    mapToolBar_ = addToolBar(QString());
    mapToolBar_->setObjectName(QStringLiteral("mapToolBar"));
    mapToolBar_->setIconSize(QSize(24, 24));
    const int mapCommands[] = {
        CommandId::ZoomMax,         CommandId::ZoomIn,           CommandId::ZoomOneToOne,
        CommandId::ZoomOut,         CommandId::ZoomMin,          0,
        CommandId::NewAirMission,   CommandId::NewGroundMission, CommandId::NewNavalMission,
        CommandId::DeleteMission,   CommandId::AddWaypoints,     0,
        CommandId::UnitVisibility,  CommandId::ShowDistances,    CommandId::ShowDurations,
        CommandId::ShowAirbaseNames};
    for (int id : mapCommands) {
        if (id == 0)
            mapToolBar_->addSeparator();
        else
            mapToolBar_->addAction(a(id));
    }
    mapToolBar_->hide();
}

void CMainFrame::BuildStatusBar() {
    // Pane 0, the free space on the left, shows messages and menu help; permanent widgets
    // would cover it if one of them stretched.
    for (int i = 1; i < 5; ++i) {
        panes_[i] = new QLabel(this);
        panes_[i]->setMinimumWidth(i == 1 ? 200 : 80);
        statusBar()->addPermanentWidget(panes_[i]);
    }
    panes_[1]->setText(PathFromModel(config_.GetInstallPath()));
}

// Texts set once on widgets that outlive a language switch (the menus are rebuilt instead).
void CMainFrame::RetranslateBars() {
    mainToolBar_->setWindowTitle(tr("Standard"));
    mapToolBar_->setWindowTitle(tr("Carte"));
    panes_[1]->setToolTip(tr("Installation de AXW1"));
}

QString CMainFrame::PaneText(int pane) const {
    if (pane == 0)
        return statusBar()->currentMessage();
    return pane > 0 && pane < 5 ? panes_[pane]->text() : QString();
}

void CMainFrame::ShowCoordinates(double x, double y) {
    panes_[2]->setText(QStringLiteral("X=%1").arg(x, 0, 'f', 0));
    panes_[3]->setText(QStringLiteral("Y=%1").arg(y, 0, 'f', 0));
}

void CMainFrame::ShowZoom(double zoom) {
    panes_[4]->setText(
        QStringLiteral("%1=%2").arg(UiString(StringId::ZoomWord)).arg(zoom, 0, 'f', 3));
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(DocumentTitle(doc_) + (doc_.IsModified() ? QStringLiteral("*") : QString()) +
                   QStringLiteral(" - Cartaval"));
}

void CMainFrame::Connect() {
    AddCommands();
    for (int id : router_.Commands())
        connect(Action(id), &QAction::triggered, this, [this, id] { router_.Route(id); });
    connect(Action(CommandId::ViewToolbar), &QAction::toggled, this, [this](bool on) {
        mainToolBar_->setVisible(on);
        mapToolBar_->setVisible(on && currentView_ == CommandId::ViewMap);
    });
    connect(Action(CommandId::ViewStatusBar), &QAction::toggled, statusBar(), &QWidget::setVisible);
    // Locating needs the map, which needs a theater.
    connect(leftView_, &CLeftView::locateRequested, this,
            [this](CLeftView::ItemKind kind, const void* object) {
                Locate(static_cast<int>(kind), object);
            });
    // Commands whose dialogs and views come later stay visible but inactive until then.
    Action(CommandId::FilePrint)->setEnabled(false);
    // The forum drop-down's items carry the File menu's export commands.
    for (QAction* item : actions_->ForumItems())
        connect(item, &QAction::triggered, this,
                [this, item] { router_.Route(item->data().toInt()); });
    UpdateMapEditActions();
    for (int id : {CommandId::ShowDistances, CommandId::ShowDurations, CommandId::ShowAirbaseNames})
        Action(id)->setChecked(true);
}

void CMainFrame::AddCommands() {
    const std::pair<int, void (CMainFrame::*)()> simple[] = {
        {CommandId::Language, &CMainFrame::ShowLanguageDialog},
        {CommandId::Installations, &CMainFrame::ShowInstallationDialog},
        {CommandId::Units, &CMainFrame::ShowUnitsDialog},
        {CommandId::Encyclopedia, &CMainFrame::ShowEncyclopedia},
        {CommandId::AppAbout, &CMainFrame::ShowAbout},
        {CommandId::UpdateOptions, &CMainFrame::ShowUpdateOptions},
    };
    for (const auto& [id, show] : simple)
        router_.Add(id, [this, show = show] { (this->*show)(); });
    router_.Add(CommandId::ExportForum1, [this] { ShowForumExport(0); });
    router_.Add(CommandId::ExportForum2, [this] { ShowForumExport(1); });
    router_.Add(CommandId::FileNew, [this] { FileNew(); });
    router_.Add(CommandId::FileOpen, [this] { FileOpen(); });
    router_.Add(CommandId::FileSave, [this] { FileSave(); });
    router_.Add(CommandId::FileSaveAs, [this] { FileSaveAs(); });
    router_.Add(CommandId::AppExit, [this] { close(); });
    for (int id : {CommandId::EditUndo, CommandId::EditRedo, CommandId::EditCut,
                   CommandId::EditCopy, CommandId::EditPaste})
        router_.Add(id, [this, id] { editCommands_->Run(Action(id)); });
    AddMapCommands();
    router_.Add(CommandId::NextPane, [this] { FocusNextPane(true); });
    router_.Add(CommandId::PrevPane, [this] { FocusNextPane(false); });
    for (int id : {CommandId::ViewInfos, CommandId::ViewWeather, CommandId::ViewMap,
                   CommandId::ViewObjectives})
        router_.Add(id, [this, id] { SwitchToView(id); });
}

void CMainFrame::FocusNextPane(bool forward) {
    const bool inLeft = leftView_->isAncestorOf(QApplication::focusWidget()) ||
                        QApplication::focusWidget() == leftView_;
    QWidget* target = inLeft == forward ? rightView_ : static_cast<QWidget*>(leftView_);
    if (target)
        FocusTarget(target)->setFocus(Qt::OtherFocusReason);
}

QWidget* CMainFrame::CreateView(int viewCommand) {
    switch (viewCommand) {
    case CommandId::ViewInfos:
        return new COrvaneViewInfos(doc_, config_, this);
    case CommandId::ViewWeather:
        return new COrvaneViewWeather(doc_, this);
    case CommandId::ViewMap:
        return CreateMapView();
    case CommandId::ViewObjectives:
        return new COrvaneViewObjectives(doc_, this);
    default:
        return nullptr;
    }
}

bool CMainFrame::SwitchToView(int viewCommand, bool captureMap) {
    QWidget* view = CreateView(viewCommand);
    if (!view) {
        // A map without a picture has been reported: the general information view instead.
        if (viewCommand == CommandId::ViewMap)
            SwitchToView(CommandId::ViewInfos);
        return false;
    }
    mapToolBar_->hide();
    const QList<int> sizes = splitter_->sizes();
    // A map never on screen has no window size of its own to frame the capture with.
    if (COrvaneViewMap* map = MapView(); map && captureMap && map->isVisible())
        map->CaptureMap();
    if (rightView_)
        delete rightView_;
    rightView_ = view;
    splitter_->insertWidget(1, view);
    // The tree keeps its width when the window is resized; the view takes the rest.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    if (sizes.size() == 2)
        splitter_->setSizes(sizes);
    currentView_ = viewCommand;
    FocusTarget(view)->setFocus(Qt::OtherFocusReason);
    if (viewCommand == CommandId::ViewMap && Action(CommandId::ViewToolbar)->isChecked())
        mapToolBar_->show();
    UpdateViewActions();
    UpdateMapEditActions();
    return true;
}

// The map needs a theater; the other views are always available.
void CMainFrame::UpdateViewActions() {
    Action(CommandId::ViewMap)->setEnabled(!doc_.Header().MissionMap.empty());
    if (QAction* current = Action(currentView_))
        current->setChecked(true);
}

void CMainFrame::LoadPlugins() {
    plugins_.LoadPlugins(menuBar(), AppFolderText(config_));
}

void CMainFrame::SwitchLanguage(const QString& name) {
    config_.SetLanguage(ToModel(name));
    SaveOptionsReporting(config_, this);
    emit languageChangeRequested(name);
    actions_->Retranslate();
    RetranslateBars();
    BuildMenus();
    LoadPlugins();
    // The view just built shows the mission in the new language without reporting it again;
    // the tree shows its groups in the new language.
    SwitchToView(CommandId::ViewInfos);
    leftView_->Rebuild();
    UpdateTitle();
}

void CMainFrame::InstallationChanged() {
    panes_[1]->setText(PathFromModel(config_.GetInstallPath()));
    doc_.DisplaySettingsChanged();
}

bool CMainFrame::event(QEvent* event) {
    // The tree starts 200 pixels wide (or as the user left it), once the splitter knows its
    // own width.
    if (event->type() == QEvent::Show && !treeWidthSet_) {
        treeWidthSet_ = true;
        splitter_->setSizes({treeWidth_, std::max(1, splitter_->width() - treeWidth_)});
    }
    if (event->type() == QEvent::WindowActivate && !firstActivationDone_) {
        firstActivationDone_ = true;
        QTimer::singleShot(0, this, &CMainFrame::RunFirstActivation);
    }
    return QMainWindow::event(event);
}

// Checks that need a visible window, once: a first start asks for the language, otherwise a
// missing installation is pointed out; either way a user without an installation is then
// offered the installation dialog. A mission of the command line that waited opens last.
void CMainFrame::RunFirstActivation() {
    if (config_.GetUpdateAtStartUp())
        RunStartUpdateCheck();
    if (config_.IsFirstStart())
        ShowFirstStartDialog();
    else if (config_.GetInstallPath().empty())
        prompter_->Message(StringId::InstallPathNeeded, {});
    if (config_.GetInstallPath().empty())
        ShowInstallationDialog();
    startChecksDone_ = true;
    if (!openAfterStartChecks_.isEmpty())
        OpenPath(std::exchange(openAfterStartChecks_, QString()));
}

void CMainFrame::OpenAfterStartChecks(const QString& path) {
    if (startChecksDone_)
        OpenPath(path);
    else
        openAfterStartChecks_ = path;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!quitForUpdate_ && !MaybeSave()) {
        event->ignore();
        return;
    }
    plugins_.Clear();
    // A window never shown has no place of its own to remember.
    if (treeWidthSet_)
        windowState_.Save(*this, splitter_->sizes().value(0, treeWidth_));
    event->accept();
}
