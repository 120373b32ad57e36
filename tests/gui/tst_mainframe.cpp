// The main frame and the mission tree on a real document, offscreen.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlgwait.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "map/orvaneviewmap.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiondata.h"
#include "platform/messageboxprompter.h"
#include "views/orvaneviewinfos.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n[MissionData]\r\nPlayerMissionID=1\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "MissionType=CAP\r\nWaypoint[01].Command=TAKEOFF\r\nWaypoint[02].Command=WAYPOINT\r\n"
    "Waypoint[03].Command=LAND_TOUCHDOWN\r\n\r\n"
    "[AircraftMission002]\r\nName=Bandit\r\nAlignment=enemy\r\n\r\n"
    "[GroundMission001]\r\nName=Colonne\r\nGroundObjectType=Char\r\nAlignment=ENEMY\r\n";

// What the screen showed when a message box came up during an open.
struct BoxMoment {
    QString text;
    int waitWindows = 0;      // wait windows alive
    int waitWindowsShown = 0; // of which visible
    bool busyCursor = false;
};

// Answers the next message box with OK, noting the wait windows of `frame` and the cursor.
void NoteNextBox(QWidget* frame, BoxMoment* moment) {
    OnNextModal([frame, moment](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        moment->text = box->text();
        for (const COrvaneDlgWait* wait : frame->findChildren<COrvaneDlgWait*>()) {
            ++moment->waitWindows;
            moment->waitWindowsShown += wait->isVisible() ? 1 : 0;
        }
        moment->busyCursor = QGuiApplication::overrideCursor() != nullptr;
        box->button(QMessageBox::Ok)->click();
    });
}

// Types `path` into the file dialog `modal` and accepts it, as a user would (the dialog does
// not select a file that does not exist yet).
void TypeIntoFileDialog(QWidget* modal, const QString& path) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}

} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeepAwayFromTheUser(sandbox_.path()); }
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        qputenv("CARTAVAL_HOME", home_->path().toUtf8());
        // An options file with an installation, so no first-start question pops up.
        QVERIFY(WriteFrenchOptions(home_->path(), home_->path()));
        ResetTestConfig();
        doc_ = std::make_unique<COrvaneDoc>();
        frame_ = std::make_unique<CMainFrame>(*doc_, TestConfig());
    }
    void cleanup() {
        CancelPendingModals();
        frame_.reset();
        doc_.reset();
        ResetTestConfig();
    }

    void newMissionShowsTheEmptyTree() {
        doc_->NewDocument();
        QTreeWidgetItem* root = frame_->LeftView()->topLevelItem(0);
        QCOMPARE(root->text(0), QStringLiteral("Nouvelle Mission"));
        QCOMPARE(ChildTexts(root),
                 (QStringList{QStringLiteral("Zones Cibles"), QStringLiteral("Missions Aériennes"),
                              QStringLiteral("Missions Terrestres")}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(ChildTexts(root->child(i)),
                     (QStringList{QStringLiteral("Alliées"), QStringLiteral("Ennemies")}));
        QCOMPARE(frame_->windowTitle(), QStringLiteral("Nouvelle Mission - Cartaval"));
        // No theater: no map.
        QVERIFY(!frame_->Action(CommandId::ViewMap)->isEnabled());
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewInfos));
    }

    void treeListsMissionsBySideWithWaypointLabels() {
        doc_->ReadMissionText(kMission);
        QTreeWidgetItem* air = frame_->LeftView()->topLevelItem(0)->child(1);
        QCOMPARE(ChildTexts(air->child(0)), QStringList{QStringLiteral("Alpha (1 x Faucon)")});
        QCOMPARE(ChildTexts(air->child(0)->child(0)),
                 (QStringList{QStringLiteral("WP 01 (TAKEOFF)"), QStringLiteral("WP 02 (WAYPOINT)"),
                              QStringLiteral("WP 03 (LAND_TOUCHDOWN)")}));
        // Any side but "FRIENDLY" exactly is listed as enemy.
        QCOMPARE(ChildTexts(air->child(1)), QStringList{QStringLiteral("Bandit (1 x )")});
        QTreeWidgetItem* ground = frame_->LeftView()->topLevelItem(0)->child(2);
        QCOMPARE(ChildTexts(ground->child(1)), QStringList{QStringLiteral("Colonne (1 x Char)")});
        QVERIFY(frame_->Action(CommandId::ViewMap)->isEnabled());
    }

    void deleteFromTheTreeAsksAndFollows() {
        doc_->ReadMissionText(kMission);
        doc_->ResolvePlayerFlight();
        doc_->SetPlayerFlight(doc_->PlayerFlight());
        CLeftView* tree = frame_->LeftView();
        QTreeWidgetItem* alpha = tree->ItemFor(doc_->Missions()[0].get());
        tree->setCurrentItem(alpha);
        QString question;
        AnswerNextBox(QMessageBox::No, &question);
        tree->DeleteCurrent();
        QCOMPARE(
            question,
            QStringLiteral("Etes vous sûr de vouloir supprimer la mission Alpha (1 x Faucon) ?"));
        QCOMPARE(doc_->Missions().size(), size_t(3));
        AnswerNextBox(QMessageBox::Yes);
        tree->DeleteCurrent();
        QCOMPARE(doc_->Missions().size(), size_t(2));
        QTreeWidgetItem* friendlyFlights = tree->topLevelItem(0)->child(1)->child(0);
        QCOMPARE(ChildTexts(friendlyFlights), QStringList());
        QVERIFY(doc_->Header().AircraftType.empty()); // it was the client flight
        QVERIFY(frame_->windowTitle().contains(u'*'));
    }

    void locateShowsTheMapOnlyWithATheater() {
        OpenVallee();
        CLeftView* tree = frame_->LeftView();
        tree->setCurrentItem(tree->ItemFor(doc_->Missions()[0].get()));
        tree->LocateCurrent();
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewMap));
        QVERIFY(frame_->MapView());
        QCOMPARE(frame_->MapView()->Geometry().scale, 128.0);
        QCOMPARE(frame_->MapView()->SelectedMission(), doc_->Missions()[0].get());
        QCOMPARE(frame_->PaneText(4), QStringLiteral("Zoom=128.000"));
        frame_->SwitchToView(CommandId::ViewInfos);
        doc_->SetHeaderText(&CMissionHeader::MissionMap, "");
        tree->setCurrentItem(tree->ItemFor(doc_->Missions()[0].get()));
        tree->LocateCurrent();
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewInfos));
    }

    void visibleToggles() {
        doc_->ReadMissionText(kMission);
        CLeftView* tree = frame_->LeftView();
        tree->setCurrentItem(tree->ItemFor(doc_->Missions()[1].get()));
        tree->ToggleCurrentVisible();
        QCOMPARE(doc_->Missions()[1]->Visible, 0);
        tree->ToggleCurrentVisible();
        QCOMPARE(doc_->Missions()[1]->Visible, 1);
    }

    void saveWithoutClientFlightIsRefused() {
        doc_->NewDocument();
        QString text;
        AnswerNextBox(QMessageBox::Ok, &text);
        QVERIFY(!frame_->FileSave());
        QCOMPARE(text, QStringLiteral("Veuillez spécifier la mission cliente."));
    }

    void modifiedMissionAsksBeforeItIsLost() {
        doc_->NewDocument();
        doc_->SetWeatherText(&CWeather::FogAmount, "x"); // an edit
        AnswerNextBox(QMessageBox::Cancel);
        QVERIFY(!frame_->FileNew());
        QVERIFY(doc_->IsModified());
        AnswerNextBox(QMessageBox::No);
        QVERIFY(frame_->FileNew());
        QVERIFY(!doc_->IsModified());
    }

    // A message during the open (here: the theater is not installed) comes up with the wait
    // window hidden and the normal cursor; both are gone once the open is over.
    void openHidesTheWaitWindowBeforeItsMessages() {
        const QString path = WriteFile(QStringLiteral("vallee.msn"), kMission);
        BoxMoment moment;
        NoteNextBox(frame_.get(), &moment);
        QVERIFY(!frame_->OpenPath(path));
        QVERIFY(moment.text.contains(QStringLiteral("utilise le terrain Vallee")));
        QCOMPARE(moment.waitWindows, 1);
        QCOMPARE(moment.waitWindowsShown, 0);
        QVERIFY(!moment.busyCursor);
        QVERIFY(frame_->findChildren<COrvaneDlgWait*>().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The general information view reports an unreadable date while the open still runs: the
    // box comes up with the wait window hidden and the normal cursor all the same.
    void unreadableDateComesUpWithoutTheWaitWindow() {
        QVERIFY(WriteValleeTheater(home_->path()));
        const QString path =
            WriteFile(QStringLiteral("date.msn"),
                      "[MissionHeader]\r\nMissionMap=Vallee\r\nStartDate=13/45/1968\r\n\r\n"
                      "[MissionData]\r\nPlayerMissionID=1\r\n\r\n"
                      "[AircraftMission001]\r\nName=Alpha\r\n");
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewInfos));
        BoxMoment moment;
        NoteNextBox(frame_.get(), &moment);
        QVERIFY(frame_->OpenPath(path));
        QVERIFY2(moment.text.contains(QStringLiteral("(13/45/1968)")), qPrintable(moment.text));
        QCOMPARE(moment.waitWindowsShown, 0);
        QVERIFY(!moment.busyCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Opening from another view brings back the general information view for the new mission
    // only: the old mission's unreadable date is not reported on the way.
    void openReportsNothingAboutTheOldMission() {
        frame_->Action(CommandId::ViewWeather)->trigger();
        doc_->ReadMissionText("[MissionHeader]\r\nStartDate=13/45/1968\r\n");
        const QString path = WriteFile(QStringLiteral("vallee.msn"), kMission);
        BoxAnswerer boxes;
        QVERIFY(!frame_->OpenPath(path));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].contains(QStringLiteral("utilise le terrain Vallee")));
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewInfos));
    }

    // An unreadable date is reported once per open, whichever view was shown before; going
    // between the views or switching the language shows it as unreadable again, without a
    // message and without another date in the picker.
    void unreadableDateIsReportedOncePerOpen() {
        QVERIFY(WriteValleeTheater(home_->path()));
        const QString path =
            WriteFile(QStringLiteral("date.msn"),
                      "[MissionHeader]\r\nMissionMap=Vallee\r\nStartDate=13/45/1968\r\n\r\n"
                      "[MissionData]\r\nPlayerMissionID=1\r\n\r\n"
                      "[AircraftMission001]\r\nName=Alpha\r\nMissionType=STRIKE\r\n");
        auto dateShown = [this] {
            auto* infos = qobject_cast<COrvaneViewInfos*>(frame_->RightView());
            return infos ? infos->DateEdit()->text() : QString();
        };
        for (int before : {CommandId::ViewInfos, CommandId::ViewWeather}) {
            frame_->Action(before)->trigger();
            BoxAnswerer boxes;
            QVERIFY(frame_->OpenPath(path));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts[0].contains(QStringLiteral("(13/45/1968)")));
            QCOMPARE(dateShown(), QStringLiteral("Illisible"));
        }
        BoxAnswerer boxes;
        frame_->Action(CommandId::ViewWeather)->trigger();
        frame_->Action(CommandId::ViewInfos)->trigger();
        QCOMPARE(dateShown(), QStringLiteral("Illisible"));
        frame_->SwitchLanguage(QStringLiteral(u"Français"));
        QCOMPARE(dateShown(), QStringLiteral("Illisible"));
        QCOMPARE(boxes.texts.size(), 0);
        QVERIFY(!doc_->IsModified());
        // The next open reports again, the same file too.
        QVERIFY(frame_->OpenPath(path));
        QCOMPARE(boxes.texts.size(), 1);
    }

    // "Yes" to the save question writes the file where it was read; Save As adds ".msn" to a
    // bare name; closing a modified mission asks first and stays open on "Annuler".
    void savePathsWriteTheFiles() {
        QVERIFY(WriteValleeTheater(home_->path()));
        const QString path = WriteFile(
            QStringLiteral("sortie.msn"),
            "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n[MissionData]\r\nPlayerMissionID=1\r\n"
            "\r\n[AircraftMission001]\r\nName=Alpha\r\nMissionType=STRIKE\r\n");
        QVERIFY(frame_->OpenPath(path));
        doc_->SetDataText(&CMissionData::MissionNumber, "77");
        QVERIFY(doc_->IsModified());
        AnswerNextBox(QMessageBox::Yes);
        QVERIFY(frame_->FileNew());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\r\nMissionNumber=77\r\n"));
        QCOMPARE(doc_->Missions().size(), size_t(0));

        const QString copy = home_->filePath(QStringLiteral("copie"));
        OnNextModal([copy](QWidget* modal) { TypeIntoFileDialog(modal, copy); });
        QVERIFY(frame_->FileSaveAs()); // a new mission: no client flight needed here
        QVERIFY(QFileInfo::exists(copy + QStringLiteral(".msn")));
        QVERIFY(frame_->windowTitle().startsWith(QStringLiteral("copie.msn")));

        frame_->show();
        doc_->SetWeatherText(&CWeather::FogAmount, "x"); // an edit
        AnswerNextBox(QMessageBox::Cancel);
        QVERIFY(!frame_->close());
        QVERIFY(frame_->isVisible());
        AnswerNextBox(QMessageBox::No);
        QVERIFY(frame_->close());
    }

    // Answering "No" to the save question and then failing to read the chosen file leaves the
    // edited mission as it was, still marked modified.
    void failedOpenKeepsTheEditedMissionModified() {
        doc_->ReadMissionText(kMission);
        doc_->SetWeatherText(&CWeather::FogAmount, "x"); // an edit
        const QString missing = home_->filePath(QStringLiteral("absent.msn"));
        BoxMoment moment;
        OnNextModal([&](QWidget* question) {
            auto* box = qobject_cast<QMessageBox*>(question);
            QVERIFY(box);
            box->button(QMessageBox::No)->click();
            OnNextModal([&](QWidget* modal) {
                NoteNextBox(frame_.get(), &moment);
                TypeIntoFileDialog(modal, missing);
            });
        });
        QVERIFY(!frame_->FileOpen());
        QVERIFY(moment.text.contains(QStringLiteral("absent.msn")));
        QCOMPARE(moment.waitWindowsShown, 0);
        QVERIFY(!moment.busyCursor);
        QCOMPARE(doc_->Missions().size(), size_t(3));
        QVERIFY(doc_->IsModified());
        QVERIFY(frame_->windowTitle().contains(u'*'));
    }

    void viewsSwitchAndTheMapToolbarFollows() {
        OpenVallee();
        frame_->show();
        frame_->Action(CommandId::ViewMap)->trigger();
        QCOMPARE(frame_->CurrentView(), int(CommandId::ViewMap));
        QCOMPARE(frame_->PaneText(4), QStringLiteral("Zoom=1.000"));
        frame_->Action(CommandId::ZoomIn)->trigger();
        QCOMPARE(frame_->MapView()->Geometry().scale, 1.25);
        QCOMPARE(frame_->PaneText(4), QStringLiteral("Zoom=1.250"));
        QVERIFY(frame_->Action(CommandId::ViewMap)->isChecked());
        QVERIFY(frame_->MapToolBar()->isVisible());
        frame_->Action(CommandId::ViewWeather)->trigger();
        QVERIFY(!frame_->MapToolBar()->isVisible());
        frame_->ShowCoordinates(1234.4, 99.6);
        frame_->ShowZoom(1.5);
        QCOMPARE(frame_->PaneText(2), QStringLiteral("X=1234"));
        QCOMPARE(frame_->PaneText(3), QStringLiteral("Y=100"));
        QCOMPARE(frame_->PaneText(4), QStringLiteral("Zoom=1.500"));
    }

    // Every accelerator of the frame reaches its command; commands not built yet keep their
    // keys but are disabled.
    void acceleratorsReachTheirCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("enabled");
        const struct {
            QKeySequence keys;
            int command;
            bool enabled;
        } rows[] = {
            {Qt::CTRL | Qt::Key_N, CommandId::FileNew, true},
            {Qt::CTRL | Qt::Key_O, CommandId::FileOpen, true},
            {Qt::CTRL | Qt::Key_S, CommandId::FileSave, true},
            {Qt::CTRL | Qt::Key_P, CommandId::FilePrint, false},
            {Qt::CTRL | Qt::SHIFT | Qt::Key_S, CommandId::FileSaveAs, true},
            {Qt::CTRL | Qt::Key_Q, CommandId::AppExit, true},
            // No text field has the keyboard: the Edit commands have nothing to act on.
            {Qt::CTRL | Qt::Key_Z, CommandId::EditUndo, false},
            {Qt::ALT | Qt::Key_Backspace, CommandId::EditUndo, false},
            {Qt::CTRL | Qt::Key_X, CommandId::EditCut, false},
            {Qt::SHIFT | Qt::Key_Delete, CommandId::EditCut, false},
            {Qt::CTRL | Qt::Key_C, CommandId::EditCopy, false},
            {Qt::CTRL | Qt::Key_Insert, CommandId::EditCopy, false},
            {Qt::CTRL | Qt::Key_V, CommandId::EditPaste, false},
            {Qt::SHIFT | Qt::Key_Insert, CommandId::EditPaste, false},
            {Qt::Key_F6, CommandId::NextPane, true},
            {Qt::SHIFT | Qt::Key_F6, CommandId::PrevPane, true},
        };
        for (const auto& row : rows)
            QTest::newRow(qPrintable(row.keys.toString()))
                << row.keys << row.command << row.enabled;
    }
    void acceleratorsReachTheirCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, command);
        QFETCH(bool, enabled);
        QList<QAction*> found;
        for (QAction* action : frame_->findChildren<QAction*>()) {
            // Only an action placed on a widget (a menu or the frame) takes its keys.
            if (action->shortcuts().contains(keys) && !action->associatedObjects().isEmpty())
                found << action;
        }
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0]->data().toInt(), command);
        QCOMPARE(found[0]->isEnabled(), enabled);
    }

    // The toolbar's forum drop-down names the forums themselves, not the File menu's commands.
    void forumDropDownNamesTheForums() {
        QMenu* popup = nullptr;
        for (auto* button : frame_->findChildren<QToolButton*>()) {
            if (button->defaultAction() == frame_->Action(CommandId::PostToForum))
                popup = button->menu();
        }
        QVERIFY(popup);
        const QList<QAction*> items = popup->actions();
        QCOMPARE(items.size(), 2);
        const struct {
            int command;
            QString name;
        } forums[] = {{CommandId::ExportForum1, QStringLiteral("Bravo7")},
                      {CommandId::ExportForum2, QStringLiteral("Delta9")}};
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(items[i]->data().toInt(), forums[i].command);
            const QString text = QString(items[i]->text()).remove(u'&');
            QVERIFY2(text.startsWith(QStringLiteral("Forum ") + forums[i].name + u' '),
                     qPrintable(items[i]->text()));
            QVERIFY2(items[i]->text().contains(QStringLiteral("www.")),
                     qPrintable(items[i]->text()));
            QVERIFY(items[i]->isEnabled());
            // Each item opens the export dialog (with a map capture, so that it asks nothing).
            const QString capture =
                QString::fromStdString((TestConfig().GetAppFolder() / "screenshot.bmp").string());
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::green);
            QVERIFY(picture.save(capture));
            QString title;
            OnNextModal([&title](QWidget* w) {
                title = w->windowTitle();
                static_cast<QDialog*>(w)->reject();
            });
            items[i]->trigger();
            QCOMPARE(title, QStringLiteral("Export de mission"));
        }
    }

    // The Edit commands follow the focused control: nothing for the tree, what a text field
    // can do for it; and they act on that field.
    void editCommandsFollowTheFocusedControl() {
        auto* field = new QLineEdit(frame_->RightView());
        frame_->show();
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QApplication::clipboard()->clear();
        const auto states = [this] {
            QList<bool> on;
            for (int id : {CommandId::EditUndo, CommandId::EditCut, CommandId::EditCopy,
                           CommandId::EditPaste})
                on << frame_->Action(id)->isEnabled();
            return on;
        };
        frame_->LeftView()->setFocus();
        QCOMPARE(states(), (QList<bool>{false, false, false, false}));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Alpha"));
        QCOMPARE(states(), (QList<bool>{true, false, false, false}));
        field->selectAll();
        QCOMPARE(states(), (QList<bool>{true, true, true, false}));
        frame_->Action(CommandId::EditCopy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
        QCOMPARE(states(), (QList<bool>{true, true, true, true}));
        frame_->Action(CommandId::EditUndo)->trigger();
        QVERIFY(field->text() != QStringLiteral("Alpha"));
        field->setReadOnly(true);
        field->setText(QStringLiteral("Lu"));
        field->selectAll();
        QCOMPARE(states(), (QList<bool>{false, false, true, false}));
        frame_->LeftView()->setFocus();
        QCOMPARE(states(), (QList<bool>{false, false, false, false}));
    }

    // Every menu item and menu title can be reached with its own letter.
    void menusHaveDistinctMnemonics() { QCOMPARE(MnemonicProblems(frame_->menuBar()), QString()); }

    // A language switch rebuilds the menus and does not leave the old ones behind.
    void languageSwitchDropsTheOldMenus() {
        const auto menuCount = [this] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return frame_->menuBar()->findChildren<QMenu*>().size();
        };
        const auto before = menuCount();
        for (int i = 0; i < 2; ++i)
            frame_->SwitchLanguage(QStringLiteral("Français"));
        QCOMPARE(menuCount(), before);
        QCOMPARE(frame_->menuBar()->actions().first()->text(), QStringLiteral("&Fichier"));
    }

    // The options file that cannot be written is reported in a box, as after the dialogs.
    void languageSwitchReportsAnOptionsFileItCannotWrite() {
        const QString options = home_->filePath(QStringLiteral("options.ini"));
        QVERIFY(QFile::remove(options));
        QVERIFY(QDir().mkdir(options));
        QString text;
        AnswerNextBox(QMessageBox::Ok, &text);
        frame_->SwitchLanguage(QStringLiteral("Français"));
        QVERIFY2(text.startsWith(QStringLiteral("Les options n'ont pas pu être enregistrées.")),
                 qPrintable(text));
    }

    // The view switched to takes the keyboard.
    void switchedViewTakesTheKeyboard() {
        frame_->show();
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        for (int view : {CommandId::ViewWeather, CommandId::ViewInfos}) {
            frame_->LeftView()->setFocus();
            frame_->Action(view)->trigger();
            // The view's first field, not the scroll area around the form.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY(frame_->RightView()->focusProxy());
            QVERIFY2(focus == frame_->RightView()->focusProxy(), focus->metaObject()->className());
        }
    }

    // The tree keeps its 200 pixels whatever the window's size, after view switches too.
    void treeKeepsItsWidthWhenTheWindowIsResized() {
        frame_->resize(1100, 760);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        frame_->Action(CommandId::ViewWeather)->trigger();
        frame_->Action(CommandId::ViewInfos)->trigger();
        for (const QSize size : {QSize(700, 500), QSize(1400, 900)}) {
            frame_->resize(size);
            QTRY_COMPARE(frame_->LeftView()->width(), 200);
        }
    }

    // Size, place, maximized state and tree width come back at the next run, from the
    // application folder; the first run has the tree's 200 pixels.
    void windowStateIsRememberedInTheApplicationFolder() {
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        QTRY_COMPARE(frame_->LeftView()->width(), 200);
        frame_->resize(640, 480);
        frame_->findChild<QSplitter*>()->setSizes({260, 380});
        QVERIFY(frame_->close());
        QVERIFY(QFile::exists(home_->filePath(QStringLiteral("window.ini"))));
        const auto reopen = [this] {
            frame_.reset();
            frame_ = std::make_unique<CMainFrame>(*doc_, TestConfig());
            frame_->show();
            return QTest::qWaitForWindowExposed(frame_.get());
        };
        QVERIFY(reopen());
        QTRY_COMPARE(frame_->size(), QSize(640, 480));
        QTRY_COMPARE(frame_->LeftView()->width(), 260);
        QVERIFY(!frame_->isMaximized());
        frame_->showMaximized();
        QTRY_VERIFY(frame_->isMaximized());
        QVERIFY(frame_->close());
        QVERIFY(reopen());
        QTRY_VERIFY(frame_->isMaximized());
        QTRY_COMPARE(frame_->LeftView()->width(), 260);
    }

    // Menu help and other messages are drawn in the status bar's free space on the left: the
    // panes must leave it room.
    void statusBarLeavesRoomForMessages() {
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        int panesWidth = 0;
        for (QLabel* label : frame_->statusBar()->findChildren<QLabel*>())
            panesWidth += label->isVisible() ? label->width() : 0;
        QVERIFY2(frame_->statusBar()->width() - panesWidth > frame_->width() / 3,
                 qPrintable(QString::number(panesWidth)));
    }

    // Right-clicking a toolbar offers no menu of toolbars: the map toolbar cannot be shown on
    // a view other than the map.
    void toolbarAreaHasNoContextMenu() {
        frame_->show();
        QToolBar* toolbar = frame_->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
        QVERIFY(toolbar);
        bool popupShown = false;
        QTimer::singleShot(0, this, [&popupShown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popupShown = true;
                popup->close();
            }
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                toolbar->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(toolbar, &click);
        QCoreApplication::processEvents();
        QVERIFY(!popupShown);
        QVERIFY(!frame_->MapToolBar()->isVisible());
    }

    // An "&" in a recent file's name is shown, not taken as a mnemonic.
    void recentFileNamesKeepTheirAmpersands() {
        QFile list(home_->filePath(QStringLiteral("recent.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("/m/a&b.msn\n/m/plain.msn\n");
        list.close();
        frame_ = std::make_unique<CMainFrame>(*doc_, TestConfig());
        QMenu* recent = nullptr;
        for (QMenu* menu : frame_->menuBar()->findChildren<QMenu*>()) {
            if (menu->title() == QStringLiteral("&Fichier récent"))
                recent = menu;
        }
        QVERIFY(recent);
        QStringList labels;
        for (const QAction* item : recent->actions())
            labels << item->text();
        QCOMPARE(labels,
                 (QStringList{QStringLiteral("&1 a&&b.msn"), QStringLiteral("&2 plain.msn")}));
    }

    // An entry of the recent list opens its file; a file gone since is said and dropped.
    void recentEntriesOpenTheirFiles() {
        QVERIFY(WriteValleeTheater(home_->path()));
        const QString path =
            WriteFile(QStringLiteral("recent.msn"), "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
                                                    "[AircraftMission001]\r\nName=Alpha\r\n"
                                                    "MissionType=STRIKE\r\n");
        QVERIFY(frame_->OpenPath(path));
        QVERIFY(frame_->FileNew());
        auto recentEntries = [this] {
            QMenu* recent = nullptr;
            for (QMenu* menu : frame_->menuBar()->findChildren<QMenu*>()) {
                if (menu->title() == QStringLiteral("&Fichier récent"))
                    recent = menu;
            }
            return recent ? recent->actions() : QList<QAction*>();
        };
        QCOMPARE(recentEntries().size(), 1);
        recentEntries().first()->trigger();
        QCOMPARE(doc_->Missions().size(), size_t(1));
        QVERIFY(frame_->windowTitle().startsWith(QStringLiteral("recent.msn")));

        QVERIFY(frame_->FileNew());
        QVERIFY(QFile::remove(path));
        BoxAnswerer boxes;
        recentEntries().first()->trigger();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts[0].contains(QStringLiteral("recent.msn")));
        QVERIFY(recentEntries().isEmpty());
    }

    // Four entries at most, newest first, kept across runs.
    void recentFilesKeepTheFourNewest() {
        const QString file = home_->filePath(QStringLiteral("sub/recent.txt"));
        CRecentFileList recent(file);
        for (const char* path : {"/m/a.msn", "/m/b.msn", "/m/c.msn", "/m/d.msn", "/m/e.msn"})
            QCOMPARE(recent.Add(QString::fromUtf8(path)), QString());
        QCOMPARE(recent.Add(QStringLiteral("/m/c.msn")), QString());
        CRecentFileList reloaded(file);
        reloaded.Load();
        QCOMPARE(reloaded.Paths(),
                 (QStringList{QStringLiteral("/m/c.msn"), QStringLiteral("/m/e.msn"),
                              QStringLiteral("/m/d.msn"), QStringLiteral("/m/b.msn")}));
    }

private:
    // The test mission on the "Vallee" theater, loaded with its map picture.
    void OpenVallee() {
        QVERIFY(WriteValleeTheater(home_->path()));
        doc_->ReadMissionText(kMission);
        ConfigInstallation installation(TestConfig());
        MessageBoxPrompter prompter(nullptr);
        QVERIFY(doc_->ChangeTheater("Vallee", installation, prompter));
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = home_->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return path;
    }

    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
