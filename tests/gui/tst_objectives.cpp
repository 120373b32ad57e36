// The objectives view over a real document on the "Vallee" theater, offscreen: what each flight
// may aim at, a choice written into the document and seen by the tree, and the rows following
// the missions.
#include "app/leftview.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "mission/aircraftmission.h"
#include "objectives/orvaneviewobjectives.h"
#include "platform/messageboxprompter.h"
#include "widgets/propertylist.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {

const QString kFriendly = QStringLiteral("Missions aériennes alliées");
const QString kEnemy = QStringLiteral("Missions aériennes ennemies");

std::string Flight(int number, const char* name, const char* side, const char* type,
                   const char* objective) {
    return "[AircraftMission00" + std::to_string(number) + "]\r\nName=" + name +
           "\r\nAircraftType=" + (std::string(side) == "FRIENDLY" ? "Faucon" : "Mig") +
           "\r\nAlignment=" + side + "\r\nMissionType=" + type + "\r\n" + objective + "\r\n\r\n";
}

// Air missions, in order: 1 Alpha, 2 Bravo, 3 and 4 Rouge (the same label twice), 5 Delta
// (a type that takes no objective), 6 Noir, 7 Chasseur, 8 Vert; ground: 1 Colonne, 2 Convoi.
// Every objective is valid, so opening asks nothing.
std::string MissionText() {
    return "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n[MissionData]\r\nPlayerMissionID="
           "1\r\n\r\n" +
           Flight(1, "Alpha", "FRIENDLY", "ESCORT", "ObjectiveID=2") +
           Flight(2, "Bravo", "FRIENDLY", "STRIKE", "TargetArea=Pont") +
           Flight(3, "Rouge", "ENEMY", "ESCORT", "ObjectiveID=6") +
           Flight(4, "Rouge", "ENEMY", "ESCORT", "ObjectiveID=6") +
           Flight(5, "Delta", "FRIENDLY", "PATROUILLE", "") +
           Flight(6, "Noir", "ENEMY", "STRIKE", "") +
           Flight(7, "Chasseur", "FRIENDLY", "CAP", "ObjectiveID=6") +
           Flight(8, "Vert", "ENEMY", "CAS", "ObjectiveID=2") +
           "[GroundMission001]\r\nName=Colonne\r\nAlignment=ENEMY\r\n\r\n"
           "[GroundMission002]\r\nName=Convoi\r\nAlignment=FRIENDLY\r\n";
}

struct Recorder : DocumentObserver {
    std::vector<DocumentChange> changes;
    void OnDocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
};

} // namespace

class TestObjectives : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rowsFollowTypeAndSide();
    void choiceIsWrittenIntoTheDocument_data();
    void choiceIsWrittenIntoTheDocument();
    void ownWriteKeepsTheList();
    void closingTheViewWritesTheOpenChoice();
    void rowsFollowAddedAndRemovedMissions();

private:
    int RowOf(const QString& group, const QString& label) const;
    // Opens the row's drop-down, picks `choice`, and activates the row again, which closes the
    // drop-down (writing the choice) and opens a new one.
    void Choose(int row, const QString& choice);

    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<CLeftView> tree_;
    std::unique_ptr<COrvaneViewObjectives> view_;
};

void TestObjectives::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
    ConfigInstallation installation(TestConfig());
    QVERIFY(doc_->OpenMissionText(MissionText(), installation, *prompter_));
    tree_ = std::make_unique<CLeftView>(*doc_, *prompter_);
    view_ = std::make_unique<COrvaneViewObjectives>(*doc_);
    view_->resize(700, 400);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
}

void TestObjectives::cleanup() {
    view_.reset();
    tree_.reset();
    prompter_.reset();
    doc_.reset();
    ResetTestConfig();
}

int TestObjectives::RowOf(const QString& group, const QString& label) const {
    CPropertyList* list = view_->List();
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->RowKey(row) == CPropertyList::Key{group, label})
            return row;
    }
    return -1;
}

void TestObjectives::Choose(int row, const QString& choice) {
    CPropertyList* list = view_->List();
    list->ActivateRow(row);
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    QVERIFY(combo != nullptr);
    const int index = combo->findText(choice, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(choice));
    combo->setCurrentIndex(index);
    list->ActivateRow(row);
}

// Friendly flights first, each group in document order; the value and the choices by type and
// side; a label shown twice gets a number; a type without objective has no choice.
void TestObjectives::rowsFollowTypeAndSide() {
    struct Row {
        QString group, label, value, options;
    };
    const QList<Row> expected{
        {kFriendly, {}, {}, {}},
        {kFriendly, "Alpha (1 x Faucon) ESCORT", "Bravo", "Alpha|Bravo|Delta|Chasseur"},
        {kFriendly, "Bravo (1 x Faucon) STRIKE", "Pont", ""}, // no enemy area in the theater
        {kFriendly, "Delta (1 x Faucon) PATROUILLE", "", ""},
        {kFriendly, "Chasseur (1 x Faucon) CAP", "Noir", "Rouge|Rouge|Noir|Vert"},
        {kEnemy, {}, {}, {}},
        {kEnemy, "Rouge (1 x Mig) ESCORT", "Noir", "Rouge|Rouge|Noir|Vert"},
        {kEnemy, "Rouge (1 x Mig) ESCORT (2)", "Noir", "Rouge|Rouge|Noir|Vert"},
        {kEnemy, "Noir (1 x Mig) STRIKE", "", "Base Nord"},
        {kEnemy, "Vert (1 x Mig) CAS", "Convoi", "Convoi"},
    };
    CPropertyList* list = view_->List();
    QCOMPARE(list->RowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        const Row& e = expected[row];
        QCOMPARE(list->RowKey(row), (CPropertyList::Key{e.group, e.label}));
        const PropertyRecord* record = list->Record(list->RowKey(row));
        QVERIFY(record != nullptr);
        QCOMPARE(record->value, e.value);
        QCOMPARE(record->options, e.options);
    }
    QCOMPARE(view_->FlightAt(7), doc_->AirMissions()[3]);

    // The drop-down of a type without objective holds only the empty entry.
    list->ActivateRow(RowOf(kFriendly, "Delta (1 x Faucon) PATROUILLE"));
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    QVERIFY(combo != nullptr);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QString());

    QCOMPARE(list->geometry(), view_->rect().adjusted(8, 8, -8, -8));
    view_->resize(500, 300);
    QCOMPARE(list->geometry(), view_->rect().adjusted(8, 8, -8, -8));
}

void TestObjectives::choiceIsWrittenIntoTheDocument_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("flight");    // of the air missions
    QTest::addColumn<int>("objective"); // of the missions, -1 none
    QTest::addColumn<QString>("area");
    QTest::newRow("friendly escort") << kFriendly << "Alpha (1 x Faucon) ESCORT"
                                     << "Chasseur" << 0 << 6 << "";
    QTest::newRow("shared name, the later wins") << kFriendly << "Chasseur (1 x Faucon) CAP"
                                                 << "Rouge" << 6 << 3 << "";
    QTest::newRow("enemy escort") << kEnemy << "Rouge (1 x Mig) ESCORT (2)"
                                  << "Vert" << 3 << 7 << "";
    QTest::newRow("empty entry, no objective") << kEnemy << "Vert (1 x Mig) CAS"
                                               << "" << 7 << -1 << "";
    QTest::newRow("strike area") << kEnemy << "Noir (1 x Mig) STRIKE"
                                 << "Base Nord" << 5 << -1 << "Base Nord";
}

// One edit in the document: modified, one change told, the tree relabels the flight.
void TestObjectives::choiceIsWrittenIntoTheDocument() {
    QFETCH(QString, group);
    QFETCH(QString, label);
    QFETCH(QString, choice);
    QFETCH(int, flight);
    QFETCH(int, objective);
    QFETCH(QString, area);
    const CAircraftMission* chosen = doc_->AirMissions()[flight];
    QTreeWidgetItem* item = tree_->ItemFor(chosen);
    QVERIFY(item != nullptr);
    const QString treeLabel = item->text(0);
    item->setText(0, "stale");
    Recorder seen;
    doc_->AddObserver(&seen);
    QVERIFY(!doc_->IsModified());

    Choose(RowOf(group, label), choice);
    doc_->RemoveObserver(&seen);
    QCOMPARE(chosen->ObjectiveMission, objective < 0 ? nullptr : doc_->Missions()[objective].get());
    QCOMPARE(QString::fromStdString(chosen->TargetArea), area);
    QVERIFY(doc_->IsModified());
    QCOMPARE(seen.changes.size(), size_t(1));
    QCOMPARE(seen.changes[0].kind, ChangeKind::Mission);
    QCOMPARE(seen.changes[0].mission, chosen);
    QCOMPARE(item->text(0), treeLabel);
    QCOMPARE(*view_->List()->Value(group, label), choice);
}

// Moving on to another row writes the choice; the list stays as the user left it: the row
// moved to keeps its editor, a folded group stays folded.
void TestObjectives::ownWriteKeepsTheList() {
    CPropertyList* list = view_->List();
    list->ActivateRow(RowOf(kEnemy, {}));
    QCOMPARE(list->RowCount(), 6);
    const int alpha = RowOf(kFriendly, "Alpha (1 x Faucon) ESCORT");
    list->ActivateRow(alpha);
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    QVERIFY(combo != nullptr);
    combo->setCurrentIndex(combo->findText("Delta"));
    list->ActivateRow(alpha + 1);
    QCOMPARE(doc_->AirMissions()[0]->ObjectiveMission, doc_->Missions()[4].get());
    QCOMPARE(list->RowCount(), 6);
    QCOMPARE(list->CurrentRow(), alpha + 1);
    QVERIFY(list->OpenEditor() != nullptr && list->OpenEditor() != combo);
}

// The frame replaces the view while a drop-down is open: the choice is not lost.
void TestObjectives::closingTheViewWritesTheOpenChoice() {
    CPropertyList* list = view_->List();
    list->ActivateRow(RowOf(kEnemy, "Noir (1 x Mig) STRIKE"));
    auto* combo = qobject_cast<QComboBox*>(list->OpenEditor());
    QVERIFY(combo != nullptr);
    combo->setCurrentIndex(combo->findText("Base Nord"));
    view_.reset();
    QCOMPARE(doc_->AirMissions()[5]->TargetArea, std::string("Base Nord"));
}

void TestObjectives::rowsFollowAddedAndRemovedMissions() {
    auto added = std::make_unique<CAircraftMission>();
    added->Name = "Neuf";
    added->UnitType = "Faucon";
    added->Alignment = "FRIENDLY";
    added->MissionType = "SWEEP";
    const CMission& neuf = doc_->AddMission(std::move(added), 2);
    CPropertyList* list = view_->List();
    const int row = RowOf(kFriendly, "Neuf (1 x Faucon) SWEEP");
    QCOMPARE(row, 3); // in document order, after Bravo
    QCOMPARE(view_->FlightAt(row), &neuf);
    QCOMPARE(list->Record(list->RowKey(1))->options,
             QStringLiteral("Alpha|Bravo|Neuf|Delta|Chasseur"));

    // Bravo goes: its row and its name go, and Alpha, which escorted it, has no objective.
    QVERIFY(doc_->RemoveMission(doc_->Missions()[1].get()));
    QCOMPARE(RowOf(kFriendly, "Bravo (1 x Faucon) STRIKE"), -1);
    QCOMPARE(list->RowCount(), 10);
    QCOMPARE(*list->Value(kFriendly, "Alpha (1 x Faucon) ESCORT"), QString());
    QCOMPARE(list->Record(list->RowKey(1))->options, QStringLiteral("Alpha|Neuf|Delta|Chasseur"));
    QVERIFY(doc_->RemoveMission(doc_->Missions()[2].get())); // the first Rouge
    QCOMPARE(RowOf(kEnemy, "Rouge (1 x Mig) ESCORT (2)"), -1);
    QCOMPARE(view_->FlightAt(RowOf(kEnemy, "Rouge (1 x Mig) ESCORT")), doc_->AirMissions()[2]);
}

QTEST_MAIN(TestObjectives)
#include "tst_objectives.moc"
