// The map view on a small theater: 400 x 300 green pixels for 40 x 30 km (100 m a pixel).
#include "config/axw1config.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "map/orvaneviewmap.h"
#include "mission/mission.h"
#include "platform/messageboxprompter.h"
#include "theater/theater.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// A friendly flight at (2 km, 15 km) flying east to (30 km, 15 km) at 100 m/s.
const char* const kFlight =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "Position=2000,15000,0\r\nSpeed=100\r\nStartTime=0\r\n"
    "Waypoint[01].Position=30000,15000,0\r\nWaypoint[01].Command=WAYPOINT\r\n"
    "Waypoint[01].Speed=100\r\n";

const QRgb kGreen = qRgb(0, 128, 0);

bool IsRouteBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 100 && qGreen(c) < 100;
}

// Whether any pixel of the rectangle is nearly white (label text).
bool HasWhite(const QImage& frame, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = frame.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200)
                return true;
        }
    return false;
}

} // namespace

class TestMap : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frameShowsTheMapTheRouteAndItsLabels();
    void zoomCommandsKeepTheirBounds();
    void wheelZoomsAndCtrlTakesTheLargeStep();
    void locateCentresAtTheirZoom();
    void aTheaterWithoutPictureIsReported();
    void areasShowWhileTheirCentreIsInTheWindow();
    void theCursorIsToldInTheaterUnits();

private:
    std::unique_ptr<COrvaneViewMap> OpenMap(const char* mission = kFlight);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

void TestMap::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
}

void TestMap::cleanup() {
    doc_.reset();
    ResetTestConfig();
    CancelPendingModals();
}

std::unique_ptr<COrvaneViewMap> TestMap::OpenMap(const char* mission) {
    doc_->ReadMissionText(mission);
    ConfigInstallation installation(TestConfig());
    MessageBoxPrompter prompter(nullptr);
    if (!doc_->ChangeTheater("Vallee", installation, prompter))
        return nullptr;
    auto map = std::make_unique<COrvaneViewMap>(*doc_, TestConfig());
    map->resize(600, 400);
    map->show();
    if (!QTest::qWaitForWindowExposed(map.get()) || !map->LoadMap(prompter))
        return nullptr;
    return map;
}

// At zoom 1 a theater point lands at (X / 100, 300 - Y / 100): the mission at (20, 150), the
// waypoint at (300, 150); beyond the picture the view shows its background.
void TestMap::frameShowsTheMapTheRouteAndItsLabels() {
    auto map = OpenMap();
    QVERIFY(map);
    QImage frame = map->RenderFrame();
    QCOMPARE(frame.size(), map->viewport()->size());
    QCOMPARE(frame.pixel(200, 50), kGreen);
    QCOMPARE(frame.pixel(500, 350), MapFrameDrawer::kBackground);
    QVERIFY(IsRouteBlue(frame.pixel(100, 150)));
    QVERIFY(IsRouteBlue(frame.pixel(100, 151))); // two pixels wide
    QCOMPARE(frame.pixel(100, 147), kGreen);
    // The mission icon covers its position; the distance label starts at the leg's middle
    // (160, 150) and the time at the waypoint plus (2, 2).
    QVERIFY(frame.pixel(20, 150) != kGreen);
    QVERIFY(HasWhite(frame, QRect(160, 150, 60, 12)));
    QVERIFY(HasWhite(frame, QRect(302, 152, 24, 12)));

    map->SetShowDistances(false);
    map->SetShowDurations(false);
    frame = map->RenderFrame();
    QVERIFY(!HasWhite(frame, QRect(160, 153, 60, 9)));
    QVERIFY(!HasWhite(frame, QRect(314, 152, 20, 12)));
    // A hidden mission is not drawn at all.
    doc_->SetMissionVisible(doc_->Missions()[0].get(), false);
    frame = map->RenderFrame();
    QCOMPARE(frame.pixel(100, 150), kGreen);
    QCOMPARE(frame.pixel(20, 150), kGreen);
}

void TestMap::zoomCommandsKeepTheirBounds() {
    auto map = OpenMap();
    QVERIFY(map);
    QSignalSpy zooms(map.get(), &COrvaneViewMap::zoomChanged);
    map->ZoomIn();
    QCOMPARE(map->Geometry().scale, 1.25);
    map->ZoomMinimum();
    QCOMPARE(map->Geometry().scale, 0.5);
    map->ZoomOut(); // refused at the bound
    QCOMPARE(map->Geometry().scale, 0.5);
    map->ZoomMaximum();
    QCOMPARE(map->Geometry().scale, 128.0);
    map->ZoomIn();
    QCOMPARE(map->Geometry().scale, 128.0);
    QCOMPARE(map->horizontalScrollBar()->maximum(), 400 * 128 - map->viewport()->width());
    map->ZoomOneToOne();
    QCOMPARE(map->Geometry().scale, 1.0);
    QCOMPARE(map->Geometry().scrollX, 0);
    QCOMPARE(map->horizontalScrollBar()->value(), 0);
    QCOMPARE(zooms.size(), 4); // the refused steps say nothing
    QCOMPARE(zooms.last().at(0).toDouble(), 1.0);
}

void TestMap::wheelZoomsAndCtrlTakesTheLargeStep() {
    auto map = OpenMap();
    QVERIFY(map);
    const auto turn = [&map](Qt::KeyboardModifiers keys, int delta) {
        const QPointF at(100, 100);
        QWheelEvent wheel(at, map->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map->viewport(), &wheel);
    };
    turn(Qt::NoModifier, 120);
    QCOMPARE(map->Geometry().scale, 1.25);
    turn(Qt::ControlModifier, 120);
    QCOMPARE(map->Geometry().scale, 5.25);
    turn(Qt::ControlModifier | Qt::ShiftModifier, -120); // not Ctrl alone: small step
    QCOMPARE(map->Geometry().scale, 5.0);
    // Scrolling by the wheel would move the centre the zoom keeps.
    const int scroll = map->Geometry().scrollY;
    turn(Qt::NoModifier, -120);
    QCOMPARE(map->Geometry().scale, 4.75);
    QVERIFY(map->Geometry().scrollY != scroll + 120);
}

void TestMap::locateCentresAtTheirZoom() {
    auto map = OpenMap();
    QVERIFY(map);
    const CMission& mission = *doc_->Missions()[0];
    map->LocateMission(mission);
    QCOMPARE(map->Geometry().scale, 128.0);
    QCOMPARE(map->SelectedMission(), &mission);
    // The mission's pixel (20, 150) at 128 lands in the window's middle.
    const QSize client = map->viewport()->size();
    QCOMPARE(map->Geometry().scrollX, 20 * 128 - client.width() / 2);
    const CTargetArea& area = *doc_->Theater().GetTargetAreas()[0];
    map->LocateArea(area);
    QCOMPARE(map->Geometry().scale, 16.0);
    map->LocateWaypoint(*mission.Waypoints[0]);
    QCOMPARE(map->Geometry().scale, 128.0);
    QCOMPARE(map->Geometry().scrollX, 300 * 128 - client.width() / 2);
    // Hiding the selected mission drops the selection.
    doc_->SetMissionVisible(&mission, false);
    QCOMPARE(map->SelectedMission(), nullptr);
}

void TestMap::aTheaterWithoutPictureIsReported() {
    QVERIFY(QFile::remove(
        QDir(home_->path()).filePath(QStringLiteral("install/TERRAIN/Vallee/Vallee_Map2.bmp"))));
    doc_->ReadMissionText(kFlight);
    ConfigInstallation installation(TestConfig());
    MessageBoxPrompter prompter(nullptr);
    QVERIFY(doc_->ChangeTheater("Vallee", installation, prompter));
    COrvaneViewMap map(*doc_, TestConfig());
    BoxAnswerer boxes;
    boxes.Expect(1);
    QVERIFY(!map.LoadMap(prompter));
    QVERIFY(boxes.Done());
    QVERIFY(boxes.texts[0].startsWith(QStringLiteral("Impossible d'afficher la carte.")));
    QVERIFY(boxes.texts[0].contains(QStringLiteral("Vallee_Map%d.bmp")));
}

// "Base Nord" stands at (100 m, 200 m) with its runway and a box of 1250 m around it: at zoom 16
// its centre is at (16, 368) of the 600 x 400 window (the scroll bars are at their ends).
void TestMap::areasShowWhileTheirCentreIsInTheWindow() {
    auto map = OpenMap();
    QVERIFY(map);
    map->LocateArea(*doc_->Theater().GetTargetAreas()[0]);
    const int cy = 30000 / 100 * 16 - map->Geometry().scrollY - 200 / 100 * 16;
    QImage frame = map->RenderFrame();
    const QRgb boxBlue = qRgb(0x7F, 0x7F, 0xFF);
    QCOMPARE(frame.pixel(16 + 200, cy), boxBlue);
    QCOMPARE(frame.pixel(16 + 7, cy), qRgb(0, 0, 255));    // the runway's disc
    QCOMPARE(frame.pixel(16, cy), qRgb(0xF0, 0xF0, 0xF0)); // under its strip
    // Scrolled so that the centre is one pixel outside: nothing of the area is drawn.
    map->horizontalScrollBar()->setValue(17);
    frame = map->RenderFrame();
    QVERIFY(frame.pixel(199, cy) != boxBlue);
    QVERIFY(frame.pixel(6, cy) != qRgb(0, 0, 255));
}

void TestMap::theCursorIsToldInTheaterUnits() {
    auto map = OpenMap();
    QVERIFY(map);
    QSignalSpy moves(map.get(), &COrvaneViewMap::cursorMoved);
    QTest::mouseMove(map->viewport(), QPoint(100, 150));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last().at(0).toDouble(), 10000.0);
    QCOMPARE(moves.last().at(1).toDouble(), 15000.0);
}

QTEST_MAIN(TestMap)
#include "tst_map.moc"
