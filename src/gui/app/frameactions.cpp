/*
 * Creates and names every action of the frame's menus and toolbars. One table of command ids, each
 * with translatable menu text and an optional tooltip, drives both creation and Retranslate, so a
 * new command needs a single row there. The constructor then adds keyboard shortcuts, check states
 * and an exclusive group for the four view actions. A second table builds the toolbar's forum
 * drop-down items, which carry export command ids as data. All actions are parented to the QObject
 * given to the constructor, and actions_ maps each command id to its action.
 */
#include "app/frameactions.h"

#include "ids/commandids.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace {

// One row per command. A null tooltip means the tooltip is derived from the menu text.
struct Command {
    int id;
    const char* text;    // menu text, with its mnemonic
    const char* tooltip; // also the status-bar help
};

// Texts are marked for translation here and translated in Retranslate().
const Command kCommands[] = {
    {CommandId::FileNew, QT_TRANSLATE_NOOP("CFrameActions", "&Nouveau"),
     QT_TRANSLATE_NOOP("CFrameActions", "Nouvelle mission")},
    {CommandId::FileOpen, QT_TRANSLATE_NOOP("CFrameActions", "&Ouvrir..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Ouvrir une mission")},
    {CommandId::FileSave, QT_TRANSLATE_NOOP("CFrameActions", "&Enregistrer"),
     QT_TRANSLATE_NOOP("CFrameActions", "Enregistrer la mission")},
    {CommandId::FileSaveAs, QT_TRANSLATE_NOOP("CFrameActions", "En&registrer sous..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Enregistrer la mission sous un autre nom")},
    {CommandId::FilePrint, QT_TRANSLATE_NOOP("CFrameActions", "&Imprimer..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Imprimer la vue active")},
    {CommandId::ExportForum1,
     QT_TRANSLATE_NOOP("CFrameActions", "Exporter vers le forum &Bravo7..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Forum Bravo7")},
    {CommandId::ExportForum2,
     QT_TRANSLATE_NOOP("CFrameActions", "Exporter vers le forum &Delta9..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Forum Delta9")},
    {CommandId::PostToForum, QT_TRANSLATE_NOOP("CFrameActions", "Poster la mission sur un Forum"),
     QT_TRANSLATE_NOOP("CFrameActions", "Poster la mission sur un Forum")},
    {CommandId::AppExit, QT_TRANSLATE_NOOP("CFrameActions", "&Quitter"),
     QT_TRANSLATE_NOOP("CFrameActions", "Quitter le Cartaval")},
    {CommandId::EditUndo, QT_TRANSLATE_NOOP("CFrameActions", "&Annuler"), nullptr},
    {CommandId::EditRedo, QT_TRANSLATE_NOOP("CFrameActions", "&Rétablir"), nullptr},
    {CommandId::EditCut, QT_TRANSLATE_NOOP("CFrameActions", "Cou&per"), nullptr},
    {CommandId::EditCopy, QT_TRANSLATE_NOOP("CFrameActions", "&Copier"), nullptr},
    {CommandId::EditPaste, QT_TRANSLATE_NOOP("CFrameActions", "C&oller"), nullptr},
    {CommandId::NextPane, QT_TRANSLATE_NOOP("CFrameActions", "Volet suivant"), nullptr},
    {CommandId::PrevPane, QT_TRANSLATE_NOOP("CFrameActions", "Volet précédent"), nullptr},
    {CommandId::ViewToolbar, QT_TRANSLATE_NOOP("CFrameActions", "&Barre d'outils"), nullptr},
    {CommandId::ViewStatusBar, QT_TRANSLATE_NOOP("CFrameActions", "Barre d'é&tat"), nullptr},
    {CommandId::ViewInfos, QT_TRANSLATE_NOOP("CFrameActions", "&Informations générales"),
     QT_TRANSLATE_NOOP("CFrameActions", "Informations générales")},
    {CommandId::ViewWeather, QT_TRANSLATE_NOOP("CFrameActions", "&Météo"),
     QT_TRANSLATE_NOOP("CFrameActions", "Informations météorologiques")},
    {CommandId::ViewMap, QT_TRANSLATE_NOOP("CFrameActions", "&Carte du théâtre"),
     QT_TRANSLATE_NOOP("CFrameActions", "Carte du théâtre d'opérations")},
    {CommandId::ViewObjectives,
     QT_TRANSLATE_NOOP("CFrameActions", "Cibles des missions &aériennes"),
     QT_TRANSLATE_NOOP("CFrameActions", "Cibles des missions aériennes")},
    {CommandId::Language, QT_TRANSLATE_NOOP("CFrameActions", "&Langue..."), nullptr},
    {CommandId::Encyclopedia, QT_TRANSLATE_NOOP("CFrameActions", "&Encyclopédie..."),
     QT_TRANSLATE_NOOP("CFrameActions", "Encyclopédie relative à l'installation actuelle de AXW1")},
    {CommandId::DisplayOptions, QT_TRANSLATE_NOOP("CFrameActions", "&Affichage..."), nullptr},
    {CommandId::Installations, QT_TRANSLATE_NOOP("CFrameActions", "&Installations..."), nullptr},
    {CommandId::UpdateOptions, QT_TRANSLATE_NOOP("CFrameActions", "&Mises à jour..."), nullptr},
    {CommandId::Units, QT_TRANSLATE_NOOP("CFrameActions", "&Unités de mesures..."), nullptr},
    {CommandId::AppAbout, QT_TRANSLATE_NOOP("CFrameActions", "&A propos du Cartaval..."),
     QT_TRANSLATE_NOOP("CFrameActions", "A propos du Cartaval")},
    {CommandId::ZoomMax, QT_TRANSLATE_NOOP("CFrameActions", "Zoom Maximum"), nullptr},
    {CommandId::ZoomIn, QT_TRANSLATE_NOOP("CFrameActions", "Zoom +"), nullptr},
    {CommandId::ZoomOneToOne, QT_TRANSLATE_NOOP("CFrameActions", "Zoom 1:1"), nullptr},
    {CommandId::ZoomOut, QT_TRANSLATE_NOOP("CFrameActions", "Zoom -"), nullptr},
    {CommandId::ZoomMin, QT_TRANSLATE_NOOP("CFrameActions", "Zoom Minimum"), nullptr},
    {CommandId::NewAirMission, QT_TRANSLATE_NOOP("CFrameActions", "Nouvelle mission aérienne"),
     nullptr},
    {CommandId::NewGroundMission, QT_TRANSLATE_NOOP("CFrameActions", "Nouvelle mission terrestre"),
     nullptr},
    {CommandId::NewNavalMission, QT_TRANSLATE_NOOP("CFrameActions", "Nouvelle mission navale"),
     nullptr},
    {CommandId::DeleteMission,
     QT_TRANSLATE_NOOP("CFrameActions", "Supprimer la mission sélectionnée"), nullptr},
    {CommandId::AddWaypoints, QT_TRANSLATE_NOOP("CFrameActions", "Ajouter plusieurs waypoints"),
     nullptr},
    {CommandId::UnitVisibility, QT_TRANSLATE_NOOP("CFrameActions", "Choisir les unités à afficher"),
     nullptr},
    {CommandId::ShowDistances,
     QT_TRANSLATE_NOOP("CFrameActions", "Afficher les distances entre waypoints"), nullptr},
    {CommandId::ShowDurations, QT_TRANSLATE_NOOP("CFrameActions", "Afficher les durées de vol"),
     nullptr},
    {CommandId::ShowAirbaseNames,
     QT_TRANSLATE_NOOP("CFrameActions", "Afficher le nom des bases aériennes"), nullptr},
};

// The toolbar's forum drop-down names each forum with its web domain; its items carry the
// command numbers of the File menu's export commands.
const Command kForumItems[] = {
    {CommandId::ExportForum1,
     QT_TRANSLATE_NOOP("CFrameActions", "Forum &Bravo7 (www.bravo7.example)"),
     QT_TRANSLATE_NOOP("CFrameActions", "Exporter vers le forum Bravo7")},
    {CommandId::ExportForum2,
     QT_TRANSLATE_NOOP("CFrameActions", "Forum &Delta9 (www.delta9.example)"),
     QT_TRANSLATE_NOOP("CFrameActions", "Exporter vers le forum Delta9")},
};

// Sets the translated menu text, then uses one string as both tooltip and status-bar tip.
void SetTexts(QAction* a, const Command& c) {
    a->setText(QCoreApplication::translate("CFrameActions", c.text));
    // A command without its own tooltip takes its translated menu text with every '&' and every
    // "..." removed. For example, "&Langue..." gives "Langue", while "Zoom +" stays unchanged.
    const QString tip = c.tooltip ? QCoreApplication::translate("CFrameActions", c.tooltip)
                                  : QString(a->text()).remove(u'&').remove(QStringLiteral("..."));
    a->setToolTip(tip);
    a->setStatusTip(tip);
}

// Pairs a command id with its single key sequence for the constructor's shortcut table.
struct Shortcut {
    int id;
    QKeySequence keys;
};

} // namespace

// Every command is created first, so that the steps below can look actions up by id. Any id used
// below must appear in the command table. views_ is parented to the same owner as the actions.
CFrameActions::CFrameActions(QObject* owner) : views_(new QActionGroup(owner)) {
    for (const Command& c : kCommands)
        Make(owner, c.id);
    // Forum items are separate actions that carry the same ids as the File menu's export commands.
    // The id in the data, not the action itself, tells which export runs. They are appended in
    // table order, which Retranslate relies on.
    for (const Command& c : kForumItems) {
        auto* action = new QAction(owner);
        action->setData(c.id);
        forumItems_ << action;
    }
    const Shortcut shortcuts[] = {
        {CommandId::FileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {CommandId::FileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {CommandId::FileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        // The desktop's own keys for these two, beside the historical table.
        {CommandId::FileSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {CommandId::AppExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {CommandId::FilePrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {CommandId::NextPane, QKeySequence(Qt::Key_F6)},
        {CommandId::PrevPane, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
    };
    // setShortcut replaces any shortcut the action had before.
    for (const Shortcut& s : shortcuts)
        actions_[s.id]->setShortcut(s.keys);
    // Edit commands keep both of their historical key pairs.
    actions_[CommandId::EditUndo]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    actions_[CommandId::EditRedo]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    actions_[CommandId::EditCut]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    actions_[CommandId::EditCopy]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    actions_[CommandId::EditPaste]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    // The toolbar and status bar toggles start checked.
    for (int id : {CommandId::ViewToolbar, CommandId::ViewStatusBar}) {
        actions_[id]->setCheckable(true);
        actions_[id]->setChecked(true);
    }
    // A QActionGroup is exclusive by default, so checking one of these four views unchecks
    // whichever was checked before.
    for (int id : {CommandId::ViewInfos, CommandId::ViewWeather, CommandId::ViewMap,
                   CommandId::ViewObjectives}) {
        actions_[id]->setCheckable(true);
        views_->addAction(actions_[id]);
    }
    // These actions toggle independently: each display option or mission-creation mode stays on
    // until it is clicked again.
    for (int id : {CommandId::ShowDistances, CommandId::ShowDurations, CommandId::ShowAirbaseNames,
                   CommandId::NewAirMission, CommandId::NewGroundMission,
                   CommandId::NewNavalMission, CommandId::AddWaypoints})
        actions_[id]->setCheckable(true);
    actions_[CommandId::AddWaypoints]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    // Texts are set last, once every action exists. Calling Retranslate again re-reads every text
    // through the current translation.
    Retranslate();
}

// The command id is stored in the action's data so that code holding only the action can tell
// which command it is.
QAction* CFrameActions::Make(QObject* owner, int id) {
    auto* action = new QAction(owner);
    action->setData(id);
    actions_.insert(id, action);
    return action;
}

void CFrameActions::Retranslate() {
    // value(c.id) finds the action that Make stored for that id.
    for (const Command& c : kCommands)
        SetTexts(actions_.value(c.id), c);
    // Index i matches because the constructor appended the forum items in the same order as their
    // table.
    for (int i = 0; i < forumItems_.size(); ++i)
        SetTexts(forumItems_[i], kForumItems[i]);
}
