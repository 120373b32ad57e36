/*
 * Keeps the table of loaded plug-ins and their menu. LoadPluginsFrom clears everything, collects
 * the plug-in files folder by folder and loads each library; AddPlugin then gives it a block of
 * command ids and builds its pop-up under one shared plug-ins menu. Each item's action carries its
 * id in data() and calls Dispatch, which finds the plug-in whose block holds the id and calls its
 * menu function with the offset into that block. nextCommandId_ is the counter shared between
 * plug-ins, and Clear resets it together with the table and the menu.
 */
#include "app/pluginmenus.h"

#include "app/installedlayout.h"
#include "app/startuplog.h"
#include "ids/stringids.h"
#include "platform/uistrings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>

namespace {

const QString kPluginsFolderName = QStringLiteral("Greffons");

} // namespace

CPluginMenus::~CPluginMenus() {
    Clear();
}

QStringList CPluginMenus::PluginFolders(const QString& appFolder) {
    QStringList folders;
    // With an empty application folder only two folders are scanned.
    if (!appFolder.isEmpty())
        folders << QDir(appFolder).filePath(kPluginsFolderName);
    folders << QDir(QCoreApplication::applicationDirPath()).filePath(kPluginsFolderName);
    folders << QDir(CInstalledLayout::LibraryFolder()).filePath(kPluginsFolderName);
    return folders;
}

void CPluginMenus::LoadPlugins(QMenuBar* bar, const QString& appFolder) {
    LoadPluginsFrom(bar, PluginFolders(appFolder));
}

void CPluginMenus::LoadPluginsFrom(QMenuBar* bar, const QStringList& folders) {
    Clear();
    qCDebug(lcStartup).noquote() << "plug-in folders:" << folders.join(QStringLiteral(", "));
    for (const QString& path : FindPluginFiles(folders)) {
        PluginLibrary library;
        // A library that fails to load takes no ids.
        if (!library.Load(path))
            continue;
        const int count = library.NumberOfMenus();
        std::optional<QString> title = library.MenuTitle();
        // A plug-in that gives no title is skipped before any id is given to it.
        if (!title)
            continue;
        // An empty title would leave the plug-in's pop-up with nothing to click on.
        if (title->isEmpty())
            title = QFileInfo(path).completeBaseName();
        AddPlugin(bar, library, count, *title);
        qCDebug(lcStartup).noquote() << "plug-in:" << path;
    }
}

bool CPluginMenus::Dispatch(int commandId) const {
    if (commandId < FirstCommandId || commandId > LastCommandId)
        return false;
    for (const DllStructure& plugin : plugins_) {
        // Example: a plug-in with first id 40003 and count 2 gets index 1 for 40004; 40005 gives
        // index 2, which is outside its block, so the search moves on to the next plug-in.
        const int index = commandId - plugin.firstCommandId;
        if (index >= 0 && index < plugin.commandCount) {
            // Copied out first: plug-in code may run an event loop during which the table is
            // rebuilt; the function itself stays valid since libraries are never unloaded.
            const CartavalMenuFunctionFn menuFunction = plugin.menuFunction;
            menuFunction(index);
            return true;
        }
    }
    return false;
}

void CPluginMenus::Clear() {
    // data() is null once the menu bar has destroyed the menu, and deleting null does nothing.
    delete pluginsMenu_.data();
    plugins_.clear();
    nextCommandId_ = FirstCommandId;
}

QStringList CPluginMenus::FindPluginFiles(const QStringList& folders) {
    QStringList files;
    QSet<QString> names;
    for (const QString& folder : folders) {
        const QFileInfoList found = QDir(folder).entryInfoList(
            {PluginLibrary::FileNamePattern()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : found) {
            // Names are compared exactly as written, so the first folder that holds a name wins.
            if (names.contains(file.fileName()))
                continue;
            names.insert(file.fileName());
            files << file.absoluteFilePath();
        }
    }
    return files;
}

// Gives the plug-in the ids left up to LastCommandId, at most `count` of them.
void CPluginMenus::AddPlugin(QMenuBar* bar, const PluginLibrary& library, int count,
                             const QString& title) {
    // Example: with nextCommandId_ at 40095 and count 10, granted is min(10, 5) = 5; once all ids
    // are used, granted is 0 and the plug-in gets an empty pop-up.
    const int granted = std::min(count, LastCommandId + 1 - nextCommandId_);
    if (bar) {
        QMenu* popup = EnsurePluginsMenu(bar)->addMenu(title);
        for (int i = 0; i < granted; ++i) {
            // An item with no text is not created, but its id stays reserved, so later ids still
            // match the plug-in's indexes.
            if (const std::optional<QString> text = library.MenuText(i))
                AddItem(popup, *text, nextCommandId_ + i);
        }
    }
    // The plug-in is recorded even without a bar, so Dispatch can still route its ids.
    plugins_.push_back({library, nextCommandId_, granted, library.MenuFunctionEntry()});
    nextCommandId_ += granted;
}

QMenu* CPluginMenus::EnsurePluginsMenu(QMenuBar* bar) {
    if (!pluginsMenu_) {
        pluginsMenu_ = bar->addMenu(QStringLiteral("&") + UiString(StringId::PluginsMenu));
        // Its items are the plug-ins' own titles, which may carry no mnemonic.
        pluginsMenu_->setObjectName(QStringLiteral("pluginsMenu"));
    }
    return pluginsMenu_;
}

void CPluginMenus::AddItem(QMenu* popup, const QString& text, int commandId) const {
    QAction* action = popup->addAction(text);
    action->setData(commandId);
    // The action is the connection's context, so the connection ends when Clear deletes the menu
    // and its actions.
    QObject::connect(action, &QAction::triggered, action,
                     [this, action] { Dispatch(action->data().toInt()); });
}
