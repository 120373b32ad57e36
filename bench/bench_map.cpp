// One full frame of the map view: a 1920 x 1080 window over the demo theater "Valmerie" with
// 500 missions of 20 waypoints, every label on, at zoom 0.5, 1, 16 and 128; a waypoint drag's
// work per mouse move and on release; and opening the map view on the demo mission. Runs on the
// offscreen platform; needs the demo installation.
#include "config/axw1config.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "map/mapgeometry.h"
#include "map/orvaneviewmap.h"
#include "mission/mission.h"
#include "prompter.h"
#include "text/numbers.h"
#include "theater/targetarea.h"
#include "theater/theater.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);

class SilentPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};

// 500 flights of 20 waypoints zigzagging over the theater's middle 300 km, both sides.
std::string ManyFlights() {
    std::string text = "[MissionHeader]\r\nMissionMap=Valmerie\r\n\r\n";
    for (int m = 0; m < 500; ++m) {
        const double x0 = 50000.0 + (m % 25) * 12000.0;
        const double y0 = 50000.0 + (m / 25) * 15000.0;
        text += "[AircraftMission" + text::FormatPadded(m + 1, 3) + "]\r\nName=Vol " +
                std::to_string(m) +
                "\r\nAircraftType=Belvix\r\nAlignment=" + (m % 2 ? "ENEMY" : "FRIENDLY") +
                "\r\nSpeed=250\r\nStartTime=3600\r\nPosition=" + text::FormatFixed6(x0) + "," +
                text::FormatFixed6(y0) + ",0\r\n";
        for (int w = 1; w <= 20; ++w) {
            const std::string key = "Waypoint[" + text::FormatPadded(w, 2) + "].";
            const double x = x0 + w * 4000.0;
            const double y = y0 + (w % 2 ? 6000.0 : -6000.0);
            text += key + "Position=" + text::FormatFixed6(x) + "," + text::FormatFixed6(y) +
                    ",1000\r\n" + key + "Command=WAYPOINT\r\n" + key + "Speed=250\r\n";
        }
        text += "\r\n";
    }
    return text;
}

struct Fixture {
    QTemporaryDir home;
    std::unique_ptr<CAXW1Config> config;
    COrvaneDoc doc;
    std::unique_ptr<COrvaneViewMap> map;

    explicit Fixture(const std::string& mission) {
        qputenv("CARTAVAL_HOME", home.path().toUtf8());
        QFile options(QDir(home.path()).filePath(QStringLiteral("options.ini")));
        if (options.open(QIODevice::WriteOnly))
            options.write("[GeneralOptions]\r\nAXW1InstallPath=" + kDemo.toUtf8() + "/\r\n");
        options.close();
        config = std::make_unique<CAXW1Config>(home.path().toStdString());
        ConfigInstallation installation(*config);
        SilentPrompter prompter;
        doc.OpenMissionText(mission, installation, prompter);
    }

    bool OpenMap() {
        map = std::make_unique<COrvaneViewMap>(doc, *config);
        map->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        map->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        map->resize(1920, 1080);
        SilentPrompter prompter;
        return map->LoadMap(prompter);
    }
};

Fixture& Busy() {
    static Fixture fixture(ManyFlights());
    static const bool opened = fixture.OpenMap();
    (void)opened;
    return fixture;
}

// The target area closest to a mission: "Localiser" on it gives zoom 16 among the routes.
const CTargetArea& NearestArea(const COrvaneDoc& doc, const CMission& mission) {
    const CTargetArea* nearest = nullptr;
    double best = 0.0;
    for (const auto& area : doc.Theater().GetTargetAreas()) {
        const double dx = area->positionX - mission.Position.x;
        const double dy = area->positionY - mission.Position.y;
        if (!nearest || dx * dx + dy * dy < best) {
            nearest = area.get();
            best = dx * dx + dy * dy;
        }
    }
    return *nearest;
}

// The zooms: 0.5 and 1 from their commands, 16 and 128 on the busiest part of the routes.
void SetZoom(COrvaneViewMap& map, const COrvaneDoc& doc, int zoom) {
    switch (zoom) {
    case 0:
        map.ZoomMinimum();
        break;
    case 1:
        map.ZoomOneToOne();
        break;
    case 16:
        map.LocateArea(NearestArea(doc, *doc.Missions()[262]));
        break;
    default:
        map.LocateMission(*doc.Missions()[262]);
        break;
    }
}

void BM_MapFrame(benchmark::State& state) {
    Fixture& f = Busy();
    if (!f.map) {
        state.SkipWithError("the demo theater's map did not load");
        return;
    }
    SetZoom(*f.map, f.doc, static_cast<int>(state.range(0)));
    state.SetLabel("scale " + std::to_string(f.map->Geometry().scale));
    for (auto _ : state)
        f.map->ComposeFrame();
}
BENCHMARK(BM_MapFrame)->Arg(0)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Counts the paint events of a widget: proof that a benchmark's loop painted.
struct PaintCounter : QObject {
    long long count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// Where waypoint 2 of the busiest flight shows, pressed to start a drag (the view shown, so
// that its damaged regions are painted as on screen).
QPoint GrabWaypoint(Fixture& f, int zoom) {
    f.map->show();
    SetZoom(*f.map, f.doc, zoom);
    QApplication::processEvents();
    // Scrolled so that the waypoint stands in the middle of the window.
    const CWaypoint& w = *f.doc.Missions()[262]->Waypoints[1];
    const ViewPoint before = TheaterToViewPixel(f.map->Geometry(), w.Position.x, w.Position.y);
    const QPoint centre = f.map->viewport()->rect().center();
    f.map->horizontalScrollBar()->setValue(f.map->Geometry().scrollX + before.x - centre.x());
    f.map->verticalScrollBar()->setValue(f.map->Geometry().scrollY + before.y - centre.y());
    QApplication::processEvents();
    const ViewPoint at = TheaterToViewPixel(f.map->Geometry(), w.Position.x, w.Position.y);
    const QPoint p(at.x, at.y);
    SendMouse(f.map->viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    return p;
}

// One mouse move of a waypoint drag: the position followed and the damaged region repainted
// over the last frame. The window system would paint at its own pace; the repaint is forced
// here so that every move pays for its own.
void BM_WaypointDragMove(benchmark::State& state) {
    Fixture& f = Busy();
    if (!f.map) {
        state.SkipWithError("the demo theater's map did not load");
        return;
    }
    const QPoint start = GrabWaypoint(f, static_cast<int>(state.range(0)));
    QWidget* v = f.map->viewport();
    if (f.map->SelectedWaypointSlot() < 0) {
        state.SkipWithError("the waypoint was not grabbed");
        return;
    }
    PaintCounter paints;
    v->installEventFilter(&paints);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = start + QPoint(20 + (step % 40), 20 + (step % 25));
        ++step;
        SendMouse(v, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        v->repaint(f.map->DragRepaintRegion());
    }
    v->removeEventFilter(&paints);
    if (paints.count < state.iterations()) {
        state.SkipWithError("the moves were not painted");
        return;
    }
    state.SetLabel("scale " + std::to_string(f.map->Geometry().scale) + ", region " +
                   std::to_string(f.map->DragRepaintRegion().width()) + " x " +
                   std::to_string(f.map->DragRepaintRegion().height()));
    // Dropped where it was: the model is left as the other benchmarks expect it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f.map.get(), &escape);
    SendMouse(v, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}
BENCHMARK(BM_WaypointDragMove)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// The end of a drag: the button released, the move given to the document, the full frame.
void BM_WaypointDragRelease(benchmark::State& state) {
    Fixture& f = Busy();
    if (!f.map) {
        state.SkipWithError("the demo theater's map did not load");
        return;
    }
    const QPoint start = GrabWaypoint(f, 16);
    QWidget* v = f.map->viewport();
    SendMouse(v, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint from = start + QPoint(step % 2 ? 30 : 0, 0);
        const QPoint to = start + QPoint(step % 2 ? 0 : 30, 0);
        ++step;
        state.PauseTiming();
        SendMouse(v, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(v, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents();
        state.ResumeTiming();
        SendMouse(v, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WaypointDragRelease)->Unit(benchmark::kMillisecond);

std::string DemoMission() {
    QFile file(QDir(kDemo).filePath(QStringLiteral("Missions/Valmerie_OperationTonnerre.msn")));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Switching to the map: the view built, the picture found and loaded, the first frame drawn.
void BM_OpenMapView(benchmark::State& state) {
    Fixture f(DemoMission());
    for (auto _ : state) {
        if (!f.OpenMap()) {
            state.SkipWithError("the demo theater's map did not load");
            return;
        }
        f.map->ComposeFrame();
    }
}
BENCHMARK(BM_OpenMapView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
