// The map capture on the small "Vallee" theater (400 x 300 green pixels for 40 x 30 km, 100 m a
// pixel; one friendly area at (100, 200) whose box reaches 1250 m each way): F9 in the view,
// the frame's view switches, and the command line drawing the same bytes as the editor for the
// demo mission.
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "map/orvaneviewmap.h"
#include "platform/messageboxprompter.h"
#include "platform/uistrings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);
const QString kCli = QStringLiteral(CARTAVAL_CLI);

// A flight over 960 x 300 m around (1000, 1100): scale 100 / 2 = 50. With the map's left edge
// 500 view pixels away, the crop starts at x = 244; the area's centre shows in a 1024 x 1024
// window and the right and top edges of its box fall inside the crop.
const char* const kSpread =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=ENEMY\r\n"
    "Position=520,950,0\r\nSpeed=100\r\nStartTime=0\r\n"
    "Waypoint[01].Position=1480,1250,0\r\nWaypoint[01].Command=WAYPOINT\r\n"
    "Waypoint[01].Speed=100\r\n";
const char* const kNoMission = "[MissionHeader]\r\nMissionMap=Vallee\r\n";

const QRgb kFriendlyAreaPen = qRgb(0x7F, 0x7F, 0xFF);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int CountColour(const QImage& image, QRect rect, QRgb colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu);
    return n;
}

quint32 Le(const QByteArray& bytes, int at, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes.at(at + i));
    return v;
}

// A map view of exactly `client` pixels: no scroll bars to take their share.
std::unique_ptr<COrvaneViewMap> ShowMap(COrvaneDoc& doc, QSize client) {
    auto map = std::make_unique<COrvaneViewMap>(doc, TestConfig());
    map->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    map->resize(client);
    map->show();
    MessageBoxPrompter prompter(nullptr);
    if (!QTest::qWaitForWindowExposed(map.get()) || !map->LoadMap(prompter) ||
        map->viewport()->size() != client)
        return nullptr;
    return map;
}

} // namespace

class TestMapCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noMissionWritesNothingAndSaysNothing();
    void aWindowTooSmallIsToldAndNothingIsWritten();
    void f9WritesTheFramedPictureWithoutAreaBoxes();
    void leavingTheMapCapturesButOpeningAnotherMissionDoesNot();
    void theCommandLineDrawsTheEditorsBytes();
    void theCommandLineRefusesWhatItCannotCapture();

private:
    bool Open(const char* mission);
    QString Screenshot() const { return home_->filePath(QStringLiteral("screenshot.bmp")); }

    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

void TestMapCapture::initTestCase() {
    KeepAwayFromTheUser(sandbox_.path());
}

void TestMapCapture::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
}

void TestMapCapture::cleanup() {
    CancelPendingModals();
    doc_.reset();
    ResetTestConfig();
}

bool TestMapCapture::Open(const char* mission) {
    doc_->ReadMissionText(mission);
    ConfigInstallation installation(TestConfig());
    MessageBoxPrompter prompter(nullptr);
    return doc_->ChangeTheater("Vallee", installation, prompter);
}

void TestMapCapture::noMissionWritesNothingAndSaysNothing() {
    QVERIFY(Open(kNoMission));
    auto map = ShowMap(*doc_, QSize(1024, 768));
    QVERIFY(map);
    BoxAnswerer boxes;
    QTest::keyClick(map.get(), Qt::Key_F9);
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(!QFile::exists(Screenshot()));
    QCOMPARE(map->Geometry().scale, 1.0);
}

void TestMapCapture::aWindowTooSmallIsToldAndNothingIsWritten() {
    QVERIFY(Open(kSpread));
    auto map = ShowMap(*doc_, QSize(511, 800));
    QVERIFY(map);
    QString text;
    AnswerNextBox(QMessageBox::Ok, &text);
    QTest::keyClick(map.get(), Qt::Key_F9);
    QCOMPARE(text, UiString(StringId::CaptureTooSmall));
    QVERIFY(!QFile::exists(Screenshot()));
    QCOMPARE(map->Geometry().scale, 1.0);
}

// The file is a 24-bit bitmap of 768 x 512; the crop shows none of the area box that the
// view's own frame, at the same framing, draws there; the view keeps its area boxes.
void TestMapCapture::f9WritesTheFramedPictureWithoutAreaBoxes() {
    QVERIFY(Open(kSpread));
    auto map = ShowMap(*doc_, QSize(1024, 1024));
    QVERIFY(map);
    QTest::keyClick(map.get(), Qt::Key_F9);
    QCOMPARE(map->Geometry().scale, 50.0);
    const QByteArray file = ReadAll(Screenshot());
    QCOMPARE(file.size(), 54 + 768 * 3 * 512);
    QCOMPARE(file.left(2), QByteArray("BM"));
    QCOMPARE(Le(file, 2, 4), quint32(file.size()));
    QCOMPARE(Le(file, 10, 4), 54u);
    QCOMPARE(Le(file, 28, 2), 24u);
    const QImage capture = QImage::fromData(file, "BMP");
    QCOMPARE(capture.size(), QSize(768, 512));
    QCOMPARE(CountColour(capture, QRect(0, 0, 510, 512), kFriendlyAreaPen), 0);

    QVERIFY(map->Display().showAreaBoxes);
    const QImage frame = map->RenderFrame();
    QVERIFY(CountColour(frame, QRect(244, 256, 510, 512), kFriendlyAreaPen) > 100);
    // Apart from the boxes the crop is the frame.
    QCOMPARE(capture.pixel(100, 300), frame.pixel(344, 556));
}

void TestMapCapture::leavingTheMapCapturesButOpeningAnotherMissionDoesNot() {
    QVERIFY(Open(kSpread));
    const QString other = home_->filePath(QStringLiteral("other.msn"));
    {
        BoxAnswerer boxes; // whatever the save says: the open then asks nothing
        MessageBoxPrompter prompter(nullptr);
        doc_->SaveFile(other.toStdString(), prompter);
    }
    QVERIFY(!doc_->IsModified());
    CMainFrame frame(*doc_, TestConfig());
    frame.resize(1400, 1000);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.SwitchToView(CommandId::ViewMap));
    QVERIFY(frame.MapView()->viewport()->width() >= 512);
    QVERIFY(frame.SwitchToView(CommandId::ViewWeather));
    QVERIFY(QFile::exists(Screenshot()));

    // Another mission opened under the map: its missions over the old map would be wrong.
    QVERIFY(QFile::remove(Screenshot()));
    QVERIFY(frame.SwitchToView(CommandId::ViewMap));
    BoxAnswerer boxes; // whatever the open has to say
    QVERIFY(frame.OpenPath(other));
    QCOMPARE(frame.CurrentView(), int(CommandId::ViewInfos));
    QVERIFY(!QFile::exists(Screenshot()));
}

// The demo mission in a 1024 x 768 map view, and the command with its default view size.
void TestMapCapture::theCommandLineDrawsTheEditorsBytes() {
    QVERIFY(WriteFrenchOptions(home_->path(), kDemo));
    ResetTestConfig();
    const QString mission = kDemo + QStringLiteral("/Missions/Valmerie_OperationTonnerre.msn");
    ConfigInstallation installation(TestConfig());
    {
        BoxAnswerer boxes;
        MessageBoxPrompter prompter(nullptr);
        QVERIFY(doc_->OpenFile(mission.toStdString(), installation, prompter));
    }
    auto map = ShowMap(*doc_, QSize(1024, 768));
    QVERIFY(map);
    QVERIFY(map->CaptureMap());
    const QByteArray editor = ReadAll(Screenshot());
    QCOMPARE(editor.size(), 54 + 768 * 3 * 512);

    for (const QString& name : {QStringLiteral("cli.bmp"), QStringLiteral("cli.PNG")}) {
        const QString out = home_->filePath(name);
        QProcess cli;
        cli.start(kCli, {QStringLiteral("capture"), mission, QStringLiteral("--install"), kDemo,
                         QStringLiteral("-o"), out});
        QVERIFY(cli.waitForFinished(60000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        if (name.endsWith(QStringLiteral(".bmp"))) {
            QVERIFY(ReadAll(out) == editor); // QCOMPARE would print a megabyte
        } else {
            QCOMPARE(ReadAll(out).left(4), QByteArray("\x89PNG"));
            QVERIFY(QImage(out).convertToFormat(QImage::Format_RGB32) ==
                    QImage::fromData(editor, "BMP").convertToFormat(QImage::Format_RGB32));
        }
    }
}

// Exit 2 for a command line it does not understand, 1 (with the reason) for a capture it
// cannot take; no file either way.
void TestMapCapture::theCommandLineRefusesWhatItCannotCapture() {
    const QString demoMission = kDemo + QStringLiteral("/Missions/Valmerie_OperationTonnerre.msn");
    const QString empty = home_->filePath(QStringLiteral("empty.msn"));
    QVERIFY(WriteTestFile(home_->path(), QStringLiteral("empty.msn"),
                          "[MissionHeader]\r\nMissionMap=Valmerie\r\n"));
    const QString out = home_->filePath(QStringLiteral("refused.bmp"));
    struct Case {
        QString mission;
        QStringList more;
        int exitCode;
        QByteArray says;
    };
    const Case cases[] = {
        {demoMission, {QStringLiteral("--view"), QStringLiteral("511x800")}, 1, "5074: "},
        {empty, {}, 1, "aucune mission"},
        {demoMission, {QStringLiteral("--view"), QStringLiteral("1024")}, 2, "usage"},
        {demoMission, {QStringLiteral("--view"), QStringLiteral("0x600")}, 2, "usage"},
    };
    for (const Case& c : cases) {
        QProcess cli;
        cli.start(kCli, QStringList{QStringLiteral("capture"), c.mission,
                                    QStringLiteral("--install"), kDemo, QStringLiteral("-o"), out} +
                            c.more);
        QVERIFY(cli.waitForFinished(60000));
        const QByteArray err = cli.readAllStandardError();
        QVERIFY2(cli.exitCode() == c.exitCode && err.contains(c.says), err.constData());
        QVERIFY(!QFile::exists(out));
    }
}

QTEST_MAIN(TestMapCapture)
#include "tst_mapcapture.moc"
