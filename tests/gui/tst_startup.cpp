// Start-up as a user meets it: with and without options, with the demo mission on the command
// line, and with a mission whose theater is not installed.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "app/orvaneapp.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlginstallation.h"
#include "dialogs/orvanedlgwait.h"
#include "dialogs/orvanefirststartdlg.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "views/orvaneviewinfos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests store the install path as this folder plus a trailing slash, and compare it in that same
// form.
const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);
const QString kDemoMission = kDemo + QStringLiteral("/Missions/Valmerie_OperationTonnerre.msn");

// Notes, when the document tells its views, whether a wait window of `frame` is on screen.
class WaitWatcher final : public DocumentObserver {
public:
    // The frame is not owned; it must outlive the watcher.
    explicit WaitWatcher(QWidget* frame) : frame_(frame) {}
    // Called on each document change; scans the frame's wait windows and sets the flag if any is
    // visible. Once set, the flag stays set.
    void OnDocumentChanged(const DocumentChange&) override {
        for (const COrvaneDlgWait* wait : frame_->findChildren<COrvaneDlgWait*>())
            sawWait = sawWait || wait->isVisible();
    }
    bool sawWait = false;

private:
    QWidget* frame_;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, with a directory that lives as long as the test object.
    void initTestCase() { KeepAwayFromTheUser(sandbox_.path()); }
    // Runs before each test: a fresh empty home folder is exported through CARTAVAL_HOME before
    // the config is reset, so no options carry over between tests.
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("CARTAVAL_HOME", home_->path().toUtf8());
        ResetTestConfig();
    }
    // Pending modal handlers are cancelled before the application, and with it its frame, is
    // destroyed; the config is then reset again.
    void cleanup() {
        CancelPendingModals();
        app_.reset();
        ResetTestConfig();
    }

    void commandLineOptions() {
        COrvaneApp app;
        // Start returns 0 for --version and 2 for an unknown option or two mission paths, and in
        // these cases no frame exists. The tests that go on running see -1.
        QCOMPARE(app.Start({"cartaval", "--version"}, false), 0);
        QCOMPARE(app.Start({"cartaval", "--frobnicate"}, false), 2);
        QCOMPARE(app.Start({"cartaval", "a.msn", "b.msn"}, false), 2);
        QVERIFY(!app.Frame());
    }

    // The splash goes at the first key press, which goes no further: neither to the focused
    // control nor to a shortcut of the frame.
    void keyPressClosesTheSplash_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("F6 (next pane)") << int(Qt::Key_F6);
    }
    void keyPressClosesTheSplash() {
        QFETCH(int, key);
        WriteOptions(kDemo + u'/');
        app_ = std::make_unique<COrvaneApp>();
        // Tests that look at the splash pass true here; the Start helper below passes false.
        QCOMPARE(app_->Start({"cartaval"}, true), -1);
        CMainFrame* frame = app_->Frame();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // Focus on the tree means Down would move its current item, and F6 would reach the frame's
        // shortcut, if the key press were not swallowed.
        frame->LeftView()->setFocus();
        QVERIFY(app_->SplashShown());
        QSignalSpy typed(frame->LeftView(), &QTreeWidget::currentItemChanged);
        QSignalSpy shortcut(frame->Action(CommandId::NextPane), &QAction::triggered);
        QTest::keyClick(frame->LeftView(), Qt::Key(key));
        QVERIFY(!app_->SplashShown());
        // Neither spy may fire: the key press that closes the splash must reach neither the tree
        // nor the action.
        QCOMPARE(typed.count(), 0);
        QCOMPARE(shortcut.count(), 0);
    }

    // A new user chooses the language, then an installation; the mission of the command line
    // waits for that choice and opens on the installation chosen. No splash stands over the
    // dialogs.
    void firstStartLeadsToTheInstallationThenTheMission() {
        // Records the order of events: the first dialog, the splash state while it is up, then the
        // installation dialog.
        QStringList seen;
        OnNextModal([&seen](QWidget* modal) {
            auto* dialog = qobject_cast<COrvaneFirstStartDlg*>(modal);
            QVERIFY(dialog);
            seen << QStringLiteral("first start") << SplashesShown();
            // Registered inside the first handler, so it catches the next modal, which is the one
            // the first-start dialog opens on accept.
            OnNextModal([&seen](QWidget* modal) {
                auto* installation = qobject_cast<COrvaneDlgInstallation*>(modal);
                QVERIFY(installation);
                seen << QStringLiteral("installation");
                SetInstallationField(installation, kDemo + u'/');
                installation->accept();
            });
            dialog->accept();
        });
        app_ = std::make_unique<COrvaneApp>();
        // No options are written, so the empty home from init makes this a first start.
        QCOMPARE(app_->Start({"cartaval", kDemoMission}, true), -1);
        app_->Frame()->activateWindow();
        // QTRY polls the event loop, because the dialogs come up after Start has returned.
        QTRY_COMPARE(seen, (QStringList{"first start", "no splash", "installation"}));
        QTRY_COMPARE(app_->Frame()->windowTitle(),
                     QStringLiteral("Valmerie_OperationTonnerre.msn - Cartaval"));
        QVERIFY(app_->Document().PlayerFlight());
        // The literal is split because a hex escape takes every following hex digit, so `\xE7a`
        // would be read as one escape.
        QCOMPARE(app_->Config().GetLanguage(), std::string("Fran\xE7"
                                                           "ais"));
        QCOMPARE(app_->Config().GetInstallPath(), (kDemo + u'/').toStdString());
        QVERIFY(QFile::exists(home_->filePath(QStringLiteral("options.ini"))));
    }

    // Without an installation the message says so, then the installation dialog is offered.
    void missingInstallationIsPointedOutAndOffered() {
        // An empty install path is written, so start-up finds no installation.
        WriteOptions(QString());
        QString text;
        bool offered = false;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            // The inner handler only notes the type of the dialog that follows the box.
            OnNextModal([&offered](QWidget* modal) {
                offered = qobject_cast<COrvaneDlgInstallation*>(modal) != nullptr;
            });
            box->button(QMessageBox::Ok)->click();
        });
        Start({"cartaval"});
        QTRY_VERIFY(offered);
        QVERIFY(text.startsWith(QStringLiteral("Veuillez spécifier le chemin d'accès")));
    }

    // A message at start-up (a mission whose theater is not installed) comes up with the
    // splash already gone.
    void splashIsGoneBeforeAMessageBox() {
        WriteOptions(kDemo + u'/');
        const QString path = WriteUninstalledMission();
        QString splash;
        OnNextModal([&splash](QWidget* modal) {
            splash = SplashesShown();
            // A modal that is not a message box is left as it is.
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        app_ = std::make_unique<COrvaneApp>();
        QCOMPARE(app_->Start({"cartaval", path}, true), -1);
        // Compared directly after Start, with no wait, so the box has already been handled by
        // then.
        QCOMPARE(splash, QStringLiteral("no splash"));
    }

    // --version and --help answer on a machine without any display.
    void versionAndHelpNeedNoDisplay_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("answer");
        QTest::newRow("--version") << QStringLiteral("--version") << QStringLiteral("Cartaval ");
        QTest::newRow("--help") << QStringLiteral("--help") << QStringLiteral("--capture-window");
        QTest::newRow("--help names the program")
            << QStringLiteral("--help") << QStringLiteral("Usage: cartaval [options]");
    }
    void versionAndHelpNeedNoDisplay() {
        QFETCH(QString, option);
        QFETCH(QString, answer);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // QT_QPA_PLATFORM is removed too, so the child cannot be given a display platform through
        // its environment.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CARTAVAL_EXECUTABLE), {option});
        // Allows up to 30 seconds; a hang fails here instead of blocking the run.
        QVERIFY(process.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Standard error becomes the failure message when the exit code is not 0.
        QVERIFY2(process.exitCode() == 0, qPrintable(process.readAllStandardError()));
        QVERIFY2(out.contains(answer), qPrintable(out));
    }

    void demoMissionOpensFromTheCommandLine() {
        WriteOptions(kDemo + u'/');
        Start({"cartaval", kDemoMission});
        CMainFrame* frame = app_->Frame();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Valmerie_OperationTonnerre.msn - Cartaval"));
        QVERIFY(app_->Document().PlayerFlight());
        QVERIFY(frame->Action(CommandId::ViewMap)->isEnabled());
        // The root holds groups 0 to 2, each with side 0 and side 1 beneath it; all six lists must
        // be non-empty.
        QTreeWidgetItem* root = frame->LeftView()->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Valmerie_OperationTonnerre.msn"));
        // Target areas of both sides, flights of both sides, ground and naval units.
        for (int group = 0; group < 3; ++group)
            for (int side = 0; side < 2; ++side)
                QVERIFY2(root->child(group)->child(side)->childCount() > 0,
                         qPrintable(root->child(group)->text(0)));
        // Group 1, side 0 holds friendly flights; the first flight's text contains " x ", and its
        // first child starts with "WP 01 (".
        const QStringList friendlyFlights = ChildTexts(root->child(1)->child(0));
        QVERIFY(friendlyFlights.first().contains(QStringLiteral(" x ")));
        QVERIFY(ChildTexts(root->child(1)->child(0)->child(0))
                    .first()
                    .startsWith(QStringLiteral("WP 01 (")));
    }

    // The wait window stands while the mission and its theater are read, and goes after.
    void demoMissionOpensUnderTheWaitWindow() {
        WriteOptions(kDemo + u'/');
        Start({"cartaval"});
        CMainFrame* frame = app_->Frame();
        WaitWatcher watcher(frame);
        // The watcher lives on the stack, so it is removed right after OpenPath, before it goes
        // out of scope.
        app_->Document().AddObserver(&watcher);
        const bool opened = frame->OpenPath(kDemoMission);
        app_->Document().RemoveObserver(&watcher);
        QVERIFY(opened);
        // A wait window must have been visible during at least one change notification; none may
        // remain afterwards, and the override cursor must be gone.
        QVERIFY(watcher.sawWait);
        QVERIFY(frame->findChildren<COrvaneDlgWait*>().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // After the installation dialog's OK the status bar shows the new folder, even one whose
    // name Windows-1252 cannot hold, and the views read the new installation.
    void installationChangeReachesStatusBarAndViews() {
        WriteOptions(kDemo + u'/');
        Start({"cartaval"});
        CMainFrame* frame = app_->Frame();
        auto* infos = qobject_cast<COrvaneViewInfos*>(frame->RightView());
        QVERIFY(infos);
        QVERIFY(infos->TheaterList()->count() > 0);
        // U+2603 lies outside Windows-1252, and the folder sits in the temporary home, so it is
        // removed with it.
        const QString folder = home_->filePath(QStringLiteral("Simulateur \u2603")) + u'/';
        QVERIFY(QDir().mkpath(folder));
        OnNextModal([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<COrvaneDlgInstallation*>(modal);
            QVERIFY(dialog);
            SetInstallationField(dialog, folder);
            dialog->accept();
        });
        // The handler accepts the dialog, so after trigger the second status pane shows the
        // folder, slash included, and the theater list is empty.
        frame->Action(CommandId::Installations)->trigger();
        QCOMPARE(frame->PaneText(1), folder);
        QCOMPARE(infos->TheaterList()->count(), 0);
    }

    void missionOnAnUninstalledTheaterLeavesANewMission() {
        WriteOptions(kDemo + u'/');
        const QString path = WriteUninstalledMission();
        QString text;
        // Clicks OK on the next message box and keeps its text.
        AnswerNextBox(QMessageBox::Ok, &text);
        Start({"cartaval", path});
        QVERIFY(text.contains(QStringLiteral("utilise le terrain Nulle Part, or ce terrain")));
        // After the box the frame shows a new, untitled mission rather than the file.
        QCOMPARE(app_->Frame()->windowTitle(), QStringLiteral("Nouvelle Mission - Cartaval"));
    }

private:
    // Returns an empty path if the file cannot be written. The CRLF ini header names a theater the
    // demo installation lacks.
    QString WriteUninstalledMission() {
        const QString path = home_->filePath(QStringLiteral("ailleurs.msn"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write("[MissionHeader]\r\nMissionMap=Nulle Part\r\n");
        return path;
    }

    // Returns words rather than a bool, so a failed QCOMPARE prints readable values.
    static QString SplashesShown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QSplashScreen*>(window) && window->isVisible())
                return QStringLiteral("splash shown");
        }
        return QStringLiteral("no splash");
    }

    // Every editable line edit gets the folder; read-only ones are skipped.
    static void SetInstallationField(COrvaneDlgInstallation* dialog, const QString& folder) {
        for (auto* edit : dialog->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly())
                edit->setText(folder);
        }
    }

    void WriteOptions(const QString& installPath) {
        QFile options(home_->filePath(QStringLiteral("options.ini")));
        // QVERIFY returns only from this helper, so a failure here is recorded while the calling
        // test goes on.
        QVERIFY(options.open(QIODevice::WriteOnly));
        // Split for the same hex-escape reason as the language check above; the install path is
        // written as UTF-8 bytes.
        options.write("[GeneralOptions]\r\nlanguage=Fran\xE7"
                      "ais\r\nAXW1InstallPath=" +
                      installPath.toUtf8() + "\r\n");
        options.close();
        ResetTestConfig();
    }

    // Waits until the frame is the active window, so the key presses and actions that follow reach
    // it.
    void Start(const QStringList& arguments) {
        app_ = std::make_unique<COrvaneApp>();
        QCOMPARE(app_->Start(arguments, false), -1);
        app_->Frame()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app_->Frame()));
    }

    // Lives as long as the test object, while home_ is replaced before each test and app_ is
    // destroyed in cleanup.
    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneApp> app_;
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
