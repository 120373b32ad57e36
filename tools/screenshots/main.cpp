// cartaval-screenshots: pictures of the main window (with a mission open) and of each small
// dialog, in French and in English, for the README. Runs the editor's own start-up in a
// scratch application folder; never touches the user's options.
//   cartaval-screenshots OUTPUT_DIR DEMO_INSTALL ENGLISH_QM
// Writes OUTPUT_DIR/<picture>-fr.png and OUTPUT_DIR/<picture>-en.png. Meant for the offscreen
// platform (QT_QPA_PLATFORM=offscreen), so the pictures do not depend on a desktop theme; a
// plain title bar is drawn above each window, since that platform has no decorations.
// The scratch folder has a fixed name so that paths shown in the pictures do not change from
// one run to the next: the demo installation appears as a Wine installation of a user
// "pilote", which is also the home folder of the folder browser.
#include "app/languagefiles.h"
#include "app/mainframe.h"
#include "app/orvaneapp.h"
#include "config/axw1config.h"
#include "dialogs/dlggetpath.h"
#include "dialogs/orvanedlgabout.h"
#include "dialogs/orvanedlgaircraftmission.h"
#include "dialogs/orvanedlgchooserunway.h"
#include "dialogs/orvanedlggroundmission.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlglanguage.h"
#include "dialogs/orvanedlglogin.h"
#include "dialogs/orvanedlgunits.h"
#include "dialogs/orvanedlgwait.h"
#include "dialogs/orvanedlgwaypoint.h"
#include "dialogs/orvanedlgwaypointground.h"
#include "dialogs/orvaneencyclopedie.h"
#include "dialogs/orvanefirststartdlg.h"
#include "dialogs/orvaneoptionsaffichage.h"
#include "dialogs/orvaneshowhideunitsdlg.h"
#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "map/orvaneviewmap.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "net/orvaneexportforum.h"
#include "net/orvaneoptionsupdatesdlg.h"
#include "net/progressdownloaddlg.h"
#include "net/updateservice.h"
#include "platform/messageboxprompter.h"
#include "theater/targetarea.h"
#include "theater/theater.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <iostream>

namespace {

const char* const kMission = "Missions/Valmerie_OperationTonnerre.msn";

struct Language {
    QByteArray optionValue; // as options.ini stores it (Windows-1252)
    QString suffix;
};

void Settle(int ms = 300) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window's picture under a title bar carrying its title.
QImage Framed(QWidget& widget) {
    const QPixmap content = widget.grab();
    const int bar = 26;
    QImage image(content.width() + 2, content.height() + bar + 1, QImage::Format_RGB32);
    image.fill(QColor(0x3c, 0x4a, 0x5c));
    QPainter painter(&image);
    painter.drawPixmap(1, bar, content);
    QFont font = widget.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(10, 0, image.width() - 20, bar), Qt::AlignVCenter | Qt::AlignLeft,
                     widget.windowTitle());
    return image;
}

bool WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class Shooter {
public:
    Shooter(const QString& output, const QString& install) : output_(output), install_(install) {}

    bool failed() const { return failed_; }

    void Save(QWidget& widget, const QString& name, const Language& language,
              bool titleBar = true) {
        widget.show();
        Settle();
        const QString file = QDir(output_).filePath(name + u'-' + language.suffix + ".png");
        const QImage picture = titleBar ? Framed(widget) : widget.grab().toImage();
        if (!picture.save(file)) {
            std::cerr << "cannot write " << file.toStdString() << '\n';
            failed_ = true;
        }
        widget.hide();
    }

    // The editor as a user starts it: options naming the language and the demo installation,
    // the demo mission on the command line.
    void ShootLanguage(const Language& language) {
        WriteFile(QDir(qEnvironmentVariable("CARTAVAL_HOME")).filePath("options.ini"),
                  "[GeneralOptions]\r\nlanguage=" + language.optionValue +
                      "\r\nAXW1InstallPath=" + install_.toUtf8() + "/\r\n");
        COrvaneApp app;
        if (app.Start({"cartaval", QDir(install_).filePath(kMission)}, false) != -1) {
            failed_ = true;
            return;
        }
        CMainFrame* frame = app.Frame();
        Settle(800);
        Save(*frame, "main-window", language);
        frame->SwitchToView(CommandId::ViewWeather);
        Settle();
        Save(*frame, "main-window-weather", language);
        frame->SwitchToView(CommandId::ViewObjectives);
        Settle();
        Save(*frame, "main-window-objectives", language);
        ShootMap(*frame, app.Document(), language);
        frame->SwitchToView(CommandId::ViewInfos);
        ShootDialogs(frame, app.Document(), app.Config(), language);
        ShootMissionDialogs(frame, app.Document(), app.Config(), language);
        ShootNetworkDialogs(frame, app.Document(), app.Config(), language);
    }

private:
    // The whole theater at the smallest zoom, then the first airfield at the zoom of "locate".
    void ShootMap(CMainFrame& frame, const COrvaneDoc& doc, const Language& language) {
        if (!frame.SwitchToView(CommandId::ViewMap) || !frame.MapView()) {
            failed_ = true;
            return;
        }
        frame.MapView()->ZoomMinimum();
        Settle();
        Save(frame, "main-window-map", language);
        KeepMapPicture(frame);
        for (const auto& area : doc.Theater().GetTargetAreas()) {
            if (area->isAirfield) {
                frame.MapView()->LocateArea(*area);
                break;
            }
        }
        Settle();
        Save(frame, "main-window-map-airfield", language);
    }

    // The export dialog shows the map capture that closing the map view leaves in the program's
    // folder; until the view leaves one, the map as shown stands in for it.
    static void KeepMapPicture(CMainFrame& frame) {
        const QString path =
            QDir(qEnvironmentVariable("CARTAVAL_HOME")).filePath(QStringLiteral("screenshot.bmp"));
        if (!QFile::exists(path))
            frame.MapView()
                ->grab()
                .toImage()
                .scaled(384, 256, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .save(path);
    }

    // The network dialogs: the forum export with its picture, the update options and the
    // download's progress window.
    void ShootNetworkDialogs(QWidget* frame, COrvaneDoc& doc, CAXW1Config& config,
                             const Language& language) {
        COrvaneExportForum exportForum(doc, config, language.suffix == u"en" ? 1 : 0, frame);
        exportForum.findChild<QPlainTextEdit*>()->setPlainText(
            language.suffix == u"en"
                ? QStringLiteral("Strike the bridge at dawn, escorted by two fighters.")
                : QStringLiteral("Détruisez le pont à l'aube, escortés par deux chasseurs."));
        Save(exportForum, "dialog-export-forum", language);
        MessageBoxPrompter prompter(frame);
        CUpdateService updates(config, prompter, frame);
        COrvaneOptionsUpdatesDlg updatesDialog(config, updates, prompter, frame);
        Save(updatesDialog, "dialog-updates", language);
        CProgressDownloadDlg progress(frame);
        progress.SetRange(3);
        progress.SetPosition(1);
        progress.setWindowModality(Qt::NonModal);
        Save(progress, "dialog-download", language);
    }

    void ShootDialogs(QWidget* frame, COrvaneDoc& doc, CAXW1Config& config,
                      const Language& language) {
        const QString current = QString::fromLatin1(language.optionValue);
        const QStringList folders = CLanguageFiles::Folders(config.GetAppFolder());
        COrvaneDlgLanguage languages(current, folders, frame);
        Save(languages, "dialog-language", language);
        COrvaneFirstStartDlg firstStart(current, folders, frame);
        Save(firstStart, "dialog-first-start", language);
        COrvaneDlgInstallation installation(config, frame);
        Save(installation, "dialog-installation", language);
        COrvaneDlgUnits units(config, frame);
        Save(units, "dialog-units", language);
        COrvaneOptionsAffichage display(config, frame);
        Save(display, "dialog-display-options", language);
        COrvaneShowHideUnitsDlg showHide(doc, frame);
        Save(showHide, "dialog-show-hide-units", language);
        COrvaneDlgAbout about(frame);
        Save(about, "dialog-about", language);
        COrvaneDlgLogin login(frame);
        Save(login, "dialog-login", language);
        CDlgGetPath browser(frame);
        browser.SetStartFolder(install_);
        Save(browser, "dialog-folder-browser", language);
        COrvaneEncyclopedie encyclopedia(config, frame);
        ShowAnAircraft(encyclopedia);
        Save(encyclopedia, "dialog-encyclopedia", language);
        COrvaneDlgWait wait(frame);
        wait.ShowNow();
        Save(wait, "window-wait", language, false);
    }

    // The editing dialogs on the demo mission: the client flight (its objective waypoint for
    // the waypoint dialog, with its target tree), a tank company, a frigate, and the landing.
    void ShootMissionDialogs(QWidget* frame, const COrvaneDoc& doc, const CAXW1Config& config,
                             const Language& language) {
        const auto* flight = doc.AirMissions().empty() ? nullptr : doc.AirMissions()[0];
        const auto grounds = doc.GroundMissions();
        const auto find = [&grounds](bool naval) -> const CGroundMission* {
            for (const CGroundMission* m : grounds)
                if ((m->NavalObject == 1) == naval && !m->Carrier && !m->Waypoints.empty())
                    return m;
            return nullptr;
        };
        const CGroundMission* tanks = find(false);
        const CGroundMission* ship = find(true);
        if (!flight || !tanks || !ship) {
            std::cerr << "the demo mission lacks a flight, a ground unit or a ship\n";
            failed_ = true;
            return;
        }
        COrvaneDlgAircraftMission air(doc, config, *flight, false, frame);
        Save(air, "dialog-air-mission", language);
        int objective = 0;
        for (size_t i = 0; i < flight->Waypoints.size(); ++i)
            if (flight->Waypoints[i]->Command == "OBJECTIVE_POINT")
                objective = static_cast<int>(i);
        COrvaneDlgWaypoint waypoint(doc, config, *flight, objective, frame);
        Save(waypoint, "dialog-waypoint", language);
        COrvaneDlgGroundMission ground(doc, config, *tanks, 0, false, frame);
        Save(ground, "dialog-ground-mission", language);
        COrvaneDlgGroundMission naval(doc, config, *ship, 1, false, frame);
        Save(naval, "dialog-naval-mission", language);
        COrvaneDlgWaypointGround groundWaypoint(config, *tanks, 0, frame);
        Save(groundWaypoint, "dialog-ground-waypoint", language);
        COrvaneDlgChooseRunway landing(doc, *flight, frame);
        landing.List()->setCurrentItem(landing.List()->topLevelItem(0));
        Save(landing, "dialog-landing", language);
    }

    // The first aircraft selected with its details, the first theater opened on its areas.
    static void ShowAnAircraft(COrvaneEncyclopedie& encyclopedia) {
        QTreeWidget* tree = encyclopedia.Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            if (group->childCount() == 0)
                continue;
            const auto kind = COrvaneEncyclopedie::KindOf(group->child(0));
            if (kind == COrvaneEncyclopedie::Kind::Theater)
                group->setExpanded(true);
            if (kind == COrvaneEncyclopedie::Kind::Aircraft) {
                group->setExpanded(true);
                tree->setCurrentItem(group->child(0));
            }
        }
    }

    QString output_;
    QString install_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Cartaval");
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::cerr << "usage: cartaval-screenshots OUTPUT_DIR DEMO_INSTALL ENGLISH_QM\n";
        return 2;
    }
    const QString output = args[1];
    QDir scratch(QDir::temp().filePath("cartaval-docs"));
    const QString home = scratch.filePath("pilote");
    const QString install = home + "/.wine/drive_c/Jeux/AXW1";
    QFile::remove(install); // the link only, never what it points to
    scratch.removeRecursively();
    if (!QDir().mkpath(QFileInfo(install).path()) || !QDir().mkpath(output) ||
        !QFile::link(QDir(args[2]).absolutePath(), install)) {
        std::cerr << "cannot prepare " << scratch.path().toStdString() << '\n';
        return 1;
    }
    qputenv("HOME", home.toUtf8());
    qputenv("CARTAVAL_HOME", scratch.filePath("appfolder").toUtf8());
    qputenv("WINEPREFIX", (home + "/.wine").toUtf8());
    // The installation dialog's suggestion.
    WriteFile(home + "/.wine/system.reg", "[Software\\\\Pellmark Games\\\\Axwing Raiders] 1\n"
                                          "\"Install Path\"=\"C:\\\\Jeux\\\\AXW1\"\n");
    QDir().mkpath(scratch.filePath("appfolder/Langues"));
    if (!QFile::copy(args[3], scratch.filePath("appfolder/Langues/English.qm"))) {
        std::cerr << "cannot read " << args[3].toStdString() << '\n';
        return 1;
    }

    Shooter shooter(output, install);
    shooter.ShootLanguage({"Fran\xE7"
                           "ais",
                           "fr"});
    shooter.ShootLanguage({"English.qm", "en"});
    QFile::remove(install);
    scratch.removeRecursively();
    return shooter.failed() ? 1 : 0;
}
