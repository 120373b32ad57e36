// The editor opening a large mission: 4,000 missions of 20 waypoints on the demo theater
// "Valmerie" (air and ground, both sides), from the file to a window that shows the filled
// tree and can be used; the tree's rebuild alone; one flight edited, as a mission dialog's OK
// replaces it, up to every view shown again; one mission of the open document expanded and
// collapsed again, the column following its rows each time; and one flight moved while the
// objectives view is shown. Runs on the offscreen platform; needs the demo installation.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "benchsummary.h"
#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);
constexpr int kMissions = 4000;

class SilentPrompter final : public Prompter {
public:
    void Message(int, const std::vector<std::string>&) override {}
    bool AskYesNo(int, const std::vector<std::string>&) override { return false; }
    Answer AskYesNoCancel(int, const std::vector<std::string>&) override { return Answer::No; }
};

// Two flights for every ground unit, sides alternating, 20 waypoints each; `name` starts each
// mission's name.
std::string LargeMission(const std::string& name) {
    MissionModel doc;
    doc.NewMission();
    doc.Header.MissionMap = "Valmerie";
    for (int i = 0; i < kMissions; ++i) {
        std::unique_ptr<CMission> m;
        if (i % 3 == 2) {
            auto g = std::make_unique<CGroundMission>();
            g->UnitType = "Char";
            m = std::move(g);
        } else {
            auto a = std::make_unique<CAircraftMission>();
            a->UnitType = "Belvix";
            a->MissionType = "CAP";
            m = std::move(a);
        }
        m->Name = name + std::to_string(i);
        m->Alignment = i % 2 ? "ENEMY" : "FRIENDLY";
        m->Position = {50000.0 + 10.0 * i, 60000.0, 1000.0};
        for (int w = 0; w < 20; ++w) {
            CWaypoint& wp = m->AddWaypoint();
            wp.Position = {50000.0 + 100.0 * w, 60000.0 + 50.0 * w, 1000.0};
            wp.Command = w == 0 ? "TAKEOFF" : "WAYPOINT";
        }
        doc.AppendMission(std::move(m));
    }
    auto* first = doc.AirMissions().front();
    for (CAircraftMission* flight : doc.AirMissions())
        flight->ObjectiveMission = first;
    doc.SetPlayerFlight(first);
    SilentPrompter p;
    return BuildMissionText(doc, p);
}

struct Fixture {
    QTemporaryDir home;
    // Two files whose flights have other names: opening one after the other, no text shown
    // has been seen before, as at a first opening.
    QString paths[2];
    std::unique_ptr<CAXW1Config> config;
    COrvaneDoc doc;
    std::unique_ptr<CMainFrame> frame;

    Fixture() {
        qputenv("CARTAVAL_HOME", home.path().toUtf8());
        QFile options(QDir(home.path()).filePath(QStringLiteral("options.ini")));
        if (options.open(QIODevice::WriteOnly))
            options.write("[GeneralOptions]\r\nAXW1InstallPath=" + kDemo.toUtf8() +
                          "/\r\nUpdateAtStartUp=0\r\n");
        options.close();
        const char* names[] = {"Mission ", "Vol "};
        for (int i = 0; i < 2; ++i) {
            paths[i] = QDir(home.path()).filePath(QStringLiteral("large%1.msn").arg(i));
            QFile mission(paths[i]);
            if (mission.open(QIODevice::WriteOnly))
                mission.write(QByteArray::fromStdString(LargeMission(names[i])));
        }
        config = std::make_unique<CAXW1Config>(home.path().toStdString());
        frame = std::make_unique<CMainFrame>(doc, *config);
        frame->resize(1280, 800);
        frame->show();
        QApplication::processEvents();
    }
};

// Made at the first use, gone before the application.
std::unique_ptr<Fixture> fixture;

Fixture& Editor() {
    if (!fixture)
        fixture = std::make_unique<Fixture>();
    return *fixture;
}

// The first file open in the editor (the other benchmarks need not know which one is).
bool EnsureOpen(Fixture& f, benchmark::State& state) {
    if (f.doc.Missions().size() == size_t(kMissions) || f.frame->OpenPath(f.paths[0]))
        return true;
    state.SkipWithError("the mission did not open");
    return false;
}

// "Ouvrir" on the file, up to the tree painted with its missions: the window is usable.
void BM_OpenToFilledTree(benchmark::State& state) {
    Fixture& f = Editor();
    int next = 0;
    for (auto _ : state) {
        next = 1 - next;
        if (!f.frame->OpenPath(f.paths[next]) || f.doc.Missions().size() != size_t(kMissions)) {
            state.SkipWithError("the mission did not open whole");
            break;
        }
        f.frame->LeftView()->viewport()->repaint();
        QApplication::processEvents();
    }
}

// The tree alone, rebuilt over the open document.
void BM_TreeRebuild(benchmark::State& state) {
    Fixture& f = Editor();
    if (!EnsureOpen(f, state))
        return;
    for (auto _ : state) {
        f.frame->LeftView()->Rebuild();
        f.frame->LeftView()->viewport()->repaint();
        QApplication::processEvents();
    }
}

// A mission halfway down the list, its waypoint items made at its first expansion.
void BM_ExpandCollapseMission(benchmark::State& state) {
    Fixture& f = Editor();
    if (!EnsureOpen(f, state))
        return;
    CLeftView& tree = *f.frame->LeftView();
    QTreeWidgetItem* item = tree.ItemFor(f.doc.Missions()[kMissions / 2].get());
    tree.scrollToItem(item);
    for (auto _ : state) {
        for (const bool expanded : {true, false}) {
            item->setExpanded(expanded);
            tree.viewport()->repaint();
            QApplication::processEvents();
        }
    }
    if (item->childCount() != 20)
        state.SkipWithError("the waypoint items were not made");
}

// A flight halfway down the list replaced by its edited copy, as a mission dialog's OK does,
// up to the views shown again.
void BM_ReplaceFlight(benchmark::State& state) {
    Fixture& f = Editor();
    if (!EnsureOpen(f, state))
        return;
    // A name never shown before each time, as an edit gives.
    const std::string name = f.doc.Missions()[kMissions / 2]->Name + " ";
    int edits = 0;
    for (auto _ : state) {
        const CMission* m = f.doc.Missions()[kMissions / 2].get();
        auto copy = m->Clone();
        copy->Name = name + std::to_string(++edits);
        f.doc.ReplaceMission(m, std::move(copy));
        f.frame->LeftView()->viewport()->repaint();
        QApplication::processEvents();
    }
    // Opening again must not ask whether to save.
    f.doc.SetModified(false);
}

// A flight moved while the objectives view is shown (as an undone drag, or a mission shown or
// hidden from the tree, would change it), up to the view filled again.
void BM_FlightMovedObjectivesShown(benchmark::State& state) {
    Fixture& f = Editor();
    if (!EnsureOpen(f, state))
        return;
    f.frame->SwitchToView(CommandId::ViewObjectives, false);
    double x = 0;
    for (auto _ : state) {
        const CMission* m = f.doc.Missions()[kMissions / 2].get();
        f.doc.MoveMission(m, {50000.0 + (x += 1), 60000.0, 1000.0});
        QApplication::processEvents();
    }
    // The other benchmarks run with the information view, as the editor opens.
    f.frame->SwitchToView(CommandId::ViewInfos, false);
    f.doc.SetModified(false);
}

void Summary(const BenchSummary& s) {
    std::printf("\nCPU time, median [min - max] of the repetitions, %d missions of 20 waypoints:\n",
                kMissions);
    std::printf("  open to a filled tree: %s\n",
                BenchSummary::FormatSeconds(s.Time("BM_OpenToFilledTree/")).c_str());
    std::printf("  tree rebuild alone:    %s\n",
                BenchSummary::FormatSeconds(s.Time("BM_TreeRebuild/")).c_str());
    std::printf("  a flight edited:       %s\n",
                BenchSummary::FormatSeconds(s.Time("BM_ReplaceFlight/")).c_str());
    std::printf("  a flight moved, objectives view shown: %s\n",
                BenchSummary::FormatSeconds(s.Time("BM_FlightMovedObjectivesShown/")).c_str());
    std::printf("  expand and collapse:   %s\n",
                BenchSummary::FormatSeconds(s.Time("BM_ExpandCollapseMission/")).c_str());
}

} // namespace

BENCHMARK(BM_OpenToFilledTree)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FlightMovedObjectivesShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReplaceFlight)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ExpandCollapseMission)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = BenchSummary::RunWithSummary(argc, argv, Summary);
    fixture.reset();
    return status;
}
