// Editing on the map with the mouse and the keyboard, on the small theater of 400 x 300 pixels
// for 40 x 30 km (100 m a pixel): at zoom 1 theater (X, Y) is view pixel (X / 100, 300 - Y / 100).
#include "config/axw1config.h"
#include "dialogs/missiondialogs.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "map/orvaneviewmap.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/messageboxprompter.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Alpha at (20, 150) with waypoints at x = 100, 150, 200, 250 on the same line; a ground unit
// at (50, 50); a ship at (300, 50).
const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "Position=2000,15000,1000\r\nSpeed=100\r\nSize=1\r\n"
    "Waypoint[01].Position=10000,15000,3000\r\nWaypoint[01].Command=WAYPOINT\r\n"
    "Waypoint[01].Speed=120\r\nWaypoint[01].Size=400\r\n"
    "Waypoint[02].Position=15000,15000,3000\r\nWaypoint[02].Command=WAYPOINT\r\n"
    "Waypoint[03].Position=20000,15000,3000\r\nWaypoint[03].Command=WAYPOINT\r\n"
    "Waypoint[04].Position=25000,15000,3000\r\nWaypoint[04].Command=WAYPOINT\r\n\r\n"
    "[GroundMission001]\r\nName=Chars\r\nGroundObjectType=T-55\r\nAlignment=ENEMY\r\n"
    "Position=5000,25000,0\r\nNavalObject=FALSE\r\n\r\n"
    "[GroundMission002]\r\nName=Croiseur\r\nGroundObjectType=Kirov\r\nAlignment=ENEMY\r\n"
    "Position=30000,25000,0\r\nNavalObject=TRUE\r\n";

// Alpha's position (2000, 15000) becomes view pixel (2000 / 100, 300 - 15000 / 100) = (20, 150) at
// zoom 1.
const QPoint kAlpha(20, 150);
// Waypoint[02] at (15000, 15000) lands on (150, 150); the map numbers waypoints by slot from 0, so
// this is slot 1.
const QPoint kWaypoint2(150, 150);
const QPoint kGround(50, 50);
const QPoint kShip(300, 50);
// Theater (35000, 5000): no mission or waypoint icon lies there.
const QPoint kEmpty(350, 250);

// Stands in for the dialogs: notes what the map asks for and, for a new mission, adds it to
// the document or not as told.
struct FakeDialogs : MissionDialogs {
    // Holds a reference to the document, so the document must outlive it; cleanup resets the
    // dialogs before the document for this reason.
    explicit FakeDialogs(COrvaneDoc& doc) : doc(doc) {}
    // Records the request, the mission's kind and its position before the move below empties
    // `mission`; when refused, the unique_ptr dies here and the document never sees the mission.
    const CMission* NewMission(QWidget*, std::unique_ptr<CMission> mission) override {
        calls << QStringLiteral("new");
        createdAir = dynamic_cast<const CAircraftMission*>(mission.get()) != nullptr;
        createdAt = mission->Position;
        return accept ? &doc.AddMission(std::move(mission)) : nullptr;
    }
    // Only records which mission was asked for, by name, and leaves the document alone.
    const CMission* EditMission(QWidget*, const CMission& mission) override {
        calls << QStringLiteral("edit %1").arg(QString::fromStdString(mission.Name));
        return nullptr;
    }
    // `slot` counts from 0, so the second waypoint is logged as "waypoint 1".
    const CMission* EditWaypoint(QWidget*, const CMission&, int slot) override {
        calls << QStringLiteral("waypoint %1").arg(slot);
        return nullptr;
    }
    const CMission* Land(QWidget*, const CAircraftMission&) override {
        calls << QStringLiteral("land");
        return nullptr;
    }
    COrvaneDoc& doc;
    // Off by default, so new-mission clicks leave the document unchanged until a test turns it on.
    bool accept = false;
    QStringList calls;
    bool createdAir = false;
    Point3 createdAt;
};

// Keeps every change the document reports, in order, so a test can check that a drag makes exactly
// one Waypoint change and nothing before the release.
struct ChangeCounter : DocumentObserver {
    QList<ChangeKind> kinds;
    void OnDocumentChanged(const DocumentChange& change) override { kinds << change.kind; }
};

// Builds the event with both local and global positions and delivers it synchronously with
// sendEvent, so the map has handled it before this returns and no event loop is needed.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // While a press is delivered, the pressed button already counts as held.
    Send(w, QEvent::MouseButtonPress, at, button, button);
}

void Release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // After a release no button is held, hence Qt::NoButton for the held set.
    Send(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Move(QWidget* w, QPoint at, Qt::MouseButtons buttons) {
    // A move has no button of its own; `buttons` tells the map which ones are held, which is how
    // it tells a drag from a hover.
    Send(w, QEvent::MouseMove, at, Qt::NoButton, buttons);
}

void Click(QWidget* w, QPoint at) {
    Press(w, at);
    Release(w, at);
}

// The command numbers of the next pop-up menu to open (sub-menus included), which is then
// closed; polled from the event loop for at most 5 s.
void ReadNextPopup(QList<int>* ids) {
    auto* poll = new QTimer;
    // The counter lives on the heap because the lambda is called again on each tick and must keep
    // the count; it is freed when polling ends.
    auto* tries = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, ids] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Waits for up to 500 ticks of 10 ms; on the 500th tick with no menu it falls through and
        // stops, leaving `ids` empty.
        if (!menu && ++*tries < 500)
            return;
        if (menu) {
            // Items of a sub-menu are listed in place of the sub-menu's own entry, and separators
            // at the top level are skipped.
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    for (QAction* sub : a->menu()->actions())
                        *ids << sub->data().toInt();
                else if (!a->isSeparator())
                    *ids << a->data().toInt();
            }
            // Closing the menu ends its event loop, so the release that opened it returns and the
            // test goes on.
            menu->close();
        }
        poll->stop();
        // The timer has no parent, so it deletes itself once control is back in the event loop.
        poll->deleteLater();
        delete tries;
    });
    poll->start(10);
}

// The Number fields in list order, to check that inserts and deletes renumber from 1 without gaps.
std::vector<int> Numbers(const CMission& m) {
    std::vector<int> numbers;
    for (const auto& w : m.Waypoints)
        numbers.push_back(w->Number);
    return numbers;
}

} // namespace

class TestMapEdit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftClicksSelectMissionsThenWaypoints();
    void modeThreeAppendsWaypointsToTheSelectedMission();
    void aDragIsOneMoveToTheTheaterPositionUnderTheCursor();
    void escapeDropsADrag();
    void insertGoesHalfwayAndDeleteRenumbers();
    void rightClickMenusByKindAndPanOnEmptyMap();
    void deletingTheClientFlightLeavesNone();
    void newMissionClicksAskTheDialogOncePerClick();
    void doubleClicksAndKeysOpenTheDialogs();

private:
    COrvaneViewMap* OpenMap();
    const CMission& Mission(int index) const { return *doc_->Missions()[index]; }

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<FakeDialogs> dialogs_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<COrvaneViewMap> map_;
};

// Each test gets its own home directory holding the Vallee installation, and a fresh config,
// document and dialogs.
void TestMapEdit::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
    dialogs_ = std::make_unique<FakeDialogs>(*doc_);
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
}

// The map goes first because it refers to the document and the dialogs, and the dialogs go before
// the document they hold a reference to.
void TestMapEdit::cleanup() {
    map_.reset();
    dialogs_.reset();
    doc_.reset();
    ResetTestConfig();
    CancelPendingModals();
}

// Returns nullptr when the theater or the map fails to load, which the callers' QVERIFY(map) turns
// into a failure.
COrvaneViewMap* TestMapEdit::OpenMap() {
    doc_->ReadMissionText(kMission);
    ConfigInstallation installation(TestConfig());
    if (!doc_->ChangeTheater("Vallee", installation, *prompter_))
        return nullptr;
    {
        // Saved once so that the tests start unmodified; what the save says does not matter.
        BoxAnswerer answerer;
        doc_->SaveFile(home_->filePath(QStringLiteral("m.msn")).toStdString(), *prompter_);
    }
    map_ = std::make_unique<COrvaneViewMap>(*doc_, TestConfig());
    // 600 x 400 is larger than the 400 x 300 theater at zoom 1, so the whole theater is visible
    // and kMission's pixels hold without scrolling.
    map_->resize(600, 400);
    map_->show();
    if (!QTest::qWaitForWindowExposed(map_.get()) || !map_->LoadMap(*prompter_))
        return nullptr;
    // Until editing is turned on the map has no dialogs or prompter to call; every test here
    // relies on it.
    map_->SetEditing(dialogs_.get(), prompter_.get());
    return map_.get();
}

// The mission icon wins over a waypoint under it; a waypoint selects its mission with it; the
// selected mission shows its selected icon; empty map clears everything.
void TestMapEdit::leftClicksSelectMissionsThenWaypoints() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // The reference frame is taken before any selection, so the icon patch below can only differ
    // through the selection.
    const QImage before = map->RenderFrame();
    Click(v, kAlpha);
    QCOMPARE(map->SelectedMission(), &Mission(0));
    QVERIFY(map->IsMissionSelected());
    QCOMPARE(map->SelectedWaypointSlot(), -1);
    const QImage selected = map->RenderFrame();
    // A 24 x 24 patch centred on Alpha's icon must differ once Alpha is selected.
    QVERIFY(selected.copy(QRect(kAlpha - QPoint(12, 12), QSize(24, 24))) !=
            before.copy(QRect(kAlpha - QPoint(12, 12), QSize(24, 24))));
    Click(v, kWaypoint2);
    QCOMPARE(map->SelectedMission(), &Mission(0));
    QVERIFY(!map->IsMissionSelected());
    // Clicking a waypoint keeps its mission as the selection but moves it from the mission to slot
    // 1.
    QCOMPARE(map->SelectedWaypointSlot(), 1);
    Click(v, kShip);
    QCOMPARE(map->SelectedMission(), &Mission(2));
    Click(v, kEmpty);
    QCOMPARE(map->SelectedMission(), nullptr);
    // Selection alone never marks the document modified.
    QVERIFY(!doc_->IsModified());
}

void TestMapEdit::modeThreeAppendsWaypointsToTheSelectedMission() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // The mode can only be entered with a mission selected; with none it stays on Select.
    map->ToggleEditMode(MapEditMode::AddWaypoints); // nothing selected: refused
    QCOMPARE(map->EditMode(), MapEditMode::Select);
    Click(v, kGround);
    map->ToggleEditMode(MapEditMode::AddWaypoints);
    QCOMPARE(map->EditMode(), MapEditMode::AddWaypoints);
    // View (300, 100) is theater (300 × 100, (300 − 100) × 100) = (30000, 20000); a ground
    // waypoint stays at altitude 0.
    Click(v, QPoint(300, 100));
    Click(v, QPoint(310, 120));
    QCOMPARE(map->EditMode(), MapEditMode::AddWaypoints); // stays on
    const CMission& ground = Mission(1);
    QCOMPARE(ground.Waypoints.size(), size_t(2));
    QCOMPARE(Numbers(ground), (std::vector<int>{1, 2}));
    QCOMPARE(ground.Waypoints[0]->Position.x, 30000.0);
    QCOMPARE(ground.Waypoints[0]->Position.y, 20000.0);
    QCOMPARE(ground.Waypoints[0]->Position.z, 0.0);
    // "10" is the speed given to a ground unit's new waypoint.
    QCOMPARE(ground.Waypoints[1]->Speed, std::string("10"));
    QVERIFY(doc_->IsModified());
    // An air mission's waypoints fly at 2500 m and 250 m/s; the button turns the mode off.
    map->ToggleEditMode(MapEditMode::AddWaypoints);
    Click(v, kAlpha);
    map->ToggleEditMode(MapEditMode::AddWaypoints);
    // View (330, 150) is theater (33000, 15000), after Alpha's four waypoints, so it becomes
    // number 5.
    Click(v, QPoint(330, 150));
    QCOMPARE(Numbers(Mission(0)), (std::vector<int>{1, 2, 3, 4, 5}));
    QCOMPARE(Mission(0).Waypoints[4]->Position.z, 2500.0);
    QCOMPARE(Mission(0).Waypoints[4]->Speed, std::string("250"));
    // Toggling the same mode a second time returns to Select.
    map->ToggleEditMode(MapEditMode::AddWaypoints);
    QCOMPARE(map->EditMode(), MapEditMode::Select);
}

// The model does not move while the mouse does: the drag is one operation on release, at the
// theater position under the cursor less where the icon was grabbed; the altitude stays.
void TestMapEdit::aDragIsOneMoveToTheTheaterPositionUnderTheCursor() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    ChangeCounter changes;
    // The counter is a local, so it is removed from the document before the test ends.
    doc_->AddObserver(&changes);
    // The grab point is (1, 2) off the waypoint's icon; the drop point is shifted back by this
    // offset.
    Press(v, kWaypoint2 + QPoint(1, 2));
    for (int i = 1; i <= 5; ++i)
        Move(v, kWaypoint2 + QPoint(1 + 6 * i, 2 + 10 * i), Qt::LeftButton);
    QCOMPARE(Mission(0).Waypoints[1]->Position.x, 15000.0);
    QVERIFY(changes.kinds.isEmpty());
    // The feedback: white legs from waypoint 1 (100, 150) to the waypoint under the cursor
    // (180, 200) and on to waypoint 3 (200, 150), over the last frame.
    const QImage shown = v->grab().toImage();
    // (140, 175) is halfway between (100, 150) and (180, 200); (190, 175) is halfway between (180,
    // 200) and (200, 150).
    QCOMPARE(shown.pixel(140, 175), qRgb(255, 255, 255));
    QCOMPARE(shown.pixel(190, 175), qRgb(255, 255, 255));
    QVERIFY(!doc_->IsModified());
    // Released at (181, 202); less the (1, 2) grab offset that is (180, 200), that is theater
    // (18000, (300 − 200) × 100) = (18000, 10000).
    Release(v, kWaypoint2 + QPoint(31, 52));
    QCOMPARE(changes.kinds, QList<ChangeKind>{ChangeKind::Waypoint});
    QCOMPARE(Mission(0).Waypoints[1]->Position.x, 18000.0); // view (180, 200)
    QCOMPARE(Mission(0).Waypoints[1]->Position.y, 10000.0);
    QCOMPARE(Mission(0).Waypoints[1]->Position.z, 3000.0);
    QVERIFY(doc_->IsModified());
    // A mission drags the same way; a small jitter is a click, not a move.
    Press(v, kGround);
    // A one-pixel move stays under the drag threshold, so press and release act as a click and add
    // no change.
    Move(v, kGround + QPoint(1, 1), Qt::LeftButton);
    Release(v, kGround + QPoint(1, 1));
    QCOMPARE(changes.kinds.size(), 1);
    Press(v, kGround);
    // Grabbed at the icon's own pixel, so the offset is 0: (90, 50) gives theater (9000, 25000).
    Move(v, kGround + QPoint(40, 0), Qt::LeftButton);
    Release(v, kGround + QPoint(40, 0));
    QCOMPARE(Mission(1).Position.x, 9000.0);
    QCOMPARE(Mission(1).Position.y, 25000.0);
    QCOMPARE(changes.kinds.size(), 2);
    doc_->RemoveObserver(&changes);
}

void TestMapEdit::escapeDropsADrag() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    Press(v, kAlpha);
    Move(v, kAlpha + QPoint(60, 60), Qt::LeftButton);
    // The key goes to the map widget, not the viewport; Escape cancels the drag, so the release
    // that follows moves nothing.
    QTest::keyClick(map, Qt::Key_Escape);
    Release(v, kAlpha + QPoint(60, 60));
    QCOMPARE(Mission(0).Position.x, 2000.0);
    QVERIFY(!doc_->IsModified());
}

// "Insérer" before waypoint 1 goes halfway from the mission's position (altitude too); deleting
// waypoint 2 of 4 asks first and leaves 1, 2, 3.
void TestMapEdit::insertGoesHalfwayAndDeleteRenumbers() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // View (100, 150) is the first waypoint, slot 0, at (10000, 15000, 3000).
    Click(v, QPoint(100, 150));
    QCOMPARE(map->SelectedWaypointSlot(), 0);
    map->InsertBeforeSelectedWaypoint();
    const CMission& alpha = Mission(0);
    QCOMPARE(Numbers(alpha), (std::vector<int>{1, 2, 3, 4, 5}));
    // Halfway between the mission (2000, 15000, 1000) and that waypoint: x = (2000 + 10000) / 2 =
    // 6000 and z = (1000 + 3000) / 2 = 2000.
    QCOMPARE(alpha.Waypoints[0]->Position.x, 6000.0);
    QCOMPARE(alpha.Waypoints[0]->Position.z, 2000.0);
    // The new waypoint has the speed of the waypoint it precedes, "120".
    QCOMPARE(alpha.Waypoints[0]->Speed, std::string("120"));
    QCOMPARE(map->SelectedWaypointSlot(), 1); // the same waypoint, one further on

    // Removing the inserted waypoint brings Alpha back to its four waypoints at x = 100, 150, 200
    // and 250, so kWaypoint2 is slot 1 again.
    doc_->RemoveWaypoint(&alpha, 0);
    Click(v, kWaypoint2);
    // The answer is armed before the call, because the question is modal and blocks inside it.
    AnswerNextBox(QMessageBox::No);
    map->DeleteSelectedWaypoint();
    QCOMPARE(alpha.Waypoints.size(), size_t(4));
    QString question;
    AnswerNextBox(QMessageBox::Yes, &question);
    // The Delete key takes the same path as DeleteSelectedWaypoint, this time answered Yes.
    QTest::keyClick(map, Qt::Key_Delete);
    QCOMPARE(question, QStringLiteral("Etes vous sûr de vouloir supprimer ce point de vol ?"));
    QCOMPARE(Numbers(alpha), (std::vector<int>{1, 2, 3}));
    // The former third waypoint (20000) moves into slot 1 and is renumbered 2.
    QCOMPARE(alpha.Waypoints[1]->Position.x, 20000.0);
    QCOMPARE(map->SelectedWaypointSlot(), -1);
}

void TestMapEdit::rightClickMenusByKindAndPanOnEmptyMap() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // Each pixel with the command numbers its menu must offer, in menu order.
    const std::pair<QPoint, QList<int>> cases[] = {
        {kAlpha,
         {CommandId::MapAirEdit, CommandId::MapAirDelete, CommandId::MapAirClientFlight,
          CommandId::MapAirLand}},
        {kGround, {CommandId::MapGroundEdit, CommandId::MapGroundDelete}},
        {kShip, {CommandId::MapGroundEdit, CommandId::MapGroundDelete}},
        {kWaypoint2,
         {CommandId::MapWaypointEdit, CommandId::MapWaypointInsert, CommandId::MapWaypointDelete}},
    };
    for (const auto& [at, expected] : cases) {
        QList<int> ids;
        // Armed before the press, since the menu blocks inside the release.
        ReadNextPopup(&ids);
        Press(v, at, Qt::RightButton);
        Release(v, at, Qt::RightButton);
        QCOMPARE(ids, expected);
    }
    // "Vol Client" is ticked on the client flight only.
    Click(v, kAlpha);
    // Index 2 is the third top-level action of the map's menu, which takes "Vol Client" to match
    // Alpha's third command above.
    QVERIFY(!map->ContextMenu()->actions()[2]->isChecked());
    map->MakeSelectedClientFlight();
    QCOMPARE(doc_->PlayerFlight(), &Mission(0));
    QVERIFY(map->ContextMenu()->actions()[2]->isChecked());

    // Empty map: no menu, and a right drag pans by the distance moved.
    map->ZoomIn();
    map->ZoomIn();
    map->ZoomIn();
    QList<int> none;
    ReadNextPopup(&none);
    Press(v, kEmpty, Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
    const int x0 = map->Geometry().scrollX;
    const int y0 = map->Geometry().scrollY;
    // Moving the cursor by (−30, −20) raises both scroll offsets by 30 and 20, so the map follows
    // the hand.
    Move(v, kEmpty - QPoint(30, 20), Qt::RightButton);
    Release(v, kEmpty - QPoint(30, 20), Qt::RightButton);
    QCOMPARE(map->Geometry().scrollX, x0 + 30);
    QCOMPARE(map->Geometry().scrollY, y0 + 20);
    // The geometry and the scroll bar must agree after the pan.
    QCOMPARE(map->horizontalScrollBar()->value(), x0 + 30);
}

// The question names the side and the mission; the client flight goes with it.
void TestMapEdit::deletingTheClientFlightLeavesNone() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // Makes Alpha the client flight first, so deleting it must also clear the player flight.
    doc_->SetPlayerFlight(doc_->AirMissions()[0]);
    // With nothing selected there is nothing to delete.
    QVERIFY(!map->CanDeleteMission());
    Click(v, kAlpha);
    QVERIFY(map->CanDeleteMission());
    AnswerNextBox(QMessageBox::No);
    map->DeleteSelectedMission();
    // Answered No: all three missions stay.
    QCOMPARE(doc_->Missions().size(), size_t(3));
    QString question;
    AnswerNextBox(QMessageBox::Yes, &question);
    map->DeleteSelectedMission();
    // The question shows the alignment, then the name, then "size x type".
    QVERIFY(question.contains(QStringLiteral("FRIENDLY Alpha (1 x Faucon)")));
    QCOMPARE(doc_->Missions().size(), size_t(2));
    QCOMPARE(doc_->PlayerFlight(), nullptr);
    QCOMPARE(map->SelectedMission(), nullptr);
    QVERIFY(!map->CanDeleteMission());
}

// Each new-mission click opens one dialog on a mission at the point clicked (2500 m up) and
// turns the mode off; a cancelled one leaves the document as it was.
void TestMapEdit::newMissionClicksAskTheDialogOncePerClick() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // Each mode with whether the dialog must be given an aircraft mission.
    const std::pair<MapEditMode, bool> modes[] = {{MapEditMode::AddAir, true},
                                                  {MapEditMode::AddGround, false},
                                                  {MapEditMode::AddNaval, false}};
    for (const auto& [mode, air] : modes) {
        map->ToggleEditMode(mode);
        QCOMPARE(map->EditMode(), mode);
        // View (120, 250) is theater (12000, (300 − 250) × 100) = (12000, 5000).
        Click(v, QPoint(120, 250));
        QCOMPARE(map->EditMode(), MapEditMode::Select);
        QCOMPARE(dialogs_->createdAir, air);
        QCOMPARE(dialogs_->createdAt.x, 12000.0);
        QCOMPARE(dialogs_->createdAt.y, 5000.0);
        // Ground and naval missions are also created at 2500 m.
        QCOMPARE(dialogs_->createdAt.z, 2500.0);
    }
    QCOMPARE(dialogs_->calls.size(), 3);
    QCOMPARE(doc_->Missions().size(), size_t(3));
    // Three refused dialogs leave three missions and an unmodified document.
    QVERIFY(!doc_->IsModified());
    // From here on the dialog adds the mission it is given.
    dialogs_->accept = true;
    map->ToggleEditMode(MapEditMode::AddNaval);
    Click(v, QPoint(120, 250));
    QCOMPARE(doc_->Missions().size(), size_t(4));
    // The accepted mission comes last in the list and becomes the selected mission itself, not one
    // of its waypoints.
    QCOMPARE(map->SelectedMission(), doc_->Missions()[3].get());
    QVERIFY(map->IsMissionSelected());
    // A naval placement gives a ground mission with NavalObject set to 1.
    QCOMPARE(static_cast<const CGroundMission&>(Mission(3)).NavalObject, 1);
}

void TestMapEdit::doubleClicksAndKeysOpenTheDialogs() {
    COrvaneViewMap* map = OpenMap();
    QVERIFY(map);
    QWidget* v = map->viewport();
    // The first click selects the waypoint, so the double-click asks for slot 1.
    Click(v, kWaypoint2);
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, kWaypoint2);
    Click(v, kGround);
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, kGround);
    // Return opens the selected mission's dialog, the same as a double-click, hence "edit Chars"
    // twice.
    QTest::keyClick(map, Qt::Key_Return);
    Click(v, kAlpha);
    map->LandSelectedFlight();
    map->ToggleEditMode(MapEditMode::AddAir);
    // Escape leaves a new-mission mode without a dialog, so the list ends with "land".
    QTest::keyClick(map, Qt::Key_Escape);
    QCOMPARE(map->EditMode(), MapEditMode::Select);
    QCOMPARE(dialogs_->calls,
             (QStringList{QStringLiteral("waypoint 1"), QStringLiteral("edit Chars"),
                          QStringLiteral("edit Chars"), QStringLiteral("land")}));
}

QTEST_MAIN(TestMapEdit)
#include "tst_mapedit.moc"
