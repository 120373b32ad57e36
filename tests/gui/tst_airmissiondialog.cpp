// The air mission dialog over a small installation (the "Vallee" theater with two friendly
// airbases and an enemy one, an aircraft that reads and one that does not, nations,
// squadrons, callsigns, formations) and a document holding one flight and a carrier. The
// dialog is driven with the keyboard and the mouse; what it hands back is compared field by
// field, and the document's own flight must never change.
#include "config/axw1config.h"
#include "dialogs/orvanedlgaircraftmission.h"
#include "dialogs/startpositionlist.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "platform/uistrings.h"
#include "prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

// Registers Point3 with Qt's meta-type system, which QTest::addColumn, QFETCH and QTEST need
// before a data column can hold it (carrierRowsMakeACarrierStart uses one).
Q_DECLARE_METATYPE(Point3)

namespace {

// Collects what the document reports while opening (a CAP flight without an objective).
class SilentPrompter final : public Prompter {
public:
    void Message(int id, const std::vector<std::string>&) override { ids.push_back(id); }
    bool AskYesNo(int id, const std::vector<std::string>&) override {
        ids.push_back(id);
        return true;
    }
    // Every question is answered Yes and only its id is kept, so opening a document never waits on
    // anyone.
    Answer AskYesNoCancel(int id, const std::vector<std::string>&) override {
        ids.push_back(id);
        return Answer::Yes;
    }
    std::vector<int> ids;
};

// Beside the Vallee theater: its bases with headings, aircraft and flight lists.
bool WriteInstallation(const QString& home) {
    // Sits at the same home/install path that WriteValleeInstallation uses for its installation,
    // so these files join the Vallee theater there. The && chain stops at the first file that
    // cannot be written and gives false.
    const QString install = QDir(home).filePath(QStringLiteral("install"));
    const QString faucon = QStringLiteral("Objects/Aircraft/Faucon/");
    return WriteValleeInstallation(home) &&
           WriteTestFile(install, QStringLiteral("TERRAIN/Vallee/Cibles.ini"),
                         "[TargetArea001]\r\nName=Base Nord\r\nPosition=100,200\r\n"
                         "Alignment=FRIENDLY\r\nTarget[001].Type=Piste\r\n"
                         "Target[001].Heading=90\r\n\r\n"
                         "[TargetArea002]\r\nName=Base Sud\r\nPosition=5000,-3000\r\n"
                         "Alignment=FRIENDLY\r\nTarget[001].Type=Piste\r\n"
                         "Target[001].Heading=180\r\n\r\n"
                         "[TargetArea003]\r\nName=Base Rouge\r\nPosition=20000,20000\r\n"
                         "Alignment=ENEMY\r\nTarget[001].Type=Piste\r\n") &&
           WriteTestFile(install, faucon + QStringLiteral("Faucon.ini"),
                         "[AircraftData]\r\nAircraftDataFile=Faucon_data.ini\r\n"
                         "LoadoutFile=Faucon_loadout.ini\r\n\r\n"
                         "[TextureSet001]\r\nDirectory=FauconGris\r\nName=Gris\r\nNation=FR\r\n"
                         "\r\n[TextureSet002]\r\nDirectory=FauconSable\r\nName=Sable\r\n"
                         "Nation=XL\r\n") &&
           WriteTestFile(install, faucon + QStringLiteral("Faucon_data.ini"),
                         "[MissionData]\r\nPrimaryRoles=CAP,STRIKE,ESCORT\r\n"
                         "SecondaryRoles=SWEEP\r\n") &&
           WriteTestFile(install, faucon + QStringLiteral("Faucon_loadout.ini"),
                         "[Default]\r\nA=1\r\n\r\n[Bombes]\r\nA=2\r\n") &&
           // Listed, but without its files.
           WriteTestFile(install, QStringLiteral("Objects/Aircraft/Casse/lisezmoi.txt"), "x") &&
           WriteTestFile(install, QStringLiteral("Flight/Nations.ini"),
                         "[Nation001]\r\nName=FR\r\nDisplayName=France\r\n\r\n"
                         "[Nation002]\r\nName=XL\r\nDisplayName=Xland\r\n") &&
           WriteTestFile(install, QStringLiteral("PilotData/SquadronList.ini"),
                         "[Squadron001]\r\nName=EC1\r\nDisplayName=Cigognes\r\nNation=FR\r\n\r\n"
                         "[Squadron002]\r\nName=EC2\r\nDisplayName=Lafayette\r\nNation=FR\r\n") &&
           WriteTestFile(install, QStringLiteral("Flight/CallSignsUS.lst"),
                         "[DefaultCallsign]\r\nZulu\r\nAlpha\r\nBravo\r\n") &&
           WriteTestFile(install, QStringLiteral("Flight/formation.ini"),
                         "[FormationType001]\r\nName=Echelon\r\n\r\n"
                         "[FormationType002]\r\nName=usfighter\r\n");
}

using Keys = QMap<QByteArray, QByteArray>;

// One friendly flight (overridden by `keys`, waypoints appended as given) and a friendly
// carrier.
QByteArray MissionText(const Keys& keys = {}, const QByteArray& waypoints = {}) {
    // The defaults for the flight: a four-aircraft CAP in the air at (1000, 2000, 3000), speed
    // 150, heading 90. Each entry in `keys` replaces one of these or adds a key. A key given an
    // empty value is written as "Key=" and not dropped, which is how missingFieldIsNamedAndFocused
    // empties a field.
    Keys flight{{"AircraftType", "Faucon"},
                {"Name", "Alpha"},
                {"Alignment", "FRIENDLY"},
                {"FormationType", "USFighter"},
                {"Size", "4"},
                {"MissionType", "CAP"},
                {"Position", "1000,2000,3000"},
                {"Heading", "90"},
                {"Speed", "150"},
                {"Loadout", "Default"},
                {"StartOnGround", "FALSE"},
                {"CarrierBased", "FALSE"},
                {"Nation", "FR"},
                {"Texture", "FauconGris"},
                {"StartTime", "0"},
                {"SquadronMarking", "1"},
                {"AircraftNumber", "12"}};
    for (auto it = keys.begin(); it != keys.end(); ++it)
        flight[it.key()] = it.value();
    QByteArray text = "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n[AircraftMission001]\r\n";
    // QMap iterates in key order, so the section's lines come out alphabetically rather than in
    // the order listed above.
    for (auto it = flight.begin(); it != flight.end(); ++it)
        text += it.key() + '=' + it.value() + "\r\n";
    text += waypoints;
    // The carrier, at (8000, 8000) with heading 45, is the "Nimitz (Porteur)" row that the start
    // list shows after the friendly bases.
    text += "\r\n[GroundMission001]\r\nName=Nimitz\r\nGroundObjectType=Porteur\r\n"
            "Alignment=FRIENDLY\r\nPosition=8000,8000,0\r\nHeading=45\r\nNavalObject=TRUE\r\n"
            "Carrier=TRUE\r\n";
    return text;
}

// "Waypoint[NN].Command=..." lines, numbered from 1, at distinct places.
QByteArray Waypoints(const QList<QByteArray>& commands) {
    QByteArray text;
    for (int i = 0; i < commands.size(); ++i) {
        // Two-digit numbering: i = 0 gives "Waypoint[01]." and i = 9 gives "Waypoint[10].". The x
        // coordinate 10000 + i keeps every waypoint at its own place.
        const QByteArray key =
            "Waypoint[" + QByteArray::number(i + 1).rightJustified(2, '0') + "].";
        text += key + "Position=" + QByteArray::number(10000 + i) + ",0,2500\r\n";
        text += key + "Speed=200\r\n" + key + "Size=1\r\n";
        text += key + "Command=" + commands[i] + "\r\n" + key + "Objective=FALSE\r\n";
    }
    return text;
}

// The user's choice in a closed drop-down list, with the arrow keys.
void Choose(QComboBox* list, const QString& text) {
    const int target = list->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    // Moves one arrow key at a time, as a user would. For example, going from index 0 to index 2
    // takes Down and then Down. If a key leaves the index where it was, the check below fails and
    // ends the loop instead of spinning. A failed QVERIFY2 returns from Choose only; the calling
    // test goes on, but QtTest has already recorded the failure.
    while (list->currentIndex() != target) {
        const int before = list->currentIndex();
        QTest::keyClick(list, target > before ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY2(list->currentIndex() != before, qPrintable(text));
    }
}

QTreeWidgetItem* Row(const CStartPositionList* list, const QString& name) {
    // QTreeWidget::findItems looks only at column 0 of the top-level rows, so `name` is matched
    // against the row's name and not its distance or position. Gives null when no row matches.
    const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void ClickRow(CStartPositionList* list, const QString& name) {
    QTreeWidgetItem* item = Row(list, name);
    QVERIFY2(item, qPrintable(name));
    // Scrolls the row into view first, so that its rectangle lies within the viewport.
    // visualItemRect gives viewport coordinates, which is why the click goes to viewport() and not
    // to the list itself.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// "number command" of each waypoint.
QStringList WaypointList(const CAircraftMission& mission) {
    QStringList list;
    // Gives, for example, "1 TAKEOFF". The number is the one stored in the waypoint, so these
    // lists also check the renumbering after a waypoint is inserted or removed.
    for (const auto& w : mission.Waypoints)
        list << QString::number(w->Number) + u' ' + QString::fromStdString(w->Command);
    return list;
}

QStringList Texts(const QWidget& dialog) {
    // Collects the texts of every button (check boxes included) and then every label, hidden ones
    // too: findChildren does not care about visibility, so the collapsed "more information" part
    // is counted as well.
    QStringList texts;
    for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

// Each test gets a fresh home folder, options and document from init(). The dialog is always built
// over the document's first flight, and what OK hands back is a separate copy, so the tests can
// check that flight stayed as it was.
class TestAirMissionDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole run, before any init(), so nothing the tests do reaches the user's
    // own Qt settings or Wine prefix.
    void initTestCase() { KeepAwayFromTheUser(sandbox_.path()); }
    void init();
    void cleanup();

    // QtTest runs each private slot as a test, in declaration order. A slot with a _data twin runs
    // once for each row the twin adds, and QFETCH/QTEST read that row's columns.
    void showsTheFlightInDisplayUnits();
    void formationAndNumberAreCoupled_data();
    void formationAndNumberAreCoupled();
    void groundStartPutsATakeoffFirst_data();
    void groundStartPutsATakeoffFirst();
    void carrierRowsMakeACarrierStart_data();
    void carrierRowsMakeACarrierStart();
    void airStartRemovesTheFirstWaypoint_data();
    void airStartRemovesTheFirstWaypoint();
    void baseAtTheFlightIsPreselected();
    void additionalFieldsReadBack_data();
    void additionalFieldsReadBack();
    void valuesTheListsDoNotOfferAreKept();
    void nationSeparatorCannotBeChosen();
    void cancelLeavesTheFlightAsItWas();
    void changedMissionTypeDropsTheObjectiveOnOk();
    void missingFieldIsNamedAndFocused_data();
    void missingFieldIsNamedAndFocused();
    void newFlightIsHandedBackOnOk();
    void unreadableAircraftIsReported();
    void moreInformationChangesTheHeightOnly();
    void mnemonicsAreUniqueInFrenchAndEnglish();

private:
    // Opens the mission text in the document.
    void Open(const QByteArray& text);
    // The first air mission of the document. It needs an Open that succeeded with at least one
    // flight; MissionText always writes one.
    const CAircraftMission& Flight() const { return *doc_->AirMissions().front(); }
    std::unique_ptr<COrvaneDlgAircraftMission> Dialog(bool isNew = false);
    // OK on a shown dialog; the copy it hands back.
    std::unique_ptr<CAircraftMission> Ok(COrvaneDlgAircraftMission& dialog);

    // Lives for the whole run and holds the folder that KeepAwayFromTheUser points the settings
    // at.
    QTemporaryDir sandbox_;
    // Replaced in each init(); QTemporaryDir removes its folder by default when it is destroyed,
    // so each test starts with an empty home.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

// Order matters here. CARTAVAL_HOME and the options file must be in place before ResetTestConfig,
// because TestConfig reads them on its first call after a reset, and Open is that first call.
void TestAirMissionDialog::init() {
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteInstallation(home_->path()));
    ResetTestConfig();
    Open(MissionText());
}

void TestAirMissionDialog::cleanup() {
    // Drops any wait still pending first, so a window a test expected in vain is not answered
    // during the next test. The document is released before the options it was opened with are
    // reset.
    CancelPendingModals();
    doc_.reset();
    ResetTestConfig();
}

void TestAirMissionDialog::Open(const QByteArray& text) {
    // Replaces any earlier document; a dialog built over the previous one must already be gone
    // (see baseAtTheFlightIsPreselected).
    doc_ = std::make_unique<COrvaneDoc>();
    ConfigInstallation installation(TestConfig());
    SilentPrompter prompter;
    QVERIFY(doc_->OpenMissionText(text.toStdString(), installation, prompter));
}

std::unique_ptr<COrvaneDlgAircraftMission> TestAirMissionDialog::Dialog(bool isNew) {
    // Shows the dialog so that keyboard and mouse events reach it, and so that isVisible()
    // afterwards tells whether a button closed it. isNew false means an edit of the existing
    // flight.
    auto dialog = std::make_unique<COrvaneDlgAircraftMission>(*doc_, TestConfig(), Flight(), isNew);
    dialog->show();
    return dialog;
}

std::unique_ptr<CAircraftMission> TestAirMissionDialog::Ok(COrvaneDlgAircraftMission& dialog) {
    // If OK leaves the dialog open, the dialog refused it, for example over a missing field, and
    // no copy is taken. Otherwise TakeResult gives the copy, which is null for an edit that
    // changed nothing (see newFlightIsHandedBackOnOk).
    dialog.Controls().ok->click();
    if (dialog.isVisible())
        return nullptr;
    return dialog.TakeResult();
}

void TestAirMissionDialog::showsTheFlightInDisplayUnits() {
    // Distance, speed and altitude units are all set to index 2 before the dialog is built, so it
    // shows them from the start.
    TestConfig().SetUnit(MeasureKind::Distance, 2); // km
    TestConfig().SetUnit(MeasureKind::Speed, 2);    // km/h
    TestConfig().SetUnit(MeasureKind::Altitude, 2); // ft
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Ajout d'une mission aérienne"));
    // The stored metres 1000 and 2000 are shown as 1 and 2 km. The speed field below shows 540
    // because 150 × 3.6 = 540 km/h.
    QCOMPARE(c.x->text(), QStringLiteral("1"));
    QCOMPARE(c.y->text(), QStringLiteral("2"));
    QCOMPARE(c.z->text(), QStringLiteral("9842.519531")); // 3000 m in feet, as a float
    QCOMPARE(c.zUnit->text(), QStringLiteral("ft"));
    QCOMPARE(c.speed->text(), QStringLiteral("540.000000"));
    QCOMPARE(c.speedUnit->text(), QStringLiteral("km/h"));
    QCOMPARE(c.aircraftType->currentText(), QStringLiteral("Faucon"));
    QCOMPARE(c.missionType->currentText(), QStringLiteral("CAP"));
    QCOMPARE(c.loadout->currentText(), QStringLiteral("Default"));
    QCOMPARE(c.name->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(c.nation->currentText(), QStringLiteral("France (FR)"));
    QCOMPARE(c.texture->currentText(), QStringLiteral("FauconGris (Gris - FR)"));
    QCOMPARE(c.squadron->currentText(), QStringLiteral("Cigognes (EC1)"));
    QStringList formations;
    for (int i = 0; i < c.formation->count(); ++i)
        formations << c.formation->itemText(i);
    // The listed formations come first and Echelon from formation.ini comes last. The "usfighter"
    // entry in that file adds no second entry.
    QCOMPARE(formations, (QStringList{"USFighter", "USBomber", "SovietFighter", "SovietBomber",
                                      "Single", "Echelon"}));
    QStringList names;
    for (int i = 0; i < c.name->count(); ++i)
        names << c.name->itemText(i);
    // formation.ini lists Zulu, Alpha, Bravo, yet the drop-down list shows them in alphabetical
    // order.
    QCOMPARE(names, (QStringList{"Alpha", "Bravo", "Zulu"}));

    // Bases then carriers of the flight's side, in kilometres from the flight.
    QCOMPARE(c.startList->headerItem()->text(0), UiString(StringId::StartListBases));
    // Three rows: Base Nord, Base Sud and the carrier. Base Rouge is on the enemy side and so is
    // not listed.
    QCOMPARE(c.startList->topLevelItemCount(), 3);
    const QTreeWidgetItem* sud = c.startList->topLevelItem(1);
    QCOMPARE(sud->text(0), QStringLiteral("Base Sud"));
    // sqrt((5 − 1)² + (−3 − 2)²) = sqrt(16 + 25) = sqrt(41) ≈ 6.403, given to three decimals.
    QCOMPARE(sud->text(1), QStringLiteral("6.403")); // from (1, 2) km to (5, -3) km
    QCOMPARE(sud->text(2), QStringLiteral("5.000000 , -3.000000"));
    QCOMPARE(sud->text(3), QStringLiteral("180"));
    QCOMPARE(c.startList->topLevelItem(2)->text(0), QStringLiteral("Nimitz (Porteur)"));
    QCOMPARE(c.startList->topLevelItem(2)->text(3), QStringLiteral("45"));
    // An air start: the list is locked, the position open.
    QVERIFY(!c.startList->isEnabled());
    QVERIFY(c.x->isEnabled() && c.heading->isEnabled() && c.speed->isEnabled());

    // Opening and closing with OK changes nothing.
    QVERIFY(!Ok(*dialog));
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

// Each row opens a flight with `formation` and `size`, then picks `chosen` from the formation list
// (chooseFormation true) or the size list. It gives what both lists must show afterwards and what
// the copy must hold.
void TestAirMissionDialog::formationAndNumberAreCoupled_data() {
    QTest::addColumn<QByteArray>("formation");
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<bool>("chooseFormation"); // else the number
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expectedFormation");
    QTest::addColumn<QString>("expectedSize");
    QTest::newRow("Single forces 1")
        << QByteArray("USBomber") << QByteArray("4") << true << "Single"
        << "Single"
        << "1";
    QTest::newRow("another formation keeps the number")
        << QByteArray("USFighter") << QByteArray("4") << true << "USBomber"
        << "USBomber"
        << "4";
    QTest::newRow("1 forces Single") << QByteArray("USBomber") << QByteArray("4") << false << "1"
                                     << "Single"
                                     << "1";
    QTest::newRow("more than one leaves Single for USFighter")
        << QByteArray("Single") << QByteArray("1") << false << "3"
        << "USFighter"
        << "3";
    QTest::newRow("more than one keeps another formation")
        << QByteArray("SovietBomber") << QByteArray("4") << false << "2"
        << "SovietBomber"
        << "2";
}

void TestAirMissionDialog::formationAndNumberAreCoupled() {
    QFETCH(QByteArray, formation);
    QFETCH(QByteArray, size);
    QFETCH(bool, chooseFormation);
    QFETCH(QString, chosen);
    Open(MissionText({{"FormationType", formation}, {"Size", size}}));
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    // Uses the keyboard, so the dialog reacts as it would to a user, not to a setCurrentIndex
    // call.
    Choose(chooseFormation ? c.formation : c.size, chosen);
    QTEST(c.formation->currentText(), "expectedFormation");
    QTEST(c.size->currentText(), "expectedSize");
    // Both lists are checked a second time through the copy, so that what the dialog shows and
    // what it hands back agree.
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QTEST(QString::fromStdString(copy->FormationType), "expectedFormation");
    QTEST(QString::fromStdString(copy->Size), "expectedSize");
}

// Each row gives the flight's waypoint commands and the waypoint list expected after a ground
// start at Base Sud. The third row shows that an existing take-off, whatever its case, is kept and
// written as TAKEOFF.
void TestAirMissionDialog::groundStartPutsATakeoffFirst_data() {
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no waypoint") << QList<QByteArray>{} << QStringList{"1 TAKEOFF"};
    QTest::newRow("first one flies: inserted, the others shifted")
        << QList<QByteArray>{"NAV", "LAND"} << QStringList{"1 TAKEOFF", "2 NAV", "3 LAND"};
    QTest::newRow("first one takes off (any case): reused")
        << QList<QByteArray>{"takeOff", "NAV"} << QStringList{"1 TAKEOFF", "2 NAV"};
}

void TestAirMissionDialog::groundStartPutsATakeoffFirst() {
    QFETCH(QList<QByteArray>, commands);
    Open(MissionText({}, Waypoints(commands)));
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    // Ticking the ground start unlocks the start list and locks the position and speed fields,
    // which now come from the chosen row.
    c.startOnGround->click();
    QVERIFY(c.startList->isEnabled() && !c.x->isEnabled() && !c.speed->isEnabled());
    ClickRow(c.startList, QStringLiteral("Base Sud"));
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QTEST(WaypointList(*copy), "expected");
    const CWaypoint& takeoff = *copy->Waypoints.front();
    // The take-off waypoint sits on Base Sud's position at ground level.
    QCOMPARE(takeoff.Position, (Point3{5000, -3000, 0}));
    QCOMPARE(takeoff.Size, std::string("50.0"));
    QCOMPARE(takeoff.Speed, std::string("66.8"));
    QCOMPARE(takeoff.Objective, std::string("FALSE"));
    // The flight stands on the base, stopped, with the runway's heading.
    QCOMPARE(copy->StartOnGround, std::string("TRUE"));
    QCOMPARE(copy->CarrierBased, std::string("FALSE"));
    QCOMPARE(copy->Position, (Point3{5000, -3000, 0}));
    QCOMPARE(copy->Speed, std::string("0"));
    // The heading 180 comes from Base Sud's Target[001].Heading in Cibles.ini, replacing the
    // flight's own 90.
    QCOMPARE(copy->Heading, std::string("180"));
    // The document's flight is not touched.
    QCOMPARE(Flight().Waypoints.size(), size_t(commands.size()));
    QCOMPARE(Flight().StartOnGround, std::string("FALSE"));
}

// Each row gives a start-list row and the CarrierBased value and position it must give: (100, 200,
// 0) for Base Nord, and the carrier's (8000, 8000, 0).
void TestAirMissionDialog::carrierRowsMakeACarrierStart_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("carrierBased");
    QTest::addColumn<Point3>("position");
    QTest::newRow("airbase") << "Base Nord"
                             << "FALSE" << Point3{100, 200, 0};
    QTest::newRow("carrier") << "Nimitz (Porteur)"
                             << "TRUE" << Point3{8000, 8000, 0};
}

void TestAirMissionDialog::carrierRowsMakeACarrierStart() {
    QFETCH(QString, row);
    // The flight starts out carrier-based, so the airbase row shows that choosing a base turns
    // CarrierBased back off.
    Open(MissionText({{"CarrierBased", "TRUE"}}));
    const auto dialog = Dialog();
    dialog->Controls().startOnGround->click();
    ClickRow(dialog->Controls().startList, row);
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QTEST(QString::fromStdString(copy->CarrierBased), "carrierBased");
    QTEST(copy->Position, "position");
}

// The first waypoint goes whatever its command, and the ones left are renumbered from 1. For
// example, NAV, LAND becomes "1 LAND".
void TestAirMissionDialog::airStartRemovesTheFirstWaypoint_data() {
    QTest::addColumn<QList<QByteArray>>("commands");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("takeoff") << QList<QByteArray>{"TAKEOFF", "NAV", "LAND"}
                             << QStringList{"1 NAV", "2 LAND"};
    QTest::newRow("whatever its command")
        << QList<QByteArray>{"NAV", "LAND"} << QStringList{"1 LAND"};
}

void TestAirMissionDialog::airStartRemovesTheFirstWaypoint() {
    QFETCH(QList<QByteArray>, commands);
    Open(MissionText({{"StartOnGround", "TRUE"}}, Waypoints(commands)));
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    QVERIFY(c.startOnGround->isChecked());
    // Unticking the box that opened ticked turns the flight into an air start.
    c.startOnGround->click();
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QTEST(WaypointList(*copy), "expected");
    QCOMPARE(copy->StartOnGround, std::string("FALSE"));
    // The position and speed from the document's text are kept as they were.
    QCOMPARE(copy->Position, (Point3{1000, 2000, 3000}));
    QCOMPARE(copy->Speed, std::string("150"));
}

void TestAirMissionDialog::baseAtTheFlightIsPreselected() {
    // On the ground exactly at Base Sud's position, so that row (index 1) is taken as the flight's
    // base, at distance 0.000.
    Open(MissionText({{"StartOnGround", "TRUE"}, {"Position", "5000,-3000,0"}},
                     Waypoints({"TAKEOFF", "NAV"})));
    {
        const auto dialog = Dialog();
        const CStartPositionList* list = dialog->Controls().startList;
        QCOMPARE(list->SelectedRow(), 1);
        QCOMPARE(Row(list, QStringLiteral("Base Sud"))->text(1), QStringLiteral("0.000"));
    }
    // In the air over the same base nothing is chosen for the flight.
    Open(MissionText({{"Position", "5000,-3000,0"}}));
    const auto dialog = Dialog();
    QCOMPARE(dialog->Controls().startList->SelectedRow(), -1);
}

// Each row gives the stored start time in seconds and the squadron marking, what the time picker
// and the squadron list show for them, and what the copy writes back.
void TestAirMissionDialog::additionalFieldsReadBack_data() {
    QTest::addColumn<QByteArray>("startTime");
    QTest::addColumn<QByteArray>("squadron");
    QTest::addColumn<QTime>("shownTime");
    QTest::addColumn<QString>("shownSquadron");
    QTest::addColumn<QString>("writtenTime");
    QTest::addColumn<QString>("writtenSquadron");
    // 3725 s = 3600 + 120 + 5, i.e. 1 h 2 min 5 s. Marking 2 is the second squadron in
    // SquadronList.ini.
    QTest::newRow("1 h 2 min 5 s, the second squadron")
        << QByteArray("3725") << QByteArray("2") << QTime(1, 2, 5) << "Lafayette (EC2)"
        << "3725"
        << "2";
    // Marking 0 shows no squadron and is written back as "-1".
    QTest::newRow("no squadron") << QByteArray("0") << QByteArray("0") << QTime(0, 0) << ""
                                 << "0"
                                 << "-1";
    // Beyond what the lists and the picker show, the stored values stay.
    QTest::newRow("a day and more, a squadron not installed")
        << QByteArray("90061") << QByteArray("7") << QTime(1, 1, 1) << ""
        << "90061"
        << "7";
}

void TestAirMissionDialog::additionalFieldsReadBack() {
    QFETCH(QByteArray, startTime);
    QFETCH(QByteArray, squadron);
    Open(MissionText({{"StartTime", startTime}, {"SquadronMarking", squadron}}));
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    QTEST(c.startTime->time(), "shownTime");
    QTEST(c.squadron->currentText(), "shownSquadron");
    // Typing 7 after "12" gives "127". It also gives the dialog a change to hand back, since an
    // untouched edit returns no copy.
    QTest::keyClick(c.aircraftNumber, Qt::Key_7);
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QTEST(QString::fromStdString(copy->StartTime), "writtenTime");
    QTEST(QString::fromStdString(copy->SquadronMarking), "writtenSquadron");
    QCOMPARE(copy->AircraftNumber, std::string("127"));
}

void TestAirMissionDialog::valuesTheListsDoNotOfferAreKept() {
    // None of these four values is offered by the dialog's lists: 80 is not in the installation,
    // ZZ is not a nation, and the texture and the loadout do not exist for Faucon.
    Open(MissionText({{"AmmoPercent", "80"},
                      {"Nation", "ZZ"},
                      {"Texture", "Inconnue"},
                      {"Loadout", "Roquettes"}}));
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    QCOMPARE(c.ammo->currentText(), QStringLiteral("80"));
    QTest::keyClick(c.aircraftNumber, Qt::Key_7);
    auto copy = Ok(*dialog);
    QVERIFY(copy);
    QCOMPARE(copy->AmmoPercent, std::string("80"));
    QCOMPARE(copy->Nation, std::string("ZZ"));
    QCOMPARE(copy->Texture, std::string("Inconnue"));
    QCOMPARE(copy->Loadout, std::string("Roquettes"));

    // The lists' own entries read back as their keys.
    const auto again = Dialog();
    Choose(again->Controls().nation, QStringLiteral("Xland (XL)"));
    Choose(again->Controls().texture, QStringLiteral("FauconSable (Sable - XL)"));
    copy = Ok(*again);
    QVERIFY(copy);
    QCOMPARE(copy->Nation, std::string("XL"));
    QCOMPARE(copy->Texture, std::string("FauconSable"));
}

void TestAirMissionDialog::nationSeparatorCannotBeChosen() {
    // An empty nation selects the blank entry at index 0. Index 1 is the separator line and the
    // nations begin at index 2.
    Open(MissionText({{"Nation", ""}}));
    const auto dialog = Dialog();
    QComboBox* nation = dialog->Controls().nation;
    QCOMPARE(nation->currentIndex(), 0);
    QCOMPARE(nation->itemText(1), QStringLiteral(" ----- "));
    // Down from index 0 jumps over the separator straight to France, and Up from France comes back
    // to 0, so the arrow keys never stop on it.
    QTest::keyClick(nation, Qt::Key_Down);
    QCOMPARE(nation->currentText(), QStringLiteral("France (FR)"));
    QTest::keyClick(nation, Qt::Key_Up);
    QCOMPARE(nation->currentIndex(), 0);
    // Chosen all the same (from a stale list), it gives way to the blank entry.
    nation->setCurrentIndex(1);
    emit nation->activated(1);
    QCOMPARE(nation->currentIndex(), 0);
}

void TestAirMissionDialog::cancelLeavesTheFlightAsItWas() {
    // STRIKE with a target area, so the changes below (mission type, ground start, base) all
    // differ from the stored section.
    Open(MissionText({{"MissionType", "STRIKE"}, {"TargetArea", "Base Nord"}}));
    const std::string before = Flight().SectionText(1);
    QVERIFY(before.find("TargetArea=Base Nord\r\n") != std::string::npos);
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    Choose(c.missionType, QStringLiteral("CAP"));
    c.startOnGround->click();
    ClickRow(c.startList, QStringLiteral("Base Nord"));

    // Only Yes closes: No and Cancel go back to the dialog.
    for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            icon = box->icon();
            box->button(answer)->click();
        });
        c.cancel->click();
        QCOMPARE(text, UiString(StringId::ConfirmCancelAirMission));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(dialog->isVisible(), answer != QMessageBox::Yes);
    }
    // After Yes, the dialog was rejected with no copy, the flight's section text is unchanged and
    // the document is not marked modified.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->TakeResult());
    QCOMPARE(Flight().SectionText(1), before);
    QVERIFY(!doc_->IsModified());
}

void TestAirMissionDialog::changedMissionTypeDropsTheObjectiveOnOk() {
    // The second flight, Bravo, is the one that ObjectiveID=2 points at, as the check below
    // confirms.
    Open(MissionText({{"MissionType", "ESCORT"}, {"ObjectiveID", "2"}}) +
         "\r\n[AircraftMission002]\r\nName=Bravo\r\nAircraftType=Faucon\r\n"
         "Alignment=FRIENDLY\r\nMissionType=CAP\r\n");
    const CMission* escorted = doc_->AirMissions()[1];
    QCOMPARE(Flight().ObjectiveMission, escorted);
    {
        // The same role chosen again keeps the objective.
        const auto dialog = Dialog();
        Choose(dialog->Controls().missionType, QStringLiteral("CAP"));
        Choose(dialog->Controls().missionType, QStringLiteral("ESCORT"));
        const auto copy = Ok(*dialog);
        QVERIFY(copy);
        QCOMPARE(copy->ObjectiveMission, escorted);
    }
    const auto dialog = Dialog();
    Choose(dialog->Controls().missionType, QStringLiteral("STRIKE"));
    const auto copy = Ok(*dialog);
    QVERIFY(copy);
    QCOMPARE(copy->MissionType, std::string("STRIKE"));
    // STRIKE clears both the escorted flight and the target area in the copy, while the document's
    // flight keeps its objective.
    QCOMPARE(copy->ObjectiveMission, nullptr);
    QCOMPARE(copy->TargetArea, std::string());
    QCOMPARE(Flight().ObjectiveMission, escorted);
}

// Each row empties one required key and gives the French caption the dialog must name for it.
void TestAirMissionDialog::missingFieldIsNamedAndFocused_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("named");
    QTest::newRow("name") << QByteArray("Name") << "Nom";
    QTest::newRow("mission type") << QByteArray("MissionType") << "Type de mission";
    QTest::newRow("alignment") << QByteArray("Alignment") << "Alignement";
    QTest::newRow("heading") << QByteArray("Heading") << "Cap initial";
}

void TestAirMissionDialog::missingFieldIsNamedAndFocused() {
    QFETCH(QByteArray, key);
    Open(MissionText({{key, ""}}));
    const auto dialog = Dialog();
    // Waits until the window is active, since keyboard focus, which the test checks at the end,
    // only goes to widgets in an active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const CAirMissionControls& c = dialog->Controls();
    // A change is needed so that OK checks the fields at all. The check then fails and the dialog
    // stays open.
    QTest::keyClick(c.aircraftNumber, Qt::Key_7);
    QVERIFY(!Ok(*dialog));
    QVERIFY(dialog->isVisible());
    QFETCH(QString, named);
    QCOMPARE(c.hint->text(), QStringLiteral("Champ obligatoire : ") + named);
    // QTRY_VERIFY keeps the event loop running until some widget has the focus.
    QTRY_VERIFY(QApplication::focusWidget());
    // The focus is in the field (or in the line edit of an editable list).
    QWidget* focused = QApplication::focusWidget();
    // The two captions together must equal the field's name, so the caption comes either from the
    // focused field itself or from the list whose line edit holds the focus.
    QCOMPARE(c.Caption(focused) + c.Caption(focused->parentWidget()), named);
}

void TestAirMissionDialog::newFlightIsHandedBackOnOk() {
    // Untouched, an edit has nothing to write but a new flight is handed back.
    auto edit = Dialog();
    QVERIFY(!Ok(*edit));
    auto created = Dialog(true);
    const auto copy = Ok(*created);
    QVERIFY(copy);
    QCOMPARE(copy->SectionText(1), Flight().SectionText(1));
    // Cancel leaves nothing behind, without a question when nothing changed.
    auto cancelled = Dialog(true);
    // No OnNextModal is queued, so this Cancel has to close the dialog without asking anything.
    cancelled->Controls().cancel->click();
    QVERIFY(!cancelled->isVisible());
    QVERIFY(!cancelled->TakeResult());
}

void TestAirMissionDialog::unreadableAircraftIsReported() {
    QString text;
    {
        // Queued before the dialog exists. Casse is listed but has no Casse.ini, so picking it
        // brings up the details error. That box is answered with OK, and the mission type list
        // ends up empty.
        AnswerNextBox(QMessageBox::Ok, &text);
        const auto dialog = Dialog();
        Choose(dialog->Controls().aircraftType, QStringLiteral("Casse"));
        QCOMPARE(text, UiString(StringId::AircraftDetailsError));
        QCOMPARE(dialog->Controls().missionType->count(), 0);
    }
    // A flight of that type says so as the dialog opens.
    text.clear();
    Open(MissionText({{"AircraftType", "Casse"}}));
    AnswerNextBox(QMessageBox::Ok, &text);
    const auto opened = Dialog();
    // QTRY_COMPARE keeps the event loop running until the text has been noted, as the box may come
    // up only after Dialog() has returned.
    QTRY_COMPARE(text, UiString(StringId::AircraftDetailsError));
}

void TestAirMissionDialog::moreInformationChangesTheHeightOnly() {
    const auto dialog = Dialog();
    const CAirMissionControls& c = dialog->Controls();
    // The dialog opens at the fixed collapsed height, with the additional part hidden.
    QCOMPARE(dialog->height(), COrvaneDlgAircraftMission::CollapsedHeight);
    QVERIFY(!c.additional->isVisible());
    const int width = dialog->width();
    c.more->click();
    // Applies the layout now, so the geometry checked below already takes the expanded part into
    // account.
    dialog->layout()->activate();
    QCOMPARE(dialog->height(), COrvaneDlgAircraftMission::ExpandedHeight);
    QVERIFY(c.additional->isVisible());
    QCOMPARE(dialog->width(), width);
    // Every control lies inside the dialog.
    for (const QWidget* w : dialog->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->isWindow())
            QVERIFY2(dialog->rect().contains(QRect(w->mapTo(dialog.get(), QPoint()), w->size())),
                     qPrintable(w->metaObject()->className()));
    }
    c.more->click();
    QCOMPARE(dialog->height(), COrvaneDlgAircraftMission::CollapsedHeight);
}

void TestAirMissionDialog::mnemonicsAreUniqueInFrenchAndEnglish() {
    QTranslator english;
    // The first pass is in French with no translator; the second installs the English one first. A
    // new dialog is built in each pass, so its texts come out in that language.
    for (const bool translated : {false, true}) {
        if (translated) {
            QVERIFY(english.load(QStringLiteral(ENGLISH_QM)));
            QCoreApplication::installTranslator(&english);
        }
        const auto dialog = Dialog();
        QHash<QChar, QString> seen;
        for (const QString& text : Texts(*dialog)) {
            const QChar key = Mnemonic(text);
            if (key.isNull())
                continue;
            QVERIFY2(!seen.contains(key), qPrintable(seen[key] + u'/' + text));
            seen.insert(key, text);
        }
        // Both languages must give 22 distinct mnemonics, and any label with one must have a buddy
        // for the key to move the focus to.
        QCOMPARE(seen.size(), 22);
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            QVERIFY2(Mnemonic(label->text()).isNull() || label->buddy(), qPrintable(label->text()));
        if (translated)
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Add an Air Mission"));
    }
    // Removes the English translator, so the application is left in French once the test ends.
    QCoreApplication::removeTranslator(&english);
}

// QTEST_MAIN provides main(). It creates the application object the widgets need and runs the
// private slots, calling init() and cleanup() around each one.
QTEST_MAIN(TestAirMissionDialog)
#include "tst_airmissiondialog.moc"
