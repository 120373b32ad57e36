#pragma once
// What an installed copy of the editor knows of its own tree. The shared folders are found from
// the executable's folder through the relative paths the build was configured with
// (bin/../share/cartaval, bin/../lib/cartaval), so that a tree installed under any prefix, or
// moved as a whole, still finds them. Nothing here checks that a folder exists: callers look in
// these as in any other folder, after the application folder and the executable's own folder.
// Needs the application object, which knows the executable's folder.
#include <QString>

class CInstalledLayout {
public:
    // The architecture-independent data ("Langues", the demo installation), for example
    // /usr/share/cartaval for /usr/bin/cartaval.
    static QString DataFolder();
    // The plug-in libraries' parent ("Greffons"), for example /usr/lib/cartaval.
    static QString LibraryFolder();
    // The desktop entry's name without ".desktop"; the application icon has the same name.
    static QString DesktopEntryId();
};
