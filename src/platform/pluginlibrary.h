#pragma once
// One plug-in library (see plugins/cartaval_plugin.h), loaded by its full path, with its four
// entry points resolved by name. Texts are read through a zero-filled buffer whose last byte
// is forced to NUL after the call, and decoded from UTF-8.
//
// A loaded library is never unloaded: once Load() has succeeded the entry points, and the
// pointer MenuFunctionEntry() returns, stay valid for the life of the process, even after this
// object is destroyed. Calls run plug-in code on the calling thread; nothing guards against a
// plug-in that crashes or writes beyond the buffer size it is given.
#include "cartaval_plugin.h"

#include <QString>

#include <optional>

class PluginLibrary {
public:
    // The file names of plug-in libraries on this platform, as a directory name filter.
    static QString FileNamePattern();

    // Loads the library and resolves NumberOfMenus, MenuTitle, MenuText and MenuFunction.
    // False when the library cannot be loaded or lacks one of them (it then stays loaded but
    // no entry point is kept). Call once per object.
    bool Load(const QString& fullPath);

    const QString& Path() const { return path_; }
    bool IsLoaded() const { return menuFunction_ != nullptr; }

    // The plug-in's item count; a negative count reads as 0.
    int NumberOfMenus() const;
    // The title, or nothing when the plug-in refuses it.
    std::optional<QString> MenuTitle() const;
    // The text of item `index`, or nothing when the plug-in does not give one.
    std::optional<QString> MenuText(int index) const;
    void MenuFunction(int index) const;
    CartavalMenuFunctionFn MenuFunctionEntry() const { return menuFunction_; }

private:
    QString path_;
    CartavalNumberOfMenusFn numberOfMenus_ = nullptr;
    CartavalMenuTitleFn menuTitle_ = nullptr;
    CartavalMenuTextFn menuText_ = nullptr;
    CartavalMenuFunctionFn menuFunction_ = nullptr;
};
