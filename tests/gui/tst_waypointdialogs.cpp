// The air and ground waypoint dialogs on the "Vallee" theater, whose target areas are
// rewritten here: "Base Nord" (100, 200; smallest radius, 1250 m), "Usine" (10 km, 10 km;
// radius 2 km) and "Pont" (11 km, 10 km; radius 1.5 km).
#include "config/axw1config.h"
#include "dialogs/orvanedlgwaypoint.h"
#include "dialogs/orvanedlgwaypointground.h"
#include "dialogs/waypointtargettree.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/stringids.h"
#include "install/measureunit.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/uistrings.h"
#include "prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <string>

namespace {

// Three areas, kept in file order. Base Nord has no Radius line, so the smallest radius, 1250 m,
// applies, and its square spans x from -1150 to 1350 and y from -1050 to 1450. Usine's square
// spans 8 to 12 km on both axes. Pont's spans 9.5 to 12.5 km in x and 8.5 to 11.5 km in y. Usine's
// two targets back the Hall/Tour child check, and Pont's single target is the one chosen later.
const QByteArray kTargetAreas = "[TargetArea001]\r\nName=Base Nord\r\nPosition=100,200\r\n"
                                "Alignment=FRIENDLY\r\nTarget[001].Type=Piste\r\n\r\n"
                                "[TargetArea002]\r\nName=Usine\r\nPosition=10000,10000\r\n"
                                "Radius=2000\r\nAlignment=ENEMY\r\n"
                                "Target[001].Type=Hall\r\nTarget[002].Type=Tour\r\n\r\n"
                                "[TargetArea003]\r\nName=Pont\r\nPosition=11000,10000\r\n"
                                "Radius=1500\r\nAlignment=ENEMY\r\nTarget[001].Type=Pont\r\n";

// Fails the test on any message: the documents below are meant to open without one.
class NoMessages final : public Prompter {
public:
    // Each override reports the id through Fail. QFAIL returns only from Fail itself, so the
    // question methods still hand No or Cancel back to the code that asked.
    void Message(int id, const std::vector<std::string>&) override { Fail(id); }
    bool AskYesNo(int id, const std::vector<std::string>&) override { return Fail(id), false; }
    Answer AskYesNoCancel(int id, const std::vector<std::string>&) override {
        return Fail(id), Answer::Cancel;
    }

private:
    static void Fail(int id) { QFAIL(qPrintable(QStringLiteral("unexpected message %1").arg(id))); }
};

// Builds the five key lines of one waypoint, each ending in CR LF. An n below 10 is zero-padded,
// so n=2 gives "Waypoint[02].". std::to_string prints doubles with six decimals, e.g.
// "12000.000000,10000.000000,2500". Altitude 2500, Size 500 and Objective=FALSE are fixed; only
// the speed text varies.
std::string Waypoint(int n, double x, double y, const char* command, const char* speed = "200") {
    const std::string key = "Waypoint[" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "].";
    return key + "Position=" + std::to_string(x) + "," + std::to_string(y) + ",2500\r\n" + key +
           "Speed=" + speed + "\r\n" + key + "Size=500\r\n" + key + "Command=" + command + "\r\n" +
           key + "Objective=FALSE\r\n";
}

// n=1 gives the section "[AircraftMission001]": two Faucon at the origin. `more` goes last, so
// callers can add TargetArea, ObjectiveID and waypoint lines to the same section.
std::string Flight(int n, const char* name, const char* type, const char* alignment,
                   const std::string& more) {
    return "\r\n[AircraftMission00" + std::to_string(n) + "]\r\nName=" + name +
           "\r\nAircraftType=Faucon\r\nSize=2\r\nAlignment=" + alignment +
           "\r\nMissionType=" + type + "\r\nPosition=0,0,0\r\n" + more;
}

// A ground mission of four Char, which the target tree shows as "Name (4 x Char)". The alignment
// may be empty, as Radar's is.
std::string Ground(int n, const char* name, const char* alignment, const std::string& more) {
    return "\r\n[GroundMission00" + std::to_string(n) + "]\r\nName=" + name +
           "\r\nGroundObjectType=Char\r\nSize=4\r\nAlignment=" + alignment +
           "\r\nPosition=0,0,0\r\n" + more;
}

// Every document starts with this header. Its map name is the theater that Open switches to.
const std::string kHeader = "[MissionHeader]\r\nMissionMap=Vallee\r\n";

// A STRIKE flight aiming at "Usine": 1 takes off, 2 is the objective point in both Usine's and
// Pont's squares, 3 flies far from every area.
const std::string kStrike = kHeader + Flight(1, "Alpha", "STRIKE", "FRIENDLY",
                                             "TargetArea=Usine\r\n" + Waypoint(1, 0, 0, "TAKEOFF") +
                                                 Waypoint(2, 12000, 10000, "OBJECTIVE_POINT") +
                                                 Waypoint(3, 20000, 20000, "WAYPOINT"));

// Top-level items hang under the invisible root, so the child-text helper also lists them.
QStringList TopLevelTexts(const QTreeWidget* tree) {
    return ChildTexts(tree->invisibleRootItem());
}

// Returns the first child named `child` under any top-level item named `parent`. When `child` is
// empty it returns that top-level item itself. It returns nullptr when nothing matches, and the
// callers' QVERIFY catches that.
QTreeWidgetItem* FindItem(const QTreeWidget* tree, const QString& parent, const QString& child) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) != parent)
            continue;
        if (child.isEmpty())
            return top;
        for (int c = 0; c < top->childCount(); ++c) {
            if (top->child(c)->text(0) == child)
                return top->child(c);
        }
    }
    return nullptr;
}

// Replaces the text of a field as typing would (textEdited).
void Retype(QLineEdit* field, const QString& text) {
    // Selecting all first makes the key clicks replace the old text instead of adding to it, and
    // typing emits textEdited where setText would not.
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

// Qt Test runs init before each slot and cleanup after it. Each _data slot feeds its rows to the
// slot of the same name.
class TestWaypointDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheFlightAndTheWaypointInDisplayUnits();
    void targetAreasAroundTheWaypoint_data();
    void targetAreasAroundTheWaypoint();
    void targetTreeByMissionType_data();
    void targetTreeByMissionType();
    void objectivePointSavesTheChosenTargetAndRemembersIt();
    void escortMayChooseItselfAndTheDocumentNamesTheCopy();
    void objectivePointWithoutTargetIsSavedAfterAMessage_data();
    void objectivePointWithoutTargetIsSavedAfterAMessage();
    void steppingAsksAboutChanges_data();
    void steppingAsksAboutChanges();
    void steppingStopsAtTheEnds();
    void waypointsSavedWhileSteppingSurviveCancel();
    void unchangedDialogsReturnNothing();
    void groundCommandsAndUnits();
    void mnemonicsInFrenchAndEnglish();

private:
    void Open(const std::string& text);
    const CAircraftMission& Air(int index) const;
    const CGroundMission& GroundAt(int index) const;

    // Both are new for each test. cleanup drops doc_ first and only then resets the config.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
};

void TestWaypointDialogs::init() {
    // Each test gets a new temporary home. It is published through CARTAVAL_HOME before the
    // installation and the config are set up, so no test sees another's files.
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    // The generated Vallee installation gets its target file overwritten with kTargetAreas.
    QVERIFY(WriteValleeInstallation(home_->path()));
    QVERIFY(WriteTestFile(home_->filePath(QStringLiteral("install")),
                          QStringLiteral("TERRAIN/Vallee/Cibles.ini"), kTargetAreas));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
}

void TestWaypointDialogs::cleanup() {
    // Drops the document, resets the shared config and cancels pending modals, so nothing carries
    // over into the next test.
    doc_.reset();
    ResetTestConfig();
    CancelPendingModals();
}

void TestWaypointDialogs::Open(const std::string& text) {
    // Reads the text, switches to Vallee and only then resolves objectives, all with NoMessages,
    // so any prompt fails the test. The size check proves that the three areas of kTargetAreas
    // were loaded.
    doc_->ReadMissionText(text);
    ConfigInstallation installation(TestConfig());
    NoMessages prompter;
    QVERIFY(doc_->ChangeTheater("Vallee", installation, prompter));
    QCOMPARE(doc_->Theater().GetTargetAreas().size(), size_t(3));
    doc_->ResolveObjectives(prompter);
}

const CAircraftMission& TestWaypointDialogs::Air(int index) const {
    // at() throws on a bad index. The reference points into the document, so after ReplaceMission
    // the tests call Air(0) again instead of keeping the old reference.
    return *doc_->AirMissions().at(static_cast<size_t>(index));
}

const CGroundMission& TestWaypointDialogs::GroundAt(int index) const {
    return *doc_->GroundMissions().at(static_cast<size_t>(index));
}

// Kilometres, knots and feet: positions with 10 significant digits, speed and size "%f".
void TestWaypointDialogs::showsTheFlightAndTheWaypointInDisplayUnits() {
    Open(kStrike);
    TestConfig().SetUnit(MeasureKind::Distance, 2);
    TestConfig().SetUnit(MeasureKind::Speed, 4);
    TestConfig().SetUnit(MeasureKind::Altitude, 2);
    // Index 1 opens kStrike's objective point at (12 km, 10 km). The command list therefore shows
    // OBJECTIVE_POINT and the tree is enabled, while Objective=FALSE leaves the box unchecked.
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Paramètres du waypoint"));
    QCOMPARE(dialog.FlightLine()->text(), QStringLiteral("Alpha - FRIENDLY (2 Faucon STRIKE)"));
    // 12 km, 10 km, 2500 m, 200 m/s and 500 m through the single-precision factors.
    QCOMPARE(dialog.PositionField(0)->text(), QStringLiteral("12.00000095"));
    QCOMPARE(dialog.PositionField(1)->text(), QStringLiteral("10"));
    QCOMPARE(dialog.PositionField(2)->text(), QStringLiteral("8202.099609"));
    QCOMPARE(dialog.SpeedField()->text(), QStringLiteral("388.768890"));
    QCOMPARE(dialog.SizeField()->text(), QStringLiteral("1640.419922"));
    QCOMPARE(dialog.CommandList()->currentText(), QStringLiteral("OBJECTIVE_POINT"));
    QCOMPARE(dialog.CommandList()->count(), 10);
    QVERIFY(!dialog.ObjectiveBox()->isChecked());
    QVERIFY(dialog.TargetTree()->isEnabled());
    // Opening alone does not count as a change.
    QVERIFY(!dialog.IsModified());

    // Edited fields are read back in metres; an untouched one keeps its exact value.
    Retype(dialog.PositionField(0), QStringLiteral("11.5"));
    // 1000 ft is read back as 1000 × 0.3048 = 304.8 m, stored as the single-precision text
    // "304.8000183". 11.5 km becomes 11500 m.
    Retype(dialog.SizeField(), QStringLiteral("1000"));
    // The click turns the unchecked box on, so Objective comes back as "TRUE".
    dialog.ObjectiveBox()->click();
    QTreeWidgetItem* hall = FindItem(dialog.TargetTree(), "Usine", "Hall");
    QVERIFY(hall);
    // Usine's Hall is one of the targets in the two areas whose squares hold this point.
    dialog.TargetTree()->setCurrentItem(hall);
    dialog.accept();
    // TakeResult hands over a changed copy of the flight, whose Waypoints[1] is the waypoint that
    // was edited.
    const auto result = dialog.TakeResult();
    QVERIFY(result);
    const CWaypoint& w = *result->Waypoints[1];
    QCOMPARE(w.Position.x, 11500.0);
    QCOMPARE(w.Position.y, 10000.0);
    // Altitude and speed were not touched, so they return exactly as in the file: 2500 and the
    // text "200", not "200.000000".
    QCOMPARE(w.Position.z, 2500.0);
    QCOMPARE(w.Size, std::string("304.8000183"));
    QCOMPARE(w.Speed, std::string("200"));
    QCOMPARE(w.Objective, std::string("TRUE"));
    QCOMPARE(w.IconId, 224); // a friendly objective point
}

// Each row places the single objective point and lists, in file order, the areas whose squares
// contain it, edges included. 12000 is Usine's east edge (10000 + 2000) and lies inside Pont (9500
// to 12500), while 12000.5 is left only to Pont. (8000, 12000) is a corner of Usine but west of
// Pont's 9500. (1350, -1050) is a corner of Base Nord's square.
void TestWaypointDialogs::targetAreasAroundTheWaypoint_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("areas");
    QTest::newRow("outside every square") << 20000.0 << 20000.0 << QStringList();
    QTest::newRow("inside two squares") << 11000.0 << 10000.0 << QStringList{"Usine", "Pont"};
    QTest::newRow("on one edge, inside the other")
        << 12000.0 << 10000.0 << QStringList{"Usine", "Pont"};
    QTest::newRow("just beyond the edge") << 12000.5 << 10000.0 << QStringList{"Pont"};
    QTest::newRow("on a corner") << 8000.0 << 12000.0 << QStringList{"Usine"};
    QTest::newRow("smallest radius, on the edge") << 1350.0 << -1050.0 << QStringList{"Base Nord"};
}

void TestWaypointDialogs::targetAreasAroundTheWaypoint() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QStringList, areas);
    // The type is written "strike" in lower case and still yields the area tree.
    Open(kHeader + Flight(1, "Alpha", "strike", "FRIENDLY", Waypoint(1, x, y, "OBJECTIVE_POINT")));
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 0);
    QCOMPARE(TopLevelTexts(dialog.TargetTree()), areas);
    // An area carries its targets as children in file order: Usine's Hall, then Tour.
    if (areas.contains(QStringLiteral("Usine")))
        QCOMPARE(ChildTexts(FindItem(dialog.TargetTree(), "Usine", {})),
                 (QStringList{"Hall", "Tour"}));
}

// Each row gives a mission type for the edited flight, the two side headings it produces and the
// names under each. ESCORT and CAP list flights, CAS lists ground missions, and any other type
// leaves the tree empty.
void TestWaypointDialogs::targetTreeByMissionType_data() {
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("friendly");
    QTest::addColumn<QStringList>("enemy");
    const QStringList air = {UiString(StringId::FriendlyAirMissions),
                             UiString(StringId::EnemyAirMissions)};
    const QStringList ground = {UiString(StringId::FriendlyGroundMissions),
                                UiString(StringId::EnemyGroundMissions)};
    QTest::newRow("ESCORT lists every flight, itself too")
        << QByteArray("ESCORT") << air << QStringList{"Alpha", "Bravo"} << QStringList{"Charlie"};
    QTest::newRow("cap, lower case")
        << QByteArray("cap") << air << QStringList{"Alpha", "Bravo"} << QStringList{"Charlie"};
    QTest::newRow("CAS lists the ground missions")
        << QByteArray("CAS") << ground << QStringList{"Colonne (4 x Char)"}
        << QStringList{"Blindés (4 x Char)", "Radar (4 x Char)"};
    QTest::newRow("an unknown type lists nothing")
        << QByteArray("TRANSPORT") << QStringList() << QStringList() << QStringList();
}

// Bravo is the flight under edit; Radar is of neither side and goes with the enemies.
void TestWaypointDialogs::targetTreeByMissionType() {
    QFETCH(QByteArray, type);
    QFETCH(QStringList, top);
    QFETCH(QStringList, friendly);
    QFETCH(QStringList, enemy);
    // Alpha's alignment is written in lower case, yet it sits with the friendly flights. \xE9 is é
    // in Latin-1, and the tree shows it as "Blindés".
    Open(kHeader + Flight(1, "Alpha", "CAP", "friendly", "ObjectiveID=1\r\n") +
         Flight(2, "Bravo", type.constData(), "FRIENDLY",
                "ObjectiveID=1\r\n" + Waypoint(1, 0, 0, "OBJECTIVE_POINT")) +
         Flight(3, "Charlie", "CAP", "ENEMY", "ObjectiveID=1\r\n") +
         Ground(1, "Colonne", "FRIENDLY", "") + Ground(2, "Blind\xE9s", "ENEMY", "") +
         Ground(3, "Radar", "", ""));
    // Air(1) is Bravo, the second flight, opened on its only waypoint.
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(1), 0);
    const QTreeWidget* tree = dialog.TargetTree();
    QCOMPARE(TopLevelTexts(tree), top);
    // With no headings there is no topLevelItem(0) to read, so such a row ends here.
    if (top.isEmpty())
        return;
    QCOMPARE(ChildTexts(tree->topLevelItem(0)), friendly);
    QCOMPARE(ChildTexts(tree->topLevelItem(1)), enemy);
}

// The chosen target's number lives with the flight (not in the file) and is selected again
// when the dialog opens on the replaced flight; any other command leaves the tree unusable.
void TestWaypointDialogs::objectivePointSavesTheChosenTargetAndRemembersIt() {
    Open(kStrike);
    {
        COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 1);
        QCOMPARE(dialog.TargetTree()->selectedItems().size(), 0); // no number known yet
        // Pont's only target is also named Pont. Choosing it is by itself a change.
        QTreeWidgetItem* bridge = FindItem(dialog.TargetTree(), "Pont", "Pont");
        QVERIFY(bridge);
        dialog.TargetTree()->setCurrentItem(bridge);
        QVERIFY(dialog.IsModified());
        dialog.accept();
        auto result = dialog.TakeResult();
        QVERIFY(result);
        // The copy moves to area Pont with target number 1, the target's place in its area counted
        // from 1, as in Target[001].
        QCOMPARE(result->TargetArea, std::string("Pont"));
        QCOMPARE(result->ObjectiveTarget, 1);
        QCOMPARE(Air(0).TargetArea, std::string("Usine")); // the document is untouched
        // Only ReplaceMission puts the copy into the document. The scope ends the first dialog
        // before the second opens on the new flight.
        doc_->ReplaceMission(&Air(0), std::move(result));
    }
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 1);
    QTreeWidget* tree = dialog.TargetTree();
    // The stored number selects Pont's target again without counting as a change.
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(tree->selectedItems().front()->text(0), QStringLiteral("Pont"));
    QCOMPARE(tree->selectedItems().front()->parent()->text(0), QStringLiteral("Pont"));
    QVERIFY(!dialog.IsModified());
    // Leaving OBJECTIVE_POINT disables the tree and counts as a change. Choosing it again
    // re-enables the tree.
    dialog.CommandList()->setCurrentText(QStringLiteral("WAYPOINT"));
    QVERIFY(dialog.IsModified());
    QVERIFY(!tree->isEnabled());
    dialog.CommandList()->setCurrentText(QStringLiteral("OBJECTIVE_POINT"));
    QVERIFY(tree->isEnabled());
    // No is armed for the save question on the changed dialog, so stepping to waypoint 3 saves
    // nothing.
    AnswerNextBox(QMessageBox::No);
    dialog.NextButton()->click();
    QVERIFY(!tree->isEnabled()); // waypoint 3 is a plain waypoint, far from every area
    QCOMPARE(tree->topLevelItemCount(), 0);
}

void TestWaypointDialogs::escortMayChooseItselfAndTheDocumentNamesTheCopy() {
    // Alpha's ObjectiveID=2 makes Bravo the current item when the tree opens, yet Alpha may still
    // choose itself.
    Open(kHeader +
         Flight(1, "Alpha", "ESCORT", "FRIENDLY",
                "ObjectiveID=2\r\n" + Waypoint(1, 0, 0, "OBJECTIVE_POINT")) +
         Flight(2, "Bravo", "CAP", "FRIENDLY", "ObjectiveID=1\r\n"));
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 0);
    QTreeWidget* tree = dialog.TargetTree();
    const QString friendly = UiString(StringId::FriendlyAirMissions);
    QTreeWidgetItem* itself = FindItem(tree, friendly, "Alpha");
    QVERIFY(itself);
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem(), FindItem(tree, friendly, "Bravo"));
    tree->setCurrentItem(itself);
    dialog.accept();
    auto result = dialog.TakeResult();
    QVERIFY(result);
    // The result still points at the document's own Alpha, the very flight it is about to replace.
    QCOMPARE(result->ObjectiveMission, &Air(0));
    // ReplaceMission returns the copy it stored and redirects Alpha's objective to it, so the link
    // does not point at the replaced object.
    const CMission* copy = doc_->ReplaceMission(&Air(0), std::move(result));
    QCOMPARE(Air(0).ObjectiveMission, copy);
}

// Each row picks something that is not a target: an area heading, a side heading, or nothing at
// all.
void TestWaypointDialogs::objectivePointWithoutTargetIsSavedAfterAMessage_data() {
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("node"); // a top-level node, or none
    QTest::newRow("an area") << QByteArray("STRIKE") << QStringLiteral("Usine");
    QTest::newRow("a side") << QByteArray("ESCORT") << UiString(StringId::EnemyAirMissions);
    QTest::newRow("nothing selected") << QByteArray("STRIKE") << QString();
}

// Message 5039, then the waypoint is saved and the flight keeps its objective.
void TestWaypointDialogs::objectivePointWithoutTargetIsSavedAfterAMessage() {
    QFETCH(QByteArray, type);
    QFETCH(QString, node);
    // TargetArea=Usine and ObjectiveID=1 give the flight an objective beforehand, and the checks
    // below see that it survives.
    Open(kHeader + Flight(1, "Alpha", type.constData(), "FRIENDLY",
                          "TargetArea=Usine\r\nObjectiveID=1\r\n" +
                              Waypoint(1, 12000, 10000, "OBJECTIVE_POINT")));
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 0);
    QTreeWidget* tree = dialog.TargetTree();
    if (node.isEmpty()) {
        tree->clearSelection();
    } else {
        QTreeWidgetItem* top = FindItem(tree, node, {});
        QVERIFY(top);
        tree->setCurrentItem(top);
    }
    // The speed change gives the dialog something to save besides the missing target.
    Retype(dialog.SpeedField(), QStringLiteral("150"));
    QString text;
    // Ok is armed for the message, and its text is kept for the comparison below.
    AnswerNextBox(QMessageBox::Ok, &text);
    dialog.accept();
    QCOMPARE(text, UiString(StringId::ObjectivePointWithoutTarget));
    // The message does not stop the dialog, which still closes as accepted.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto result = dialog.TakeResult();
    QVERIFY(result);
    QCOMPARE(result->Waypoints[0]->Speed, std::string("150"));
    QCOMPARE(result->TargetArea, std::string("Usine"));
    // The target number comes back as 0, while the area and the linked mission stay as they were.
    QCOMPARE(result->ObjectiveTarget, 0);
    QCOMPARE(result->ObjectiveMission, Air(0).ObjectiveMission);
}

// Each answer runs for both dialogs. Yes and No move on to waypoint 2, which shows its file speed
// 90 as "90.000000". Cancel stays on waypoint 1 with the typed 321, and the dialog stays modified.
void TestWaypointDialogs::steppingAsksAboutChanges_data() {
    QTest::addColumn<bool>("ground");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("index");     // where the dialog stands after ">"
    QTest::addColumn<QString>("speed"); // the field then
    QTest::addColumn<bool>("saved");
    for (const bool ground : {false, true}) {
        const QByteArray kind = ground ? "ground: " : "air: ";
        QTest::newRow(kind + "Yes saves and steps")
            << ground << int(QMessageBox::Yes) << 1 << QStringLiteral("90.000000") << true;
        QTest::newRow(kind + "No steps and drops the change")
            << ground << int(QMessageBox::No) << 1 << QStringLiteral("90.000000") << false;
        QTest::newRow(kind + "Cancel stays with the change")
            << ground << int(QMessageBox::Cancel) << 0 << QStringLiteral("321") << false;
    }
}

void TestWaypointDialogs::steppingAsksAboutChanges() {
    QFETCH(bool, ground);
    QFETCH(int, answer);
    QFETCH(int, index);
    QFETCH(QString, speed);
    QFETCH(bool, saved);
    // One route of three waypoints, with speeds 60, 90 and 30, serves both the flight and the
    // ground mission.
    const std::string route = Waypoint(1, 0, 0, "WAYPOINT", "60") +
                              Waypoint(2, 10, 10, "WAYPOINT", "90") +
                              Waypoint(3, 20, 20, "WAYPOINT", "30");
    Open(kHeader + Flight(1, "Alpha", "CAP", "FRIENDLY", "ObjectiveID=1\r\n" + route) +
         Ground(1, "Colonne", "FRIENDLY", route));
    // Only one of the two dialogs is built. The rest of the test drives it through the shared
    // CWaypointDialogBase and keeps its speed field aside.
    std::unique_ptr<COrvaneDlgWaypoint> air;
    std::unique_ptr<COrvaneDlgWaypointGround> land;
    CWaypointDialogBase* dialog = nullptr;
    QLineEdit* speedField = nullptr;
    if (ground) {
        // The ground dialog takes no document, only the config and the mission.
        land = std::make_unique<COrvaneDlgWaypointGround>(TestConfig(), GroundAt(0), 0);
        dialog = land.get();
        speedField = land->SpeedField();
    } else {
        air = std::make_unique<COrvaneDlgWaypoint>(*doc_, TestConfig(), Air(0), 0);
        dialog = air.get();
        speedField = air->SpeedField();
    }
    Retype(speedField, QStringLiteral("321"));
    QString text;
    AnswerNextBox(QMessageBox::StandardButton(answer), &text);
    dialog->NextButton()->click();
    // Each dialog asks with its own string.
    QCOMPARE(text, UiString(ground ? StringId::SaveGroundWaypointChanges
                                   : StringId::SaveWaypointChanges));
    QCOMPARE(dialog->CurrentIndex(), index);
    QCOMPARE(speedField->text(), speed);
    // Only Cancel, which stays on waypoint 1, keeps the change pending.
    QCOMPARE(dialog->IsModified(), index == 0);
    if (index == 0)
        return;
    // Back on waypoint 1: the saved speed, or the file's.
    dialog->PreviousButton()->click();
    // After Yes the field shows "321.000000", formatted from the saved waypoint rather than the
    // typed text. After No it shows the file's 60.
    QCOMPARE(speedField->text(),
             saved ? QStringLiteral("321.000000") : QStringLiteral("60.000000"));
    // Nothing has changed since stepping back, so accept yields a result only when Yes saved
    // waypoint 1.
    dialog->accept();
    const bool returned = ground ? land->TakeResult() != nullptr : air->TakeResult() != nullptr;
    QCOMPARE(returned, saved);
}

// "<" on the first waypoint and ">" on the last do nothing, not even ask.
void TestWaypointDialogs::steppingStopsAtTheEnds() {
    Open(kStrike);
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 0);
    // Collects the text of every message box shown while it lives. Here the list must stay empty.
    BoxAnswerer boxes;
    Retype(dialog.SpeedField(), QStringLiteral("1"));
    dialog.PreviousButton()->click();
    QCOMPARE(dialog.CurrentIndex(), 0);
    QVERIFY(dialog.IsModified());
    // kStrike has three waypoints, so index 7 lands on the last one, index 2.
    COrvaneDlgWaypoint last(*doc_, TestConfig(), Air(0), 7); // brought to the last one
    QCOMPARE(last.CurrentIndex(), 2);
    Retype(last.SpeedField(), QStringLiteral("1"));
    last.NextButton()->click();
    QCOMPARE(last.CurrentIndex(), 2);
    // The field keeps the typed 1, so the dialog neither stepped nor reloaded.
    QCOMPARE(last.SpeedField()->text(), QStringLiteral("1"));
    // Gives any queued box time to appear before the list is checked.
    QTest::qWait(50);
    QCOMPARE(boxes.texts, QStringList());
}

// Cancel asks with a warning; No and Cancel keep the dialog open, Yes closes it. Waypoint 1,
// saved while stepping, comes back; waypoint 2's change does not.
void TestWaypointDialogs::waypointsSavedWhileSteppingSurviveCancel() {
    Open(kStrike);
    COrvaneDlgWaypoint dialog(*doc_, TestConfig(), Air(0), 0);
    // Shown so that isVisible can tell whether reject closed the dialog.
    dialog.show();
    Retype(dialog.SpeedField(), QStringLiteral("111"));
    // Yes saves waypoint 1's speed of 111 into the dialog's copy and steps on to waypoint 2.
    AnswerNextBox(QMessageBox::Yes);
    dialog.NextButton()->click();
    QCOMPARE(dialog.CurrentIndex(), 1);
    Retype(dialog.SpeedField(), QStringLiteral("222"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Cancel}) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Answers the next modal with this round's button and records its icon. Anything other
        // than a message box leaves NoIcon, which fails the comparison.
        OnNextModal([&icon, answer](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            icon = box ? box->icon() : QMessageBox::NoIcon;
            if (box)
                box->button(answer)->click();
        });
        // reject with unsaved changes asks first. No and Cancel both leave the dialog open.
        dialog.reject();
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(dialog.isVisible());
    }
    QString text;
    AnswerNextBox(QMessageBox::Yes, &text);
    dialog.reject();
    QCOMPARE(text, UiString(StringId::ConfirmCancelWaypoint));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Even a rejected dialog returns a result, carrying the waypoint saved while stepping, while
    // the document itself still holds 200.
    const auto result = dialog.TakeResult();
    QVERIFY(result);
    QCOMPARE(result->Waypoints[0]->Speed, std::string("111"));
    QCOMPARE(result->Waypoints[1]->Speed, std::string("200"));
    QCOMPARE(Air(0).Waypoints[0]->Speed, std::string("200"));
}

// OK or Cancel without a change: no question, nothing to write. A flight without waypoints
// shows none and steps nowhere.
void TestWaypointDialogs::unchangedDialogsReturnNothing() {
    // Vide has no waypoints and becomes Air(1). The ground mission has a single waypoint.
    Open(kStrike + Flight(2, "Vide", "STRIKE", "FRIENDLY", "") +
         Ground(1, "Colonne", "FRIENDLY", Waypoint(1, 0, 0, "WAYPOINT")));
    BoxAnswerer boxes;
    // Accepting without a change returns nullptr.
    COrvaneDlgWaypoint air(*doc_, TestConfig(), Air(0), 1);
    air.accept();
    QCOMPARE(air.TakeResult(), nullptr);
    COrvaneDlgWaypoint empty(*doc_, TestConfig(), Air(1), 0);
    // With no waypoints the index is -1 and the fields are disabled. Next, accept and the result
    // all stay empty.
    QCOMPARE(empty.CurrentIndex(), -1);
    QVERIFY(!empty.SpeedField()->isEnabled());
    empty.NextButton()->click();
    empty.accept();
    QCOMPARE(empty.TakeResult(), nullptr);
    COrvaneDlgWaypointGround ground(TestConfig(), GroundAt(0), 0);
    // reject on an unchanged, shown dialog closes it without a question.
    ground.show();
    ground.reject();
    QVERIFY(!ground.isVisible());
    QCOMPARE(ground.TakeResult(), nullptr);
    QCOMPARE(boxes.texts, QStringList());
}

// The ground list of commands, a command the list does not offer kept as it is, and position
// and speed in nautical miles and kilometres per hour (the altitude is not the dialog's).
void TestWaypointDialogs::groundCommandsAndUnits() {
    // Waypoint 1 has x = 1852 m, speed 10 and a lower-case command. Waypoint 2 has no Speed line
    // and a command outside the ground list.
    Open(kHeader + Ground(1, "Colonne", "ENEMY",
                          "Waypoint[01].Position=1852,1234.567,7\r\nWaypoint[01].Speed=10\r\n"
                          "Waypoint[01].Command=attack_object\r\n"
                          "Waypoint[02].Position=0,0,0\r\nWaypoint[02].Command=PATROL\r\n"));
    // With these units, 1852 m shows as 1 and 10 m/s shows as 10 × 3.6 = 36.
    TestConfig().SetUnit(MeasureKind::Distance, 3);
    TestConfig().SetUnit(MeasureKind::Speed, 2);
    COrvaneDlgWaypointGround dialog(TestConfig(), GroundAt(0), 0);
    QComboBox* commands = dialog.CommandList();
    QStringList items;
    for (int i = 0; i < commands->count(); ++i)
        items << commands->itemText(i);
    QCOMPARE(items, (QStringList{"WAYPOINT", "ATTACK_OBJECT", "ATTACK_POSITION", "DEFEND_OBJECT",
                                 "DEFEND_POSITION", "AMBUSH"}));
    // attack_object is shown as the upper-case list entry.
    QCOMPARE(commands->currentText(), QStringLiteral("ATTACK_OBJECT"));
    QCOMPARE(dialog.PositionField(0)->text(), QStringLiteral("1"));
    QCOMPARE(dialog.SpeedField()->text(), QStringLiteral("36.000000"));

    // 2.5 becomes 2.5 × 1852 = 4630 m, and 72 becomes 72 / 3.6 = 20 m/s.
    Retype(dialog.PositionField(0), QStringLiteral("2.5"));
    Retype(dialog.SpeedField(), QStringLiteral("72"));
    // Yes saves waypoint 1 as the dialog steps.
    AnswerNextBox(QMessageBox::Yes);
    dialog.NextButton()->click();
    QCOMPARE(commands->currentText(), QStringLiteral("PATROL"));
    // PATROL is not among the six, so a seventh entry holds it unchanged.
    QCOMPARE(commands->count(), 7);
    // 3.6 km/h is 1 m/s, saved for waypoint 2 on accept.
    Retype(dialog.SpeedField(), QStringLiteral("3.6"));
    dialog.accept();
    const auto result = dialog.TakeResult();
    QVERIFY(result);
    const CWaypoint& first = *result->Waypoints[0];
    QCOMPARE(first.Position.x, 4630.0);
    QCOMPARE(first.Position.y, 1234.567); // untouched: no round trip through miles
    QCOMPARE(first.Position.z, 7.0);
    QCOMPARE(first.Speed, std::string("20"));
    // The command is saved as the upper-case list entry, not as the file's lower-case text.
    QCOMPARE(first.Command, std::string("ATTACK_OBJECT"));
    QCOMPARE(result->Waypoints[1]->Command, std::string("PATROL"));
    QCOMPARE(result->Waypoints[1]->Speed, std::string("1"));
}

// In French and in the built English translation; with CARTAVAL_SCREENSHOT_DIR set, pictures
// of both dialogs for a person to look at.
void TestWaypointDialogs::mnemonicsInFrenchAndEnglish() {
    // The dialogs are built inside the loop after the translator is installed, so the second pass
    // gets English texts.
    Open(kStrike + Ground(1, "Colonne", "FRIENDLY", Waypoint(1, 0, 0, "WAYPOINT")));
    // Pictures are saved only when this variable is set.
    const QString folder = qEnvironmentVariable("CARTAVAL_SCREENSHOT_DIR");
    // Declared outside the loop so it lives until it is removed at the end.
    QTranslator english;
    for (const bool inEnglish : {false, true}) {
        if (inEnglish) {
            QVERIFY(english.load(QStringLiteral(ENGLISH_QM)));
            QVERIFY(QCoreApplication::installTranslator(&english));
        }
        COrvaneDlgWaypoint air(*doc_, TestConfig(), Air(0), 1);
        COrvaneDlgWaypointGround ground(TestConfig(), GroundAt(0), 0);
        for (QWidget* dialog : std::initializer_list<QWidget*>{&air, &ground}) {
            // "<" and ">" are reached with Tab.
            const QString problems =
                MnemonicProblems(dialog, {QStringLiteral("<"), QStringLiteral(">")});
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
            if (folder.isEmpty())
                continue;
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // For example "waypointground-en.png".
            const QString name =
                QStringLiteral("%1-%2.png")
                    .arg(dialog == &air ? "waypoint" : "waypointground", inEnglish ? "en" : "fr");
            QVERIFY(dialog->grab().save(QDir(folder).filePath(name)));
        }
        if (inEnglish)
            QCOMPARE(air.windowTitle(), QStringLiteral("Waypoint Settings"));
    }
    // Removes the translation so the process returns to French.
    QCoreApplication::removeTranslator(&english);
}

// QTEST_MAIN supplies main and the application. The .moc include builds the Q_OBJECT class defined
// in this .cpp.
QTEST_MAIN(TestWaypointDialogs)
#include "tst_waypointdialogs.moc"
