// The undo history in the editor: steps named in the Edit menu, one step per drag and per
// field typed into, the field's own undo first, the modified flag and the title following the
// saved state, the history emptied by New and Open and kept to its limit.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "commands/undohistory.h"
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "map/orvaneviewmap.h"
#include "mission/mission.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Alpha at (2 km, 15 km) with waypoints at 10 km and 15 km east: at zoom 1 on the Vallee map,
// view pixels (20, 150), (100, 150) and (150, 150).
const QByteArray kMission = "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
                            "[MissionData]\r\nPlayerMissionID=1\r\n\r\n"
                            "[AircraftMission001]\r\nName=Alpha\r\nAlignment=FRIENDLY\r\n"
                            "Position=2000,15000,0\r\n"
                            "Waypoint[01].Position=10000,15000,0\r\n"
                            "Waypoint[02].Position=15000,15000,0\r\n";

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { KeepAwayFromTheUser(sandbox_.path()); }
    void init();
    void cleanup();
    void aDragIsOneStepAndTheSavedStateClearsTheFlag();
    void typingIsOneStepAndTheFieldUndoesFirst();
    void treeActionsAreStepsAndNewAndOpenEmptyTheHistory();
    void theHistoryKeepsItsLimit();

private:
    QAction* Undo() const { return frame_->Action(CommandId::EditUndo); }
    QAction* Redo() const { return frame_->Action(CommandId::EditRedo); }
    const CMission& Alpha() const { return *doc_->Missions()[0]; }
    // The weather fields that the view's text fields edit, one after the other.
    std::string WeatherText() const {
        const CWeather& w = doc_->Weather();
        return w.WeatherAlt + '|' + w.WeatherThickness + '|' + w.HighLayerAlt + '|' + w.FogAmount +
               '|' + w.ContrailAlt + '|' + w.StartWindSpeed + '|' + w.StartWindDirection + '|' +
               w.WindGustingAmount;
    }

    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
    QString path_;
};

void TestUndo::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    path_ = home_->filePath(QStringLiteral("alpha.msn"));
    QVERIFY(WriteTestFile(home_->path(), QStringLiteral("alpha.msn"), kMission));
    doc_ = std::make_unique<COrvaneDoc>();
    frame_ = std::make_unique<CMainFrame>(*doc_, TestConfig());
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    QVERIFY(frame_->OpenPath(path_));
    QVERIFY(!Undo()->isEnabled());
}

void TestUndo::cleanup() {
    CancelPendingModals();
    frame_.reset();
    doc_.reset();
    ResetTestConfig();
}

void TestUndo::aDragIsOneStepAndTheSavedStateClearsTheFlag() {
    QVERIFY(frame_->SwitchToView(CommandId::ViewMap));
    COrvaneViewMap* map = frame_->MapView();
    QWidget* v = map->viewport();
    const QPoint from(150, 150);
    Mouse(v, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        Mouse(v, QEvent::MouseMove, from + QPoint(10 * step, 10 * step), Qt::NoButton,
              Qt::LeftButton);
    Mouse(v, QEvent::MouseButtonRelease, from + QPoint(40, 40), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(Alpha().Waypoints[1]->Position.x, 19000.0);
    QCOMPARE(frame_->History().Stack().count(), 1);
    QVERIFY(Undo()->isEnabled());
    QCOMPARE(Undo()->text(), QStringLiteral("&Annuler déplacer le waypoint"));
    QVERIFY(doc_->IsModified());
    QVERIFY(frame_->windowTitle().startsWith(QStringLiteral("alpha.msn*")));

    Undo()->trigger();
    QCOMPARE(Alpha().Waypoints[1]->Position.x, 15000.0);
    QVERIFY(!doc_->IsModified());
    QVERIFY(frame_->windowTitle().startsWith(QStringLiteral("alpha.msn -")));
    QCOMPARE(Redo()->text(), QStringLiteral("&Rétablir déplacer le waypoint"));
    Redo()->trigger();
    QCOMPARE(Alpha().Waypoints[1]->Position.x, 19000.0);
    QVERIFY(doc_->IsModified());

    // Saving marks the clean state: undoing from there leaves the mission modified again.
    {
        BoxAnswerer remarks; // what the writer says of this small mission does not matter
        QVERIFY(frame_->FileSave());
    }
    QVERIFY(!doc_->IsModified());
    Undo()->trigger();
    QVERIFY(doc_->IsModified());
    Redo()->trigger();
    QVERIFY(!doc_->IsModified());
}

// Letters typed into one weather field are one step; while the field has the keyboard, the
// Edit menu's Annuler takes back its own last typing first.
void TestUndo::typingIsOneStepAndTheFieldUndoesFirst() {
    QVERIFY(frame_->SwitchToView(CommandId::ViewWeather));
    QLineEdit* field = frame_->RightView()->findChild<QLineEdit*>();
    QVERIFY(field);
    frame_->activateWindow();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    const std::string before = WeatherText();
    QTest::keyClicks(field, QStringLiteral("1200"));
    const std::string typed = WeatherText();
    QVERIFY(typed != before);
    QCOMPARE(frame_->History().Stack().count(), 1);
    QCOMPARE(Undo()->text(), QStringLiteral("&Annuler"));
    Undo()->trigger(); // the field's own undo
    QCOMPARE(field->text(), QString());
    QCOMPARE(WeatherText(), before);
    QTest::keyClicks(field, QStringLiteral("9"));
    QVERIFY(doc_->IsModified());
    // Away from the field, the history's step: all the typing at once.
    frame_->LeftView()->setFocus();
    QTRY_VERIFY(frame_->LeftView()->hasFocus());
    QCOMPARE(Undo()->text(), QStringLiteral("&Annuler modifier la météo"));
    Undo()->trigger();
    QCOMPARE(field->text(), QString());
    QCOMPARE(WeatherText(), before);
    QVERIFY(!doc_->IsModified());
}

void TestUndo::treeActionsAreStepsAndNewAndOpenEmptyTheHistory() {
    CLeftView* tree = frame_->LeftView();
    tree->setCurrentItem(tree->ItemFor(&Alpha()));
    tree->ToggleCurrentVisible();
    QCOMPARE(Alpha().Visible, 0);
    tree->setFocus();
    QCOMPARE(Undo()->text(), QStringLiteral("&Annuler afficher ou masquer des missions"));
    Undo()->trigger();
    QCOMPARE(Alpha().Visible, 1);

    tree->setCurrentItem(tree->ItemFor(&Alpha()));
    AnswerNextBox(QMessageBox::Yes);
    tree->DeleteCurrent();
    QVERIFY(doc_->Missions().empty());
    Undo()->trigger();
    QCOMPARE(doc_->Missions().size(), size_t(1));
    QVERIFY(tree->ItemFor(&Alpha()));
    // The deletion took the place of the undone step.
    QCOMPARE(frame_->History().Stack().count(), 1);

    Redo()->trigger();
    AnswerNextBox(QMessageBox::No); // "save the changes?"
    QVERIFY(frame_->FileNew());
    QCOMPARE(frame_->History().Stack().count(), 0);
    QVERIFY(!Undo()->isEnabled());
    doc_->SetWeatherText(&CWeather::FogAmount, "1");
    AnswerNextBox(QMessageBox::No);
    QVERIFY(frame_->OpenPath(path_));
    QCOMPARE(frame_->History().Stack().count(), 0);
}

void TestUndo::theHistoryKeepsItsLimit() {
    for (int i = 0; i < CUndoHistory::kStepLimit + 50; ++i) {
        doc_->SetWeatherText(i % 2 ? &CWeather::FogAmount : &CWeather::ContrailAlt,
                             std::to_string(i));
    }
    QCOMPARE(frame_->History().Stack().count(), CUndoHistory::kStepLimit);
    // The saved state has fallen out of the history: however far back, still modified.
    while (frame_->History().CanUndo())
        frame_->History().Undo();
    QVERIFY(doc_->IsModified());
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
