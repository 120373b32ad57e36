// The map's drawing back end, one frame's worth of each operation on a 1920 x 1080 view: the
// map composed at several zooms, icons, route lines and labels. Compare the icon blit and the
// label text with QPainter's own ways of doing them.
#include "platform/colourkeyedicon.h"
#include "platform/labelglyphs.h"
#include "platform/mappens.h"
#include "platform/mappicture.h"
#include "platform/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStaticText>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

const QSize ViewSize(1920, 1080);
constexpr int MapSide = 2048; // the demo theater's finest map
constexpr int IconCount = 10000;
constexpr int RouteCount = 500;
constexpr int RoutePoints = 21;
constexpr int LabelCount = 20000;

QImage SyntheticMap() {
    QImage image(MapSide, MapSide, QImage::Format_RGB32);
    for (int y = 0; y < MapSide; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < MapSide; ++x) {
            line[x] = qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x ^ y) * 3) & 0xFF);
        }
    }
    return image;
}

QImage SymbolOnWhite() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(Qt::red);
    painter.setPen(Qt::black);
    painter.drawEllipse(QRect(3, 3, 18, 18));
    return image;
}

// Scattered places over the view, the same for every run.
std::vector<QPoint> Places(int count) {
    std::vector<QPoint> places;
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % static_cast<unsigned>(ViewSize.width()));
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % static_cast<unsigned>(ViewSize.height()));
        places.emplace_back(x, y);
    }
    return places;
}

// The zoom factor is the argument divided by 4; the view is centred on the map.
void BM_ComposeMap(benchmark::State& state) {
    const double scale = state.range(0) / 4.0;
    MapPicture map;
    map.SetPicture(SyntheticMap());
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    const QPoint scroll(static_cast<int>(MapSide * scale / 2) - ViewSize.width() / 2,
                        static_cast<int>(MapSide * scale / 2) - ViewSize.height() / 2);
    map.Compose(buffer, scroll, scale, ViewSize, 0xFF808080u); // the reduced copy, once
    for (auto _ : state) {
        map.Compose(buffer, scroll, scale, ViewSize, 0xFF808080u);
        benchmark::DoNotOptimize(buffer.Image().constBits());
    }
}
BENCHMARK(BM_ComposeMap)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(64)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond);

void BM_BlitIcons(benchmark::State& state) {
    const ColourKeyedIcon icon = ColourKeyedIcon::Prepare(SymbolOnWhite(), QSize(24, 24));
    const std::vector<QPoint> places = Places(IconCount);
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    const QRect view(QPoint(0, 0), ViewSize);
    for (auto _ : state) {
        for (const QPoint& place : places) {
            buffer.Blit(icon, place - QPoint(12, 12), view);
        }
        benchmark::DoNotOptimize(buffer.Image().constBits());
    }
}
BENCHMARK(BM_BlitIcons)->Unit(benchmark::kMillisecond);

void BM_BlitIconsWithQPainter(benchmark::State& state) {
    const QImage icon = ColourKeyedIcon::Prepare(SymbolOnWhite(), QSize(24, 24)).Image();
    const std::vector<QPoint> places = Places(IconCount);
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    for (auto _ : state) {
        QPainter painter(buffer.Device());
        for (const QPoint& place : places) {
            painter.drawImage(place - QPoint(12, 12), icon);
        }
    }
}
BENCHMARK(BM_BlitIconsWithQPainter)->Unit(benchmark::kMillisecond);

// Routes as flights fly them: legs of `leg` pixels in random directions from scattered starts.
std::vector<QPoint> Routes(int leg) {
    std::vector<QPoint> points;
    unsigned seed = 99;
    for (QPoint point : Places(RouteCount)) {
        for (int i = 0; i < RoutePoints; ++i) {
            points.push_back(point);
            seed = seed * 1103515245u + 12345u;
            const double angle = ((seed >> 8) % 6283) / 1000.0;
            point += QPoint(static_cast<int>(leg * std::cos(angle)),
                            static_cast<int>(leg * std::sin(angle)));
        }
    }
    return points;
}

// The argument is the leg length in view pixels: short at a small zoom, long (and mostly
// outside the view) at a large one.
void BM_RouteLines(benchmark::State& state) {
    const std::vector<QPoint> points = Routes(static_cast<int>(state.range(0)));
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    const QRect view(QPoint(0, 0), ViewSize);
    for (auto _ : state) {
        for (int route = 0; route < RouteCount; ++route) {
            buffer.DrawPolyline(&points[static_cast<size_t>(route * RoutePoints)], RoutePoints,
                                route % 2 ? 0xFF3F3FFFu : 0xFFFF3F3Fu, 2, view);
        }
        benchmark::DoNotOptimize(buffer.Image().constBits());
    }
}
BENCHMARK(BM_RouteLines)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

void BM_RouteLinesWithQPainter(benchmark::State& state) {
    const MapPens pens;
    const std::vector<QPoint> points = Routes(static_cast<int>(state.range(0)));
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    for (auto _ : state) {
        QPainter painter(buffer.Device());
        painter.setClipRect(QRect(QPoint(0, 0), ViewSize));
        for (int route = 0; route < RouteCount; ++route) {
            painter.setPen(route % 2 ? pens.friendlyRoutePen : pens.enemyRoutePen);
            painter.drawPolyline(&points[static_cast<size_t>(route * RoutePoints)], RoutePoints);
        }
    }
}
BENCHMARK(BM_RouteLinesWithQPainter)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

// Distance labels, each its own text as on a real map.
std::vector<QString> LabelTexts() {
    std::vector<QString> texts;
    for (int i = 0; i < LabelCount; ++i) {
        texts.push_back(QString::asprintf("%.3f km", (i * 37 % 100000) / 1000.0));
    }
    return texts;
}

void BM_LabelsDrawText(benchmark::State& state) {
    const MapPens pens;
    const std::vector<QPoint> places = Places(LabelCount);
    const std::vector<QString> texts = LabelTexts();
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    for (auto _ : state) {
        QPainter painter(buffer.Device());
        painter.setFont(pens.labelFont);
        painter.setPen(pens.labelColour);
        for (size_t i = 0; i < places.size(); ++i) {
            painter.drawText(places[i], texts[i]);
        }
    }
}
BENCHMARK(BM_LabelsDrawText)->Unit(benchmark::kMillisecond);

// The same labels laid out once and kept, as a view can while the zoom does not change them.
void BM_LabelsStaticText(benchmark::State& state) {
    const MapPens pens;
    const std::vector<QPoint> places = Places(LabelCount);
    std::vector<QStaticText> texts;
    for (const QString& text : LabelTexts()) {
        texts.emplace_back(text);
        texts.back().prepare(QTransform(), pens.labelFont);
    }
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    for (auto _ : state) {
        QPainter painter(buffer.Device());
        painter.setFont(pens.labelFont);
        painter.setPen(pens.labelColour);
        for (size_t i = 0; i < places.size(); ++i) {
            painter.drawStaticText(places[i], texts[i]);
        }
    }
}
BENCHMARK(BM_LabelsStaticText)->Unit(benchmark::kMillisecond);

// The same labels stamped from glyphs rendered once.
void BM_LabelsGlyphs(benchmark::State& state) {
    const MapPens pens;
    LabelGlyphs glyphs(pens.labelFont, pens.labelColour);
    const std::vector<QPoint> places = Places(LabelCount);
    const std::vector<QString> texts = LabelTexts();
    Surface buffer;
    buffer.GrowToHold(ViewSize);
    const QRect view(QPoint(0, 0), ViewSize);
    for (auto _ : state) {
        for (size_t i = 0; i < places.size(); ++i) {
            glyphs.Draw(buffer, places[i], texts[i], view);
        }
        benchmark::DoNotOptimize(buffer.Image().constBits());
    }
}
BENCHMARK(BM_LabelsGlyphs)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
