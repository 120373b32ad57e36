// The general information and weather views on a real document, driven as a user would,
// offscreen, over a small installation written into a temporary folder.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "dialogs/orvanedlgwait.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "mission/aircraftmission.h"
#include "platform/qtext.h"
#include "views/orvaneviewinfos.h"
#include "views/orvaneviewweather.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include <functional>

// Model text (Windows-1252) against the expected text.
#define COMPARE_MODEL(actual, expected) QCOMPARE(FromModel(actual), QString::fromUtf8(expected))

namespace {

// The theater in upper case on purpose: it is found without regard to case.
const char* const kMission =
    "[MissionHeader]\r\nMissionMap=VALLEE\r\nStartDate=05/15/1968\r\nStartTime=08:30\r\n\r\n"
    "[MissionData]\r\nPlayerMissionID=1\r\nPlayerPositionID=5\r\nMissionNumber=4321\r\n"
    "FriendlyAirActivity=1\r\nEnemyAirActivity=0\r\nFriendlyAirDefenseActivity=3\r\n"
    "EnemyAirDefenseActivity=9\r\nAdjustStartPosition=true\r\nAdjustBaseWaypoint=FALSE\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "MissionType=CAP\r\nSize=4\r\n\r\n"
    "[GroundMission001]\r\nName=Colonne\r\nGroundObjectType=Char\r\nAlignment=ENEMY\r\n\r\n"
    "[AircraftMission002]\r\nName=Bravo\r\nAircraftType=Aigle\r\nAlignment=ENEMY\r\n"
    "MissionType=STRIKE\r\nSize=2\r\n\r\n"
    "[Weather]\r\nWeatherType=FOGGY\r\nWeatherAlt=2000\r\nFogAmount=3\r\n";

struct CountingObserver final : DocumentObserver {
    void OnDocumentChanged(const DocumentChange& change) override { kinds.push_back(change.kind); }
    void OnModifiedChanged(bool) override { ++flagChanges; }
    std::vector<ChangeKind> kinds;
    int flagChanges = 0;
};

// What an opened file with this start date and time gives the views.
std::string HeaderText(const std::string& date, const std::string& time = "10:30:00") {
    return "[MissionHeader]\r\nStartDate=" + date + "\r\nStartTime=" + time + "\r\n";
}

QStringList Items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// One wheel notch over the middle of `widget`, up or down.
void TurnWheel(QWidget* widget, int notches) {
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// What a drop-down list or a picker shows.
QString Shown(const QWidget* widget) {
    if (auto* list = qobject_cast<const QComboBox*>(widget))
        return QString::number(list->currentIndex());
    return qobject_cast<const QAbstractSpinBox*>(widget)->text();
}

bool WaitWindowVisible() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<COrvaneDlgWait*>(w) && w->isVisible())
            return true;
    }
    return false;
}

// Calls `shown` whenever a wait window shows, while it is being shown.
class WaitShownWatcher : public QObject {
public:
    explicit WaitShownWatcher(std::function<void()> shown) : shown_(std::move(shown)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<COrvaneDlgWait*>(watched))
            shown_();
        return false;
    }

private:
    std::function<void()> shown_;
};

// Answers every message box with OK as it shows, recording its text and whether the wait
// window was still up in front of it; Done() once `count` boxes have shown. It polls instead
// of waiting, since the work that shows the boxes may run the event loop before it shows one.
// A box shown beyond the count is answered too, so that a test fails instead of hanging.

} // namespace

class TestViews : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void infosShowsTheMission();
    void infosWritesWhatTheUserChanges();
    void unreadableDateAndTimeAreReportedOnce();
    void dateAndTimeAreReadLikeTheSimulator();
    void choosingTheClientFlight();
    void theaterChangeLoadsOrForgets();
    void infosRefillsOnUpdatesFromOthers();
    void weatherShowsAndWrites();
    void wheelChangesOnlyAFocusedControl();
    void theFrameShowsBothViewsAndFollows();

private:
    void Open(const char* text);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

// An installation with a theater that loads ("Vallee") and one whose folder is there but
// holds nothing ("Casse").
void TestViews::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    QVERIFY(QDir().mkpath(home_->filePath(QStringLiteral("install/TERRAIN/Casse"))));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
}

void TestViews::cleanup() {
    doc_.reset();
    ResetTestConfig();
}

void TestViews::Open(const char* text) {
    doc_->NewDocument();
    doc_->ReadMissionText(text);
    doc_->ResolvePlayerFlight();
}

void TestViews::infosShowsTheMission() {
    Open(kMission);
    COrvaneViewInfos view(*doc_, TestConfig());
    QCOMPARE(Items(view.TheaterList()), (QStringList{"Casse", "Vallee"}));
    QCOMPARE(view.TheaterList()->currentText(), QStringLiteral("Vallee"));
    QCOMPARE(Items(view.ClientFlightList()),
             (QStringList{"Alpha - FRIENDLY (4 x Faucon)", "Bravo - ENEMY (2 x Aigle)"}));
    QCOMPARE(view.ClientFlightList()->currentIndex(), 0);
    QCOMPARE(view.ClientAircraftType()->text(), QStringLiteral("Faucon"));
    QCOMPARE(view.ClientMissionType()->text(), QStringLiteral("CAP"));
    // Four aircraft, four positions; position 5 is none of them.
    QCOMPARE(Items(view.PositionList()), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(view.PositionList()->currentIndex(), -1);
    QCOMPARE(view.DateEdit()->date(), QDate(1968, 5, 15));
    QCOMPARE(view.TimeEdit()->time(), QTime(8, 30, 0)); // one colon: no seconds
    QCOMPARE(view.TimeEdit()->text(), QStringLiteral("08:30:00"));
    QVERIFY(view.FriendlyAirActivity()->isChecked());
    QVERIFY(!view.EnemyAirActivity()->isChecked());
    const QStringList levels{"Aucune", "Légère", "Normale", "Importante", "Aléatoire"};
    QCOMPARE(Items(view.FriendlyAirDefense()), levels);
    QCOMPARE(Items(view.EnemyAirDefense()), levels);
    QCOMPARE(view.FriendlyAirDefense()->currentText(), QStringLiteral("Importante"));
    QCOMPARE(view.EnemyAirDefense()->currentIndex(), -1); // 9 is no entry
    QVERIFY(view.AdjustStartPosition()->isChecked());     // "true" in any case
    QVERIFY(!view.AdjustBaseWaypoint()->isChecked());
    QCOMPARE(view.MissionNumber()->text(), QStringLiteral("4321"));
    QVERIFY(view.MissionNumber()->isReadOnly());
    // Showing the mission changes nothing in it.
    QVERIFY(!doc_->IsModified());
    COMPARE_MODEL(doc_->Data().PlayerPositionID, "5");
    COMPARE_MODEL(doc_->Data().EnemyAirDefenseActivity, "9");
}

void TestViews::infosWritesWhatTheUserChanges() {
    Open(kMission);
    COrvaneViewInfos view(*doc_, TestConfig());
    CountingObserver others;
    doc_->AddObserver(&others);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.TimeEdit()->setTime(QTime(8, 5, 0));
    COMPARE_MODEL(doc_->Header().StartTime, "8:5:0");
    QVERIFY(doc_->IsModified());
    // Every change is told to the others; the modified flag only once (the frame's title).
    QCOMPARE(others.kinds, std::vector<ChangeKind>{ChangeKind::Header});
    view.DateEdit()->setDate(QDate(1968, 6, 1));
    COMPARE_MODEL(doc_->Header().StartDate, "6/1/1968");
    QCOMPARE(others.kinds.size(), size_t(2));
    QCOMPARE(others.flagChanges, 1);

    // Keyboard: End picks the last level, "Aléatoire".
    view.FriendlyAirDefense()->setFocus();
    QTest::keyClick(view.FriendlyAirDefense(), Qt::Key_End);
    QCOMPARE(view.FriendlyAirDefense()->currentText(), QStringLiteral("Aléatoire"));
    COMPARE_MODEL(doc_->Data().FriendlyAirDefenseActivity, "4");
    view.EnemyAirDefense()->setCurrentIndex(0);
    COMPARE_MODEL(doc_->Data().EnemyAirDefenseActivity, "0");
    view.PositionList()->setCurrentIndex(2);
    COMPARE_MODEL(doc_->Data().PlayerPositionID, "3");

    struct Flag {
        QCheckBox* box;
        const std::string& field;
        const char* on;
        const char* off;
    } flags[] = {{view.FriendlyAirActivity(), doc_->Data().FriendlyAirActivity, "1", "0"},
                 {view.EnemyAirActivity(), doc_->Data().EnemyAirActivity, "1", "0"},
                 {view.AdjustStartPosition(), doc_->Data().AdjustStartPosition, "TRUE", "FALSE"},
                 {view.AdjustBaseWaypoint(), doc_->Data().AdjustBaseWaypoint, "TRUE", "FALSE"}};
    for (const Flag& f : flags) {
        const bool was = f.box->isChecked();
        QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(8, f.box->height() / 2));
        COMPARE_MODEL(f.field, was ? f.off : f.on);
        f.box->setFocus();
        QTest::keyClick(f.box, Qt::Key_Space);
        COMPARE_MODEL(f.field, was ? f.on : f.off);
    }
    doc_->RemoveObserver(&others);
}

void TestViews::unreadableDateAndTimeAreReportedOnce() {
    struct Case {
        const char* date;
        const char* time;
        int messages;
    } cases[] = {{"13/45/1968", "25:00:00", 2}, {"<b>05/15/1968</b>", "25:00<i>", 2},
                 {"1968-05-15", "10:30:00", 1}, {"05/15", "10", 2},
                 {"02/29/1967", "10:61", 2},    {"2/29/1968", "7:5", 0}};
    for (const Case& c : cases) {
        doc_->NewDocument();
        doc_->ReadMissionText(HeaderText(c.date, c.time));
        BoxAnswerer boxes;
        if (c.messages)
            boxes.Expect(c.messages);
        COrvaneViewInfos view(*doc_, TestConfig());
        QVERIFY2(boxes.Done(), c.date);
        QCOMPARE(boxes.texts.size(), c.messages);
        QVERIFY(boxes.allPlainText); // a date holding markup is shown as it is
        if (c.messages == 2) {
            QCOMPARE(boxes.texts[0],
                     QStringLiteral("La date de la mission est incorrecte (%1).\nLe format de la "
                                    "date dans le fichier .msn doit être \"MM/DD/YYYY\".")
                         .arg(c.date));
            QCOMPARE(boxes.texts[1],
                     QStringLiteral("L'heure de début de la mission est incorrecte (%1).\nLe "
                                    "format de l'heure dans le fichier .msn doit être "
                                    "\"HH:mm:ss\".")
                         .arg(c.time));
        }
        // The document keeps its text until the user changes the picker.
        COMPARE_MODEL(doc_->Header().StartDate, c.date);
        COMPARE_MODEL(doc_->Header().StartTime, c.time);
        QVERIFY(!doc_->IsModified());
        // An edit elsewhere refills without asking again.
        doc_->SetDataText(&CMissionData::MissionNumber, "99");
        QCOMPARE(boxes.texts.size(), c.messages);
        if (c.messages == 0)
            QCOMPARE(view.DateEdit()->date(), QDate(1968, 2, 29));
        view.DateEdit()->setDate(QDate(1970, 12, 24));
        COMPARE_MODEL(doc_->Header().StartDate, "12/24/1970");
    }

    // Every mission that comes in is checked again, the same text too.
    doc_->NewDocument();
    COrvaneViewInfos view(*doc_, TestConfig());
    BoxAnswerer boxes;
    for (const char* date : {"x", "y", "y", "05/15/1968", "y"})
        doc_->ReadMissionText(HeaderText(date));
    QCOMPARE(boxes.texts.size(), 4);
}

// Each piece read as C's atoi does; only a date or time that does not exist is reported, and
// the picker then keeps its value.
void TestViews::dateAndTimeAreReadLikeTheSimulator() {
    doc_->NewDocument();
    COrvaneViewInfos view(*doc_, TestConfig());
    BoxAnswerer boxes;
    const QDate keptDate(2000, 1, 1);
    const struct {
        const char* text;
        QDate shown; // invalid: reported
    } dates[] = {{" 05/15/1968", {1968, 5, 15}},
                 {"05/15/1968/", {1968, 5, 15}},
                 {"5/15/1968 12:00", {1968, 5, 15}},
                 {"01/01/1700", {1700, 1, 1}},
                 {"13/01/1968", {}},
                 {"02/30/1968", {}},
                 {"x5/15/1968", {}},
                 {"05/15", {}},
                 {"", {}}};
    for (const auto& c : dates) {
        view.DateEdit()->setDate(keptDate);
        const qsizetype before = boxes.texts.size();
        doc_->ReadMissionText(HeaderText(c.text));
        QCOMPARE(view.DateEdit()->date(), c.shown.isValid() ? c.shown : keptDate);
        QCOMPARE(boxes.texts.size() - before, c.shown.isValid() ? 0 : 1);
    }
    doc_->SetHeaderText(&CMissionHeader::StartDate, "05/15/1968"); // only the time is at stake
    const QTime keptTime(1, 2, 3);
    const struct {
        const char* text;
        QTime shown; // invalid: reported
    } times[] = {{"08:30:", {8, 30, 0}},
                 {" 7:5:9x", {7, 5, 9}},
                 {"23:59:59:1", {23, 59, 59}},
                 {"24:00:00", {}},
                 {"10:-1", {}},
                 {"10", {}},
                 {"", {}}};
    for (const auto& c : times) {
        view.TimeEdit()->setTime(keptTime);
        const qsizetype before = boxes.texts.size();
        doc_->ReadMissionText(HeaderText("05/15/1968", c.text));
        QCOMPARE(view.TimeEdit()->time(), c.shown.isValid() ? c.shown : keptTime);
        QCOMPARE(boxes.texts.size() - before, c.shown.isValid() ? 0 : 1);
    }
}

void TestViews::choosingTheClientFlight() {
    Open(kMission);
    COrvaneViewInfos view(*doc_, TestConfig());
    CountingObserver others;
    doc_->AddObserver(&others);
    view.ClientFlightList()->setCurrentIndex(1);
    const CAircraftMission* bravo = doc_->AirMissions()[1];
    QCOMPARE(doc_->PlayerFlight(), bravo);
    COMPARE_MODEL(doc_->Data().PlayerPositionID, "1");
    COMPARE_MODEL(doc_->Header().AircraftType, "Aigle");
    COMPARE_MODEL(doc_->Header().MissionType, "STRIKE");
    QCOMPARE(view.ClientAircraftType()->text(), QStringLiteral("Aigle"));
    QCOMPARE(view.ClientMissionType()->text(), QStringLiteral("STRIKE"));
    // The position list follows the new flight's size.
    QCOMPARE(Items(view.PositionList()), (QStringList{"1", "2"}));
    QCOMPARE(view.PositionList()->currentIndex(), 0);
    QVERIFY(doc_->IsModified());
    QCOMPARE(others.kinds, std::vector<ChangeKind>{ChangeKind::ClientFlight});

    // A hostile size gives a bounded list.
    std::unique_ptr<CMission> huge = bravo->Clone();
    huge->Size = "2000000000";
    doc_->ReplaceMission(bravo, std::move(huge));
    QCOMPARE(view.PositionList()->count(), 100);
    QCOMPARE(view.PositionList()->currentIndex(), 0);
    QCOMPARE(view.ClientFlightList()->currentText(),
             QStringLiteral("Bravo - ENEMY (2000000000 x Aigle)"));
    doc_->RemoveObserver(&others);
}

void TestViews::theaterChangeLoadsOrForgets() {
    Open(kMission);
    doc_->SetHeaderText(&CMissionHeader::MissionMap, "");
    COrvaneViewInfos view(*doc_, TestConfig());
    QCOMPARE(view.TheaterList()->currentIndex(), -1);
    CountingObserver others;
    doc_->AddObserver(&others);
    // The wait window comes up before the theater loads.
    std::vector<std::string> theaterWhenWaitShown;
    WaitShownWatcher watcher([&] { theaterWhenWaitShown.push_back(doc_->Header().MissionMap); });

    view.TheaterList()->setCurrentIndex(1);
    QCOMPARE(theaterWhenWaitShown, std::vector<std::string>{""});
    COMPARE_MODEL(doc_->Header().MissionMap, "Vallee");
    COMPARE_MODEL(doc_->Theater().GetFullName(), "La Vallee");
    QCOMPARE(doc_->Theater().GetTargetAreas().size(), size_t(1));
    QVERIFY(doc_->IsModified());
    QCOMPARE(others.kinds, std::vector<ChangeKind>{ChangeKind::Theater});
    QVERIFY(!WaitWindowVisible());

    // The folder is there but nothing loads: 5073, and the mission has no theater any more.
    BoxAnswerer boxes;
    bool waitWindowSeen = false;
    boxes.onBox = [&] { waitWindowSeen = waitWindowSeen || WaitWindowVisible(); };
    boxes.Expect(1);
    view.TheaterList()->setCurrentIndex(0);
    QVERIFY(boxes.Done());
    QCOMPARE(boxes.texts,
             QStringList{"Le théâtre Casse n'a pas été chargé. Il semble être absent ou mal "
                         "installé."});
    QVERIFY(!waitWindowSeen);
    QCOMPARE(theaterWhenWaitShown, (std::vector<std::string>{"", "Vallee"}));
    COMPARE_MODEL(doc_->Header().MissionMap, "");
    QVERIFY(doc_->Theater().GetTargetAreas().empty());
    QCOMPARE(view.TheaterList()->currentIndex(), -1);
    QCOMPARE(others.kinds, (std::vector<ChangeKind>{ChangeKind::Theater, ChangeKind::Theater}));
    QVERIFY(!WaitWindowVisible());
    doc_->RemoveObserver(&others);
}

// Changes made elsewhere show, and showing them writes nothing back.
void TestViews::infosRefillsOnUpdatesFromOthers() {
    Open(kMission);
    COrvaneViewInfos view(*doc_, TestConfig());
    CountingObserver others;
    doc_->AddObserver(&others);
    doc_->SetHeaderText(&CMissionHeader::StartTime, "23:59:58");
    doc_->SetDataText(&CMissionData::FriendlyAirDefenseActivity, "0");
    doc_->RemoveMission(doc_->AirMissions()[0]);
    QCOMPARE(view.TimeEdit()->time(), QTime(23, 59, 58));
    QCOMPARE(view.FriendlyAirDefense()->currentIndex(), 0);
    QCOMPARE(Items(view.ClientFlightList()), QStringList{"Bravo - ENEMY (2 x Aigle)"});
    // The client flight was deleted: nothing selected, nothing shown about it.
    QCOMPARE(view.ClientFlightList()->currentIndex(), -1);
    QVERIFY(view.ClientAircraftType()->text().isEmpty());
    QCOMPARE(view.PositionList()->count(), 0);
    QCOMPARE(others.kinds.size(), size_t(3)); // the three edits, nothing written back
    doc_->RemoveObserver(&others);

    doc_->NewDocument();
    QCOMPARE(view.ClientFlightList()->count(), 0);
    QCOMPARE(view.DateEdit()->date(), QDate(1968, 5, 15));
    QCOMPARE(view.TheaterList()->currentIndex(), -1);
    QVERIFY(!doc_->IsModified());
}

void TestViews::weatherShowsAndWrites() {
    Open(kMission);
    COrvaneViewWeather view(*doc_);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(Items(view.WeatherTypeList()),
             (QStringList{"CLEAR", "SCATTERED", "BROKEN", "OVERCAST", "INCLEMENT", "RANDOM"}));
    // An unknown type selects nothing and stays as stored.
    QCOMPARE(view.WeatherTypeList()->currentIndex(), -1);
    COMPARE_MODEL(doc_->Weather().WeatherType, "FOGGY");
    QLineEdit* fog = view.EditFor(&CWeather::FogAmount);
    QLineEdit* alt = view.EditFor(&CWeather::WeatherAlt);
    QCOMPARE(fog->text(), QStringLiteral("3"));
    QCOMPARE(alt->text(), QStringLiteral("2000"));
    QVERIFY(view.EditFor(&CWeather::HighLayerAlt) == nullptr);
    QVERIFY(!doc_->IsModified());

    fog->setFocus();
    fog->selectAll();
    QTest::keyClick(fog, Qt::Key_Backspace);
    COMPARE_MODEL(doc_->Weather().FogAmount, "");
    QVERIFY(doc_->IsModified());
    QLineEdit* gusts = view.EditFor(&CWeather::WindGustingAmount);
    gusts->setFocus();
    QTest::keyClicks(gusts, "12,5 km/h");
    COMPARE_MODEL(doc_->Weather().WindGustingAmount, "12,5 km/h");
    view.WeatherTypeList()->setCurrentIndex(2);
    COMPARE_MODEL(doc_->Weather().WeatherType, "BROKEN");

    // A type given by its beginning, in any case, selects the first type it begins.
    struct Case {
        const char* stored;
        const char* shown; // nullptr: none
    } cases[] = {{"scat", "SCATTERED"},
                 {"Overcast", "OVERCAST"},
                 {"R", "RANDOM"},
                 {"", nullptr},
                 {"CLEARS", nullptr}};
    for (const Case& c : cases) {
        doc_->SetWeatherText(&CWeather::WeatherType, c.stored);
        QCOMPARE(view.WeatherTypeList()->currentText(),
                 c.shown ? QString::fromLatin1(c.shown) : QString());
        COMPARE_MODEL(doc_->Weather().WeatherType, c.stored);
    }
    doc_->NewDocument();
    QCOMPARE(gusts->text(), QString());
    QVERIFY(!doc_->IsModified());
}

// Scrolling over the forms must not change the mission: a list or picker takes the wheel
// only once the user has gone into it.
void TestViews::wheelChangesOnlyAFocusedControl() {
    Open(kMission);
    BoxAnswerer boxes; // a theater reload would ask
    COrvaneViewInfos infos(*doc_, TestConfig());
    COrvaneViewWeather weather(*doc_);
    for (QWidget* view : {static_cast<QWidget*>(&infos), static_cast<QWidget*>(&weather)}) {
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    infos.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&infos));
    infos.MissionNumber()->setFocus();
    QWidget* controls[] = {infos.TheaterList(),     infos.ClientFlightList(),
                           infos.PositionList(),    infos.FriendlyAirDefense(),
                           infos.EnemyAirDefense(), infos.DateEdit(),
                           infos.TimeEdit(),        weather.WeatherTypeList()};
    for (QWidget* control : controls) {
        const QString before = Shown(control);
        TurnWheel(control, -1);
        TurnWheel(control, 1);
        QCOMPARE(Shown(control), before);
        QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
    }
    QVERIFY(!doc_->IsModified());
    QVERIFY(boxes.texts.isEmpty());
    COMPARE_MODEL(doc_->Weather().WeatherType, "FOGGY");

    // Gone into, a list follows the wheel.
    infos.FriendlyAirDefense()->setFocus();
    TurnWheel(infos.FriendlyAirDefense(), -1);
    COMPARE_MODEL(doc_->Data().FriendlyAirDefenseActivity, "4");
}

// In the frame: the views replace each other and the frame follows their changes.
void TestViews::theFrameShowsBothViewsAndFollows() {
    Open(kMission);
    doc_->SetHeaderText(&CMissionHeader::MissionMap, "");
    CMainFrame frame(*doc_, TestConfig());
    auto* infos = qobject_cast<COrvaneViewInfos*>(frame.RightView());
    QVERIFY(infos);
    QVERIFY(!frame.Action(CommandId::ViewMap)->isEnabled());
    infos->TheaterList()->setCurrentIndex(1);
    QVERIFY(frame.Action(CommandId::ViewMap)->isEnabled());
    QVERIFY(frame.windowTitle().contains(u'*'));
    // The tree lists the new theater's target areas.
    QCOMPARE(frame.LeftView()->findItems(QStringLiteral("Base Nord"), Qt::MatchRecursive).size(),
             1);

    frame.Action(CommandId::ViewWeather)->trigger();
    auto* weather = qobject_cast<COrvaneViewWeather*>(frame.RightView());
    QVERIFY(weather);
    weather->EditFor(&CWeather::ContrailAlt)->setText(QStringLiteral("9000"));
    COMPARE_MODEL(doc_->Weather().ContrailAlt, "9000");
    frame.Action(CommandId::ViewInfos)->trigger();
    QVERIFY(qobject_cast<COrvaneViewInfos*>(frame.RightView()));
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"
