#pragma once
// The main frame's plug-in table and its "Greffons" menu.
//
// LoadPlugins scans the "Greffons" folders for plug-in libraries (plugins/cartaval_plugin.h),
// loads each one, gives it the next block of command ids from 40000 on and adds its pop-up,
// under its title, to a "Greffons" menu created at the end of the menu bar when the first
// plug-in is added (no plug-in, no menu). Each item is a QAction holding its command id in
// data(); triggering it calls Dispatch with that id. A library that fails to load, lacks an
// entry point or refuses its title is skipped silently. Items whose id would pass 40099 are
// not created.
//
// Ownership: this object owns the "Greffons" menu it creates (a child of the menu bar) and
// deletes it in Clear() and in its destructor; a menu bar destroyed first takes the menu with
// it, which is safe. Plug-in libraries are never unloaded. User-interface thread only.
//
// Use from the frame: a member `CPluginMenus plugins_;`, then
//     plugins_.LoadPlugins(menuBar(), appFolder);
// at creation and again after putting the rebuilt menu bar on for a language switch (ids
// start at 40000 again); a command id received some other way goes to plugins_.Dispatch(id).
#include "platform/pluginlibrary.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class QMenuBar;

// One loaded plug-in: its commands are [firstCommandId, firstCommandId + commandCount).
struct DllStructure {
    PluginLibrary library;
    int firstCommandId = 0;
    int commandCount = 0;
    CartavalMenuFunctionFn menuFunction = nullptr;
};

class CPluginMenus {
public:
    static constexpr int FirstCommandId = 40000;
    static constexpr int LastCommandId = 40099;

    CPluginMenus() = default;
    ~CPluginMenus();
    CPluginMenus(const CPluginMenus&) = delete;
    CPluginMenus& operator=(const CPluginMenus&) = delete;

    // `appFolder`/Greffons (left out when `appFolder` is empty), then Greffons beside the
    // executable, then in the installed tree's library folder (CInstalledLayout).
    static QStringList PluginFolders(const QString& appFolder);

    // Clear(), then loads the plug-ins of PluginFolders(appFolder) onto `bar`. `appFolder` is
    // the configuration's application folder as text, e.g.
    // QString::fromStdU16String(config.GetAppFolder().u16string()). With a null `bar` the
    // plug-ins are loaded and their commands routed, but no menu is made.
    void LoadPlugins(QMenuBar* bar, const QString& appFolder);
    // The same with the folders to scan given in order; in each, the plug-in files in name
    // order. A file name already found in an earlier folder is not loaded again.
    void LoadPluginsFrom(QMenuBar* bar, const QStringList& folders);

    // Calls MenuFunction(commandId - first id) of the plug-in owning `commandId`. False, with
    // nothing called, for ids outside 40000 to 40099 or owned by no plug-in.
    bool Dispatch(int commandId) const;

    // Deletes the "Greffons" menu with every plug-in pop-up and forgets the plug-ins; the next
    // load numbers from 40000 again. The libraries stay loaded.
    void Clear();

    const std::vector<DllStructure>& Plugins() const { return plugins_; }
    // Null until a plug-in has been added to a menu bar.
    QMenu* PluginsMenu() const { return pluginsMenu_.data(); }

private:
    static QStringList FindPluginFiles(const QStringList& folders);
    void AddPlugin(QMenuBar* bar, const PluginLibrary& library, int count, const QString& title);
    QMenu* EnsurePluginsMenu(QMenuBar* bar);
    void AddItem(QMenu* popup, const QString& text, int commandId) const;

    std::vector<DllStructure> plugins_;
    QPointer<QMenu> pluginsMenu_;
    int nextCommandId_ = FirstCommandId;
};
