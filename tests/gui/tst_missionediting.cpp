// The map, the tree and the real editing dialogs together on the demo installation: a new
// mission's dialog cancelled leaves no trace, OK puts it everywhere; the tree's "Editer" opens
// the dialogs; and a mission built from nothing on the map and in the dialogs is saved, passes
// the command line's check and reads back identical.
#include "app/leftview.h"
#include "config/axw1config.h"
#include "dialogs/airmissioncontrols.h"
#include "dialogs/documentmissiondialogs.h"
#include "dialogs/orvanedlgaircraftmission.h"
#include "dialogs/orvanedlgchooserunway.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "map/orvaneviewmap.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/messageboxprompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Both paths come from the build: the demo installation and the command-line tool.
const QString kDemo = QStringLiteral(CARTAVAL_DEMO_INSTALL);
const QString kCli = QStringLiteral(CARTAVAL_CLI);

void Click(QWidget* w, QPoint at) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
}

void Choose(QComboBox* box, int index) {
    // setCurrentIndex emits no activated(), which Qt emits only for the user's choice, so it is
    // emitted here for the dialog's handlers.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void ChooseText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    // Fails with the missing text as its message, so a catalog change shows which entry is gone.
    QVERIFY2(index >= 0, qPrintable(text));
    Choose(box, index);
}

void Type(QLineEdit* field, const QString& text) {
    // Selecting first makes the typed text replace what the field held.
    field->selectAll();
    QTest::keyClicks(field, text);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, which never equals a saved file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the tree's items, depth first, as one list.
QStringList TreeTexts(const QTreeWidget& tree) {
    QStringList texts;
    // A std::function lets the lambda call itself for each child.
    std::function<void(const QTreeWidgetItem*)> walk = [&](const QTreeWidgetItem* item) {
        texts << item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i));
    return texts;
}

// Fills the air mission dialog as a designer would, with the catalog's first entries.
void FillFlight(QWidget* w, const QString& name) {
    // Meant to run from OnNextModal on the modal the map opens; the cast fails if another dialog
    // comes up.
    auto* dialog = qobject_cast<COrvaneDlgAircraftMission*>(w);
    QVERIFY(dialog);
    const CAirMissionControls& c = dialog->Controls();
    ChooseText(c.aircraftType, QStringLiteral("Belvix"));
    // The name is an editable combo box; its text is set and editTextChanged is also emitted for
    // the dialog.
    c.name->setEditText(name);
    emit c.name->editTextChanged(name);
    Choose(c.missionType, 0);
    ChooseText(c.alignment, QStringLiteral("FRIENDLY"));
    ChooseText(c.formation, QStringLiteral("USFighter"));
    ChooseText(c.size, QStringLiteral("2"));
    Choose(c.loadout, 0);
    Type(c.heading, QStringLiteral("90"));
    Type(c.speed, QStringLiteral("220"));
    QTest::mouseClick(c.ok, Qt::LeftButton);
}

void FillGroundUnit(QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    QVERIFY(dialog);
    // The ground dialog's fields are found by object name.
    const auto list = [dialog](const char* name) {
        return dialog->findChild<QComboBox*>(QLatin1String(name));
    };
    const auto field = [dialog](const char* name) {
        return dialog->findChild<QLineEdit*>(QLatin1String(name));
    };
    QVERIFY(list("unitType") && field("name"));
    ChooseText(list("unitType"), QStringLiteral("Tarask (Char Tarask)"));
    Type(field("name"), QStringLiteral("Colonne"));
    ChooseText(list("alignment"), QStringLiteral("ENEMY"));
    ChooseText(list("size"), QStringLiteral("4"));
    ChooseText(list("formation"), QStringLiteral("USTank"));
    Type(field("heading"), QStringLiteral("180"));
    Type(field("speed"), QStringLiteral("8"));
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        // The OK button is matched by its text with the '&' shortcut marker removed.
        if (b->text().remove(u'&') == QStringLiteral("OK"))
            QTest::mouseClick(b, Qt::LeftButton);
    }
}

} // namespace

class TestMissionEditing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cancellingANewMissionLeavesNoTrace();
    void okPutsTheNewMissionEverywhere();
    void theTreeEditsMissionsAndWaypoints();
    void aMissionBuiltOnTheMapIsSavedChecksAndReadsBack();

private:
    void OpenTheater(const char* theater);
    QPoint ViewPointOf(double x, double y) const;

    QTemporaryDir sandbox_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<DocumentMissionDialogs> dialogs_;
    std::unique_ptr<CLeftView> tree_;
    std::unique_ptr<COrvaneViewMap> map_;
};

void TestMissionEditing::initTestCase() {
    // Runs once before all the tests, with a directory that lives as long as the test object.
    KeepAwayFromTheUser(sandbox_.path());
}

void TestMissionEditing::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    // Each test gets a new home with French options pointing at the demo installation.
    QVERIFY(WriteFrenchOptions(home_->path(), kDemo));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
    dialogs_ = std::make_unique<DocumentMissionDialogs>(*doc_, TestConfig());
    tree_ = std::make_unique<CLeftView>(*doc_, *prompter_);
    // The tree's "Editer" opens these real dialogs.
    tree_->SetDialogs(dialogs_.get());
}

void TestMissionEditing::cleanup() {
    // Pending handlers are cancelled first so none answers a window while views are torn down; the
    // views go before the document they refer to.
    CancelPendingModals();
    map_.reset();
    tree_.reset();
    dialogs_.reset();
    doc_.reset();
    ResetTestConfig();
}

// A new document on `theater`, unmodified, with its map open and editing on.
void TestMissionEditing::OpenTheater(const char* theater) {
    ConfigInstallation installation(TestConfig());
    // Without the theater there is no map to load, so the test fails here.
    QVERIFY(doc_->ChangeTheater(theater, installation, *prompter_));
    {
        // Any message box the save raises is answered; the save is only there to clear the
        // modified flag.
        BoxAnswerer answerer; // whatever the save says, the tests start unmodified
        doc_->SaveFile(home_->filePath(QStringLiteral("start.msn")).toStdString(), *prompter_);
    }
    QVERIFY(!doc_->IsModified());
    map_ = std::make_unique<COrvaneViewMap>(*doc_, TestConfig());
    map_->resize(800, 600);
    map_->show();
    QVERIFY(QTest::qWaitForWindowExposed(map_.get()));
    QVERIFY(map_->LoadMap(*prompter_));
    map_->SetEditing(dialogs_.get(), prompter_.get());
}

QPoint TestMissionEditing::ViewPointOf(double x, double y) const {
    // Uses the map's current geometry, so the result is right at any zoom or scroll.
    const ViewPoint p = TheaterToViewPixel(map_->Geometry(), x, y);
    return {p.x, p.y};
}

void TestMissionEditing::cancellingANewMissionLeavesNoTrace() {
    OpenTheater("Valmerie");
    const QStringList treeBefore = TreeTexts(*tree_);
    // Lets the scroll bars settle first; otherwise the reference frame could differ from the final
    // one with no document change.
    QApplication::processEvents(); // the scroll bars take their place
    const QImage frameBefore = map_->RenderFrame();
    for (MapEditMode mode : {MapEditMode::AddAir, MapEditMode::AddGround, MapEditMode::AddNaval}) {
        map_->ToggleEditMode(mode);
        // Cancel with an edit made: the question answered Yes.
        OnNextModal([](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            QVERIFY(dialog);
            // Only an edited dialog asks; a question waited for in vain would answer the next
            // dialog instead.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("name"))) {
                Type(name, QStringLiteral("Brouillon"));
                AnswerNextBox(QMessageBox::Yes);
            }
            dialog->reject();
        });
        // Each click opens one dialog and ends the mode, so the next pass toggles a fresh mode.
        Click(map_->viewport(), QPoint(300, 300));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Clears any answer armed for a question that never came, so it cannot close the next
        // dialog.
        CancelPendingModals();
    }
    QVERIFY(doc_->Missions().empty());
    QVERIFY(!doc_->IsModified());
    QCOMPARE(TreeTexts(*tree_), treeBefore);
    // The map must look exactly as before, so a cancelled mission leaves no icon.
    QCOMPARE(map_->RenderFrame(), frameBefore);
    QCOMPARE(map_->SelectedMission(), nullptr);
}

void TestMissionEditing::okPutsTheNewMissionEverywhere() {
    OpenTheater("Valmerie");
    map_->ToggleEditMode(MapEditMode::AddAir);
    OnNextModal([](QWidget* w) { FillFlight(w, QStringLiteral("Faucon")); });
    const QPoint at(300, 300);
    Click(map_->viewport(), at);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(doc_->Missions().size(), size_t(1));
    const auto& flight = static_cast<const CAircraftMission&>(*doc_->Missions()[0]);
    QCOMPARE(flight.Name, std::string("Faucon"));
    QCOMPARE(flight.UnitType, std::string("Belvix"));
    QCOMPARE(flight.Position.z, 2500.0);
    // Maps the stored position back through the map's geometry; it must give the pixel clicked.
    QCOMPARE(ViewPointOf(flight.Position.x, flight.Position.y), at);
    QVERIFY(doc_->IsModified());
    QCOMPARE(map_->SelectedMission(), &flight);
    QVERIFY(tree_->ItemFor(&flight));
    // The tree labels a mission "name (size x type)".
    QCOMPARE(tree_->ItemFor(&flight)->text(0), QStringLiteral("Faucon (2 x Belvix)"));
}

// "Editer" on a waypoint item opens the air waypoint dialog; its OK replaces the flight and
// the item's label follows the new command.
void TestMissionEditing::theTreeEditsMissionsAndWaypoints() {
    OpenTheater("Valmerie");
    auto flight = std::make_unique<CAircraftMission>();
    flight->Name = "Alpha";
    flight->Alignment = "FRIENDLY";
    flight->UnitType = "Belvix";
    // One WAYPOINT waypoint gives the tree an item to edit.
    CWaypoint& w = flight->AddWaypoint();
    w.Command = "WAYPOINT";
    w.Speed = "200";
    w.Size = "500";
    const CMission& added = doc_->AddMission(std::move(flight));
    QTreeWidgetItem* item = tree_->ItemFor(added.Waypoints[0].get());
    QVERIFY(item);
    tree_->setCurrentItem(item);
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        QVERIFY(dialog);
        QComboBox* commands = nullptr;
        for (QComboBox* box : dialog->findChildren<QComboBox*>()) {
            // The commands box is the one whose entries include INITIAL_POINT.
            if (box->findText(QStringLiteral("INITIAL_POINT")) >= 0)
                commands = box;
        }
        QVERIFY(commands);
        ChooseText(commands, QStringLiteral("INITIAL_POINT"));
        dialog->accept();
    });
    tree_->EditCurrent();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Read again from the document, not through `added`, since OK puts a new mission object in the
    // list.
    const CMission& edited = *doc_->Missions()[0];
    QCOMPARE(edited.Waypoints[0]->Command, std::string("INITIAL_POINT"));
    QCOMPARE(tree_->ItemFor(edited.Waypoints[0].get())->text(0),
             QStringLiteral("WP 01 (INITIAL_POINT)"));

    // The mission item opens the air mission dialog; Cancel without a change asks nothing.
    tree_->setCurrentItem(tree_->ItemFor(&edited));
    OnNextModal([](QWidget* w) {
        QVERIFY(qobject_cast<COrvaneDlgAircraftMission*>(w));
        qobject_cast<QDialog*>(w)->reject();
    });
    tree_->EditCurrent();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Cancel leaves the very same mission object in the document.
    QCOMPARE(doc_->Missions()[0].get(), &edited);
}

// A flight placed on the map with its dialog, three waypoints clicked, a landing chosen, an
// enemy column placed, the flight made the client: the file passes the command line's check
// with no message and reads back as the same text.
void TestMissionEditing::aMissionBuiltOnTheMapIsSavedChecksAndReadsBack() {
    OpenTheater("Valmerie");
    QWidget* v = map_->viewport();
    map_->ToggleEditMode(MapEditMode::AddAir);
    OnNextModal([](QWidget* w) { FillFlight(w, QStringLiteral("Faucon")); });
    // The flight's dialog opens inside this click and is filled and accepted by the handler.
    Click(v, QPoint(200, 400));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(doc_->Missions().size(), size_t(1));
    map_->ToggleEditMode(MapEditMode::AddWaypoints);
    // Each click adds a waypoint to the selected new flight.
    for (QPoint p : {QPoint(300, 350), QPoint(400, 300), QPoint(500, 350)})
        Click(v, p);
    map_->ToggleEditMode(MapEditMode::AddWaypoints);
    OnNextModal([](QWidget* w) {
        auto* dialog = qobject_cast<COrvaneDlgChooseRunway*>(w);
        QVERIFY(dialog);
        QVERIFY(dialog->List()->topLevelItemCount() > 0);
        // The first runway in the list is taken; the list must hold at least one.
        dialog->List()->setCurrentItem(dialog->List()->topLevelItem(0));
        dialog->accept();
    });
    map_->LandSelectedFlight();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const CMission* flight = doc_->Missions()[0].get();
    // Three clicked waypoints plus three from the landing, the last being the touchdown.
    QCOMPARE(flight->Waypoints.size(), size_t(6));
    QCOMPARE(flight->Waypoints[5]->Command, std::string("LAND_TOUCHDOWN"));
    map_->MakeSelectedClientFlight();
    QCOMPARE(doc_->PlayerFlight(), flight);

    map_->ToggleEditMode(MapEditMode::AddGround);
    OnNextModal([](QWidget* w) { FillGroundUnit(w); });
    Click(v, QPoint(600, 200));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(doc_->Missions().size(), size_t(2));

    const QString path = home_->filePath(QStringLiteral("built.msn"));
    QVERIFY(doc_->SaveFile(path.toStdString(), *prompter_));
    QProcess check;
    check.start(kCli, {QStringLiteral("check"), path, QStringLiteral("--install"), kDemo});
    // The check may take up to 30 s; anything on standard error fails the test and is shown.
    QVERIFY(check.waitForFinished(30000));
    const QByteArray said = check.readAllStandardError();
    QVERIFY2(said.isEmpty(), said.constData());
    QCOMPARE(check.exitCode(), 0);

    const QByteArray saved = ReadAll(path);
    COrvaneDoc reread;
    reread.ReadMissionText(saved.toStdString());
    // The player flight and the objectives are resolved as after opening a file, so the text
    // written back can be compared.
    reread.ResolvePlayerFlight();
    MessageBoxPrompter silent(nullptr);
    reread.ResolveObjectives(silent);
    // Writing the re-read document must give the saved bytes exactly.
    QCOMPARE(QByteArray::fromStdString(reread.MissionText(silent)), saved);
}

QTEST_MAIN(TestMissionEditing)
#include "tst_missionediting.moc"
