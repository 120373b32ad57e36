#include "app/commandline.h"
#include "app/installedlayout.h"
#include "app/orvaneapp.h"

#include "ids/stringids.h"
#include "platform/qtext.h"
#include "text/stringtable.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // --help and --version answer before any window system is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const int early = CCommandLine(arguments).EarlyExit(); early >= 0)
        return early;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cartaval"));
    QApplication::setApplicationVersion(FromModel(text::LoadString(StringId::ProductVersion)));
    // Lets the desktop tie the windows to the installed entry and its icon.
    QApplication::setDesktopFileName(CInstalledLayout::DesktopEntryId());
    QApplication::setWindowIcon(QIcon::fromTheme(CInstalledLayout::DesktopEntryId()));
    COrvaneApp cartaval;
    const int early = cartaval.Start(QApplication::arguments());
    if (early >= 0)
        return early;
    return QApplication::exec();
}
