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
#include "mission/groundmission.h"
#include "platform/qtext.h"
#include "views/orvaneviewinfos.h"
#include "views/orvaneviewweather.h"
#include "widgets/fittedcombobox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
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

// Whether a date or time picker shows that the stored value is unreadable, rather than a value.
bool ShowsUnreadable(const QAbstractSpinBox* picker) {
    return picker->text() == QStringLiteral("Illisible") &&
           picker->specialValueText() == picker->text();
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
    void unreadablePickersTakeWhatTheUserPicks();
    void choosingTheClientFlight();
    void theaterChangeLoadsOrForgets();
    void infosRefillsOnUpdatesFromOthers();
    void flightListFollowsEditsAsAFreshFillWould();
    void fittedListIsAsWideAsQtMakesIt();
    void weatherShowsAndWrites();
    void weatherFieldsTakeNoLineEnds();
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
    // The fields that only show a value look it and are out of the Tab order.
    for (const QLineEdit* field :
         {view.MissionNumber(), view.ClientMissionType(), view.ClientAircraftType()}) {
        QVERIFY(field->isReadOnly());
        QVERIFY(!(field->focusPolicy() & Qt::TabFocus));
        QCOMPARE(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window));
    }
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

// An unreadable start date or time is reported once when the mission comes in and shown as
// unreadable in its picker, never as another value (the previous mission's, a default); the
// document keeps its text until the user picks a value.
void TestViews::unreadableDateAndTimeAreReportedOnce() {
    doc_->NewDocument();
    COrvaneViewInfos view(*doc_, TestConfig());
    struct Case {
        const char* date;
        const char* time;
        bool dateRead;
        bool timeRead;
    } cases[] = {{"2/29/1968", "7:5", true, true},
                 {"13/45/1968", "25:00:00", false, false},
                 {"<b>05/15/1968</b>", "25:00<i>", false, false},
                 {"1968-05-15", "10:30:00", false, true},
                 {"05/15", "10", false, false},
                 {"02/29/1967", "10:61", false, false}};
    for (const Case& c : cases) {
        const int messages = int(!c.dateRead) + int(!c.timeRead);
        BoxAnswerer boxes;
        boxes.Expect(messages);
        doc_->NewDocument();
        doc_->ReadMissionText(HeaderText(c.date, c.time));
        QVERIFY2(boxes.Done(), c.date);
        QCOMPARE(boxes.texts.size(), messages);
        QVERIFY(boxes.allPlainText); // a date holding markup is shown as it is
        if (!c.dateRead)
            QCOMPARE(boxes.texts[0],
                     QStringLiteral("La date de la mission est incorrecte (%1).\nLe format de la "
                                    "date dans le fichier .msn doit être \"MM/DD/YYYY\".")
                         .arg(c.date));
        if (!c.timeRead)
            QCOMPARE(boxes.texts.back(),
                     QStringLiteral("L'heure de début de la mission est incorrecte (%1).\nLe "
                                    "format de l'heure dans le fichier .msn doit être "
                                    "\"HH:mm:ss\".")
                         .arg(c.time));
        QCOMPARE(ShowsUnreadable(view.DateEdit()), !c.dateRead);
        QCOMPARE(ShowsUnreadable(view.TimeEdit()), !c.timeRead);
        if (c.dateRead)
            QCOMPARE(view.DateEdit()->text(), QStringLiteral("29/02/1968"));
        // The document keeps its text.
        COMPARE_MODEL(doc_->Header().StartDate, c.date);
        COMPARE_MODEL(doc_->Header().StartTime, c.time);
        QVERIFY(!doc_->IsModified());
        // An edit elsewhere refills without asking again; so does a view built again for the
        // same mission, as when the user comes back from another view.
        doc_->SetDataText(&CMissionData::MissionNumber, "99");
        {
            COrvaneViewInfos again(*doc_, TestConfig());
            QCOMPARE(ShowsUnreadable(again.DateEdit()), !c.dateRead);
            QCOMPARE(ShowsUnreadable(again.TimeEdit()), !c.timeRead);
        }
        QCOMPARE(boxes.texts.size(), messages);
        QCOMPARE(ShowsUnreadable(view.DateEdit()), !c.dateRead);
        // Picking a value writes it and shows it.
        view.DateEdit()->setDate(QDate(1970, 12, 24));
        COMPARE_MODEL(doc_->Header().StartDate, "12/24/1970");
        QCOMPARE(view.DateEdit()->text(), QStringLiteral("24/12/1970"));
        view.TimeEdit()->setTime(QTime(6, 0, 0));
        COMPARE_MODEL(doc_->Header().StartTime, "6:0:0");
        QVERIFY(!ShowsUnreadable(view.TimeEdit()));
    }

    // Every mission that comes in is checked again, the same text too.
    BoxAnswerer boxes;
    for (const char* date : {"x", "y", "y", "05/15/1968", "y"})
        doc_->ReadMissionText(HeaderText(date));
    QCOMPARE(boxes.texts.size(), 4);
}

// Each piece read as C's atoi does; only a date or time that does not exist is reported, and
// the picker then shows it as unreadable whatever it showed before.
void TestViews::dateAndTimeAreReadLikeTheSimulator() {
    doc_->NewDocument();
    COrvaneViewInfos view(*doc_, TestConfig());
    BoxAnswerer boxes;
    const struct {
        const char* text;
        QDate shown; // invalid: reported
    } dates[] = {{" 05/15/1968", {1968, 5, 15}},
                 {"05/15/1968/", {1968, 5, 15}},
                 {"5/15/1968 12:00", {1968, 5, 15}},
                 {"01/01/1700", {1700, 1, 1}},
                 {"01/01/0100", {100, 1, 1}},
                 {"13/01/1968", {}},
                 {"02/30/1968", {}},
                 {"x5/15/1968", {}},
                 {"12/31/0099", {}}, // before the earliest date the picker holds
                 {"05/15", {}},
                 {"", {}}};
    for (const auto& c : dates) {
        const qsizetype before = boxes.texts.size();
        doc_->ReadMissionText(HeaderText(c.text));
        QCOMPARE(ShowsUnreadable(view.DateEdit()), !c.shown.isValid());
        if (c.shown.isValid())
            QCOMPARE(view.DateEdit()->date(), c.shown);
        QCOMPARE(boxes.texts.size() - before, c.shown.isValid() ? 0 : 1);
    }
    doc_->SetHeaderText(&CMissionHeader::StartDate, "05/15/1968"); // only the time is at stake
    const struct {
        const char* text;
        QTime shown; // invalid: reported
    } times[] = {{"08:30:", {8, 30, 0}},
                 {" 7:5:9x", {7, 5, 9}},
                 {"23:59:59:1", {23, 59, 59}},
                 {"0:0:0", {0, 0, 0}},
                 {"24:00:00", {}},
                 {"10:-1", {}},
                 {"10", {}},
                 {"", {}}};
    for (const auto& c : times) {
        const qsizetype before = boxes.texts.size();
        doc_->ReadMissionText(HeaderText("05/15/1968", c.text));
        QCOMPARE(ShowsUnreadable(view.TimeEdit()), !c.shown.isValid());
        if (c.shown.isValid())
            QCOMPARE(view.TimeEdit()->time(), c.shown);
        QCOMPARE(boxes.texts.size() - before, c.shown.isValid() ? 0 : 1);
    }
    // The earliest date and time are values like any other once read.
    doc_->ReadMissionText(HeaderText("01/01/0100", "0:0:0"));
    QCOMPARE(view.DateEdit()->text(), QStringLiteral("01/01/0100"));
    QCOMPARE(view.TimeEdit()->text(), QStringLiteral("00:00:00"));
}

// From the unreadable state the user picks a value with the keyboard (typing, the earliest
// value included, or the arrows) or the calendar; only a pick writes.
void TestViews::unreadablePickersTakeWhatTheUserPicks() {
    BoxAnswerer boxes;
    doc_->NewDocument();
    COrvaneViewInfos view(*doc_, TestConfig());
    view.show();
    QDateEdit* date = view.DateEdit();
    QTimeEdit* time = view.TimeEdit();
    // The messages take the focus away; the view gets it back, as after a click.
    auto openUnreadable = [&] {
        doc_->NewDocument();
        doc_->ReadMissionText(HeaderText("13/45/1968", "25:00"));
        QVERIFY(ShowsUnreadable(date) && ShowsUnreadable(time));
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
    };

    // Going through without a key writes nothing.
    openUnreadable();
    date->setFocus(Qt::TabFocusReason);
    time->setFocus(Qt::TabFocusReason);
    view.ClientFlightList()->setFocus(Qt::TabFocusReason);
    QVERIFY(ShowsUnreadable(date) && ShowsUnreadable(time));
    QVERIFY(!doc_->IsModified());

    // Typing starts from the first field.
    date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(date, "15051968");
    COMPARE_MODEL(doc_->Header().StartDate, "5/15/1968");
    time->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(time, "0830");
    COMPARE_MODEL(doc_->Header().StartTime, "8:30:0");
    QCOMPARE(time->text(), QStringLiteral("08:30:00"));

    // The earliest time typed is a pick once the user leaves the picker, although the picker's
    // value stays.
    openUnreadable();
    time->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(time, "000000");
    QVERIFY(!doc_->IsModified());
    view.ClientFlightList()->setFocus(Qt::TabFocusReason);
    COMPARE_MODEL(doc_->Header().StartTime, "0:0:0");
    QCOMPARE(time->text(), QStringLiteral("00:00:00"));
    COMPARE_MODEL(doc_->Header().StartDate, "13/45/1968");

    // An arrow steps from the earliest value and writes.
    openUnreadable();
    time->setFocus(Qt::TabFocusReason);
    QTest::keyClick(time, Qt::Key_Up);
    QCOMPARE(time->text(), QStringLiteral("01:00:00"));
    COMPARE_MODEL(doc_->Header().StartTime, "1:0:0");

    // The calendar opens on today's month, not on the picker's earliest date; a day chosen in
    // it is written.
    openUnreadable();
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 4, date->height() / 2));
    QCalendarWidget* calendar = date->calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->yearShown(), QDate::currentDate().year());
    QCOMPARE(calendar->monthShown(), QDate::currentDate().month());
    QVERIFY(ShowsUnreadable(date));
    calendar->setSelectedDate(QDate(1944, 6, 6));
    COMPARE_MODEL(doc_->Header().StartDate, "6/6/1944");
    QCOMPARE(date->text(), QStringLiteral("06/06/1944"));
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

// After each edit, the flight list holds what a view made afresh on the document holds: the
// same texts, the same flights behind them, the same one chosen.
void TestViews::flightListFollowsEditsAsAFreshFillWould() {
    Open(kMission);
    COrvaneViewInfos view(*doc_, TestConfig());
    const auto flightNamed = [this](const char* name) -> const CAircraftMission* {
        for (const CAircraftMission* flight : doc_->AirMissions()) {
            if (flight->Name == name)
                return flight;
        }
        return nullptr;
    };
    const auto renamed = [](const CMission* mission, const char* name) {
        std::unique_ptr<CMission> copy = mission->Clone();
        copy->Name = name;
        return copy;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"a flight renamed",
         [&] { doc_->ReplaceMission(flightNamed("Bravo"), renamed(flightNamed("Bravo"), "B")); }},
        {"the client flight renamed",
         [&] { doc_->ReplaceMission(flightNamed("Alpha"), renamed(flightNamed("Alpha"), "A")); }},
        {"a flight put first", [&] { doc_->AddMission(renamed(flightNamed("B"), "Charlie"), 0); }},
        {"a flight added in the middle",
         [&] { doc_->AddMission(renamed(flightNamed("A"), "Delta"), 2); }},
        {"a ground mission edited",
         [&] {
             const CMission* ground = doc_->GroundMissions().front();
             doc_->ReplaceMission(ground, renamed(ground, "Convoi"));
         }},
        {"a flight copied under the same name",
         [&] { doc_->AddMission(flightNamed("B")->Clone()); }},
        {"the first of two equal flights removed", [&] { doc_->RemoveMission(flightNamed("B")); }},
        {"another flight chosen", [&] { doc_->SetPlayerFlight(flightNamed("Delta")); }},
        {"the client flight removed", [&] { doc_->RemoveMission(flightNamed("Delta")); }},
        {"the header edited", [&] { doc_->SetHeaderText(&CMissionHeader::StartTime, "09:00"); }},
        {"a new mission", [&] { doc_->NewDocument(); }},
    };
    for (const auto& [what, edit] : edits) {
        edit();
        COrvaneViewInfos fresh(*doc_, TestConfig());
        const QComboBox* list = view.ClientFlightList();
        QCOMPARE(Items(list), Items(fresh.ClientFlightList()));
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->itemData(i) == fresh.ClientFlightList()->itemData(i), what);
        QVERIFY2(list->currentIndex() == fresh.ClientFlightList()->currentIndex(), what);
        QCOMPARE(view.ClientAircraftType()->text(), fresh.ClientAircraftType()->text());
    }
}

// The size of the list that measures each text once is the one a plain list with every item
// gets, through the changes that could make it wrong.
void TestViews::fittedListIsAsWideAsQtMakesIt() {
    for (const int minimumLength : {0, 24}) {
        FittedComboBox fitted;
        QComboBox plain;
        plain.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (QComboBox* list : {static_cast<QComboBox*>(&fitted), &plain})
            list->setMinimumContentsLength(minimumLength);
        const auto same = [&](const char* when) {
            QVERIFY2(fitted.sizeHint() == plain.sizeHint(), when);
            QVERIFY2(fitted.minimumSizeHint() == plain.minimumSizeHint(), when);
        };
        const auto both = [&](const std::function<void(QComboBox&)>& change) {
            change(fitted);
            change(plain);
        };
        same("empty");
        // Proportional letters: the longest text is not the widest.
        const QStringList texts{"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                                "WMWMWMWMWMWMWMWMWMWMWMWMWMWM", "Alpha - FRIENDLY (4 x Faucon)",
                                "x"};
        both([&](QComboBox& list) { list.addItems(texts); });
        same("filled");
        both([](QComboBox& list) { list.setItemText(1, QStringLiteral("W")); });
        same("the widest text shortened");
        both([](QComboBox& list) { list.setItemText(3, QString(60, QLatin1Char('M'))); });
        same("another text made the widest");
        both([](QComboBox& list) { list.removeItem(3); });
        same("the widest removed");
        both([](QComboBox& list) { list.setMinimumContentsLength(40); });
        same("a longer minimum");
        both([](QComboBox& list) {
            QFont larger = list.font();
            larger.setPointSize(larger.pointSize() * 2);
            list.setFont(larger);
        });
        same("a larger font");
        both([](QComboBox& list) { list.clear(); });
        same("emptied");
    }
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

// A line end in a value would end its line in the file: pasted, typed in through the field's
// own insertion or set by a program, each becomes a space in the field and in the mission.
void TestViews::weatherFieldsTakeNoLineEnds() {
    Open(kMission);
    COrvaneViewWeather view(*doc_);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QLineEdit* fog = view.EditFor(&CWeather::FogAmount);
    fog->setFocus();
    fog->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n[Weather]\nFogAmount=3\r"));
    QTest::keyClick(fog, Qt::Key_V, Qt::ControlModifier);
    COMPARE_MODEL(doc_->Weather().FogAmount, "12 [Weather] FogAmount=3 ");
    QCOMPARE(fog->text(), QStringLiteral("12 [Weather] FogAmount=3 "));
    QCOMPARE(fog->cursorPosition(), fog->text().size());

    QLineEdit* gusts = view.EditFor(&CWeather::WindGustingAmount);
    gusts->setText(QStringLiteral("5\n6"));
    COMPARE_MODEL(doc_->Weather().WindGustingAmount, "5 6");
    gusts->setCursorPosition(1);
    gusts->insert(QStringLiteral("\r\n0"));
    COMPARE_MODEL(doc_->Weather().WindGustingAmount, "5 0 6");
    QCOMPARE(gusts->cursorPosition(), 3);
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
