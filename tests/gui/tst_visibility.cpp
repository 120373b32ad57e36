// What the map shows: the unit visibility dialog over a real document and the display options
// dialog over a configuration read from a temporary folder, both driven with the mouse and
// the keyboard as a user would.
#include "config/axw1config.h"
#include "dialogs/orvaneoptionsaffichage.h"
#include "dialogs/orvaneshowhideunitsdlg.h"
#include "document/documentobserver.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "mission/mission.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Air, ground and naval missions of both sides, and one of each kind on neither side.
const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n\r\n"
    "[AircraftMission002]\r\nName=Bravo\r\nAircraftType=Vautour\r\nAlignment=ENEMY\r\n\r\n"
    "[AircraftMission003]\r\nName=Charlie\r\nAircraftType=Faucon\r\nAlignment=NEUTRAL\r\n\r\n"
    "[GroundMission001]\r\nName=Colonne\r\nGroundObjectType=Char\r\nAlignment=ENEMY\r\n\r\n"
    "[GroundMission002]\r\nName=Convoi\r\nGroundObjectType=Camion\r\nAlignment=FRIENDLY\r\n"
    "\r\n"
    "[GroundMission003]\r\nName=Fregate\r\nGroundObjectType=Aviso\r\nAlignment=FRIENDLY\r\n"
    "NavalObject=TRUE\r\n\r\n"
    "[GroundMission004]\r\nName=Epave\r\nGroundObjectType=Cargo\r\nNavalObject=TRUE\r\n";

// The general types are keyed in lower case ("radar=0") and one has a value other than 0 or 1
// ("MISC=2"); the custom section also holds "Radar=1". The tests expect the standard RADAR to
// start unticked all the same, and the icon size to start at the 50% step.
const char* const kOptions = "[GeneralOptions]\r\nlanguage=Fran\xE7"
                             "ais\r\nAXW1InstallPath=\r\nTargetsIconSizePercent=50\r\n\r\n"
                             "[GeneralTargetTypes]\r\nradar=0\r\nMISC=2\r\n\r\n"
                             "[CustomTargetTypes]\r\nBUNKER=1\r\nDEPOT=0\r\nRadar=1\r\n";

// Records every change notification in arrival order, so a test can count how many edits a dialog
// wrote and inspect them; the tests clear it after their own setup edits.
class ChangeLog : public DocumentObserver {
public:
    void OnDocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
    std::vector<DocumentChange> changes;
};

// An unreadable or missing file yields an empty array; callers compare the raw bytes, "\r\n" line
// ends included.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every item as "parent/.../item", with " [x]" or " [ ]" when it has a check box.
QStringList Dump(const QTreeWidgetItem* item, const QString& path) {
    // The prefix grows by one "text/" per level, so a leaf reads like "Missions
    // Aériennes/Alliées/Alpha (1 x Faucon) [x]". Any state other than Checked, partial included,
    // prints as "[ ]".
    QString line = path + item->text(0);
    if (item->flags() & Qt::ItemIsUserCheckable)
        line +=
            item->checkState(0) == Qt::Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
    QStringList lines{line};
    for (int i = 0; i < item->childCount(); ++i)
        lines += Dump(item->child(i), path + item->text(0) + u'/');
    return lines;
}

// Top-level items start with an empty prefix, so the tree becomes one flat list in display order,
// which a single QCOMPARE can check.
QStringList Dump(const QTreeWidget* tree) {
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        lines += Dump(tree->topLevelItem(i), QString());
    return lines;
}

// The item at the end of `path`, texts from the top level down.
QTreeWidgetItem* Item(const QTreeWidget* tree, const QStringList& path) {
    // A null `found` stands for the invisible root, so the first text is matched among the
    // top-level items. The first item whose text matches wins. A missing level yields nullptr, and
    // an empty path yields nullptr too.
    QTreeWidgetItem* found = nullptr;
    for (const QString& text : path) {
        const int count = found ? found->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* c = found ? found->child(i) : tree->topLevelItem(i);
            if (c->text(0) == text)
                next = c;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

// A mouse click in the middle of the item's check box.
void ClickCheckBox(QTreeWidget* tree, QTreeWidgetItem* item) {
    // Scrolling first keeps the item inside the viewport; an item out of view would give a rect
    // that the click cannot reach.
    tree->scrollToItem(item);
    // The option is filled as a delegate would fill it for a checkable item, so the style places
    // the indicator where the view draws it.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    const QRect box =
        tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // Item rects are in viewport coordinates, so the click goes to the viewport and not to the
    // tree widget itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
}

// The space bar on the item, as after moving to it with the arrow keys.
void PressSpaceOn(QTreeWidget* tree, QTreeWidgetItem* item) {
    // Space acts on the current item: the standard delegate toggles the check state of the current
    // index on Key_Space.
    tree->setCurrentItem(item);
    QTest::keyClick(tree, Qt::Key_Space);
}

QPushButton* ButtonNamed(const QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        // Ampersands are stripped so callers can name a button by its visible caption whatever its
        // mnemonic letter. The first match is returned, and nullptr if no button matches.
        if (b->text().remove(u'&') == text)
            return b;
    }
    return nullptr;
}

QStringList LabelTexts(const QWidget* dialog) {
    // Collects every descendant label, so the size label and the slider's end captions are
    // included.
    QStringList texts;
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

// QtTest calls init before each test function, and before each data row, and calls cleanup after
// it. Every test therefore gets a fresh document with all seven missions visible, an empty change
// log and a new temporary folder.
class TestVisibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unitTreeListsMissionsByKindAndSide();
    void ticksByMouseAndSpaceAreWrittenAsOneEditOnFermer();
    void showAllAndHideAllReachEveryMission_data();
    void showAllAndHideAllReachEveryMission();
    void closingWithoutAChangeWritesNothing_data();
    void closingWithoutAChangeWritesNothing();

    void displayOptionsListEachCategoryOnceWithItsTick();
    void displayOptionsOkWritesTheTicksAndTheSizeAndSaves();
    void iconSizeSliderStepsAndStoredSize_data();
    void iconSizeSliderStepsAndStoredSize();
    void displayOptionsCancelChangesNothing();
    void displayOptionsReportAnOptionsFileThatCannotBeWritten();

    void textsAndMnemonicsInFrenchAndEnglish();

private:
    // Returns the first mission with that name, or nullptr; VisibleOf dereferences the result, so
    // it must only be given names from kMission.
    const CMission* MissionNamed(const std::string& name) const;
    int VisibleOf(const std::string& name) const { return MissionNamed(name)->Visible; }
    // Writes kOptions as "app/options.ini" under the temporary folder and builds the configuration
    // on that folder. It returns nullptr if the write fails, which each caller checks with
    // QVERIFY.
    std::unique_ptr<CAXW1Config> ConfigFromFixture();

    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<COrvaneDoc> doc_;
    // A plain member, so cleanup must detach it from the document before the document is
    // destroyed.
    ChangeLog log_;
};

void TestVisibility::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    KeepAwayFromTheUser(temp_->path());
    doc_ = std::make_unique<COrvaneDoc>();
    // Three aircraft sections and four ground sections give seven missions; the two NavalObject
    // ones are still ground missions in the text.
    doc_->ReadMissionText(kMission);
    QCOMPARE(doc_->Missions().size(), size_t(7));
    doc_->AddObserver(&log_);
    // Cleared after attaching, so each test starts with an empty log whatever the setup reported.
    log_.changes.clear();
}

void TestVisibility::cleanup() {
    // Runs before the document goes, so no pending modal is left to outlive this test.
    CancelPendingModals();
    // Detaching before reset means the document holds no pointer to log_ after this test.
    doc_->RemoveObserver(&log_);
    doc_.reset();
    temp_.reset();
}

const CMission* TestVisibility::MissionNamed(const std::string& name) const {
    for (const auto& m : doc_->Missions()) {
        if (m->Name == name)
            return m.get();
    }
    return nullptr;
}

std::unique_ptr<CAXW1Config> TestVisibility::ConfigFromFixture() {
    const QString app = temp_->filePath(QStringLiteral("app"));
    if (!WriteTestFile(app, QStringLiteral("options.ini"), kOptions))
        return nullptr;
    return std::make_unique<CAXW1Config>(app.toStdString());
}

// Each mission under its kind and side, in document order; a mission of neither side right
// under its kind, after the sides.
void TestVisibility::unitTreeListsMissionsByKindAndSide() {
    // Hidden before the dialog is built: the dialog takes its initial ticks from the Visible
    // flags, so these two dump as "[ ]".
    doc_->SetMissionVisible(MissionNamed("Bravo"), false);
    doc_->SetMissionVisible(MissionNamed("Epave"), false);
    // Never shown; the tree is already filled once the dialog has been constructed.
    COrvaneShowHideUnitsDlg dialog(*doc_);
    const QStringList expected{
        QStringLiteral(u"Missions Aériennes"),
        QStringLiteral(u"Missions Aériennes/Alliées"),
        QStringLiteral(u"Missions Aériennes/Alliées/Alpha (1 x Faucon) [x]"),
        QStringLiteral(u"Missions Aériennes/Ennemies"),
        QStringLiteral(u"Missions Aériennes/Ennemies/Bravo (1 x Vautour) [ ]"),
        QStringLiteral(u"Missions Aériennes/Charlie (1 x Faucon) [x]"),
        QStringLiteral(u"Missions Terrestres"),
        QStringLiteral(u"Missions Terrestres/Alliées"),
        QStringLiteral(u"Missions Terrestres/Alliées/Convoi (1 x Camion) [x]"),
        QStringLiteral(u"Missions Terrestres/Ennemies"),
        QStringLiteral(u"Missions Terrestres/Ennemies/Colonne (1 x Char) [x]"),
        QStringLiteral(u"Missions Navales"),
        QStringLiteral(u"Missions Navales/Alliées"),
        QStringLiteral(u"Missions Navales/Alliées/Fregate (1 x Aviso) [x]"),
        QStringLiteral(u"Missions Navales/Ennemies"),
        QStringLiteral(u"Missions Navales/Epave (1 x Cargo) [ ]"),
    };
    // "Missions Navales/Ennemies" is listed with no children, so each side node appears under
    // every kind even when empty. Epave has no Alignment key and lands directly under the naval
    // kind, after the sides.
    QCOMPARE(Dump(dialog.Tree()), expected);
    // Only nodes that have children are visited, so the empty naval Ennemies node is not required
    // to be expanded.
    QTreeWidgetItemIterator it(dialog.Tree(), QTreeWidgetItemIterator::HasChildren);
    for (; *it; ++it)
        QVERIFY2((*it)->isExpanded(), qPrintable((*it)->text(0)));
    const QStringList alpha{QStringLiteral(u"Missions Aériennes"), QStringLiteral(u"Alliées"),
                            QStringLiteral("Alpha (1 x Faucon)")};
    // Leaf items map back to their mission pointer; kind and side nodes map to nullptr.
    QCOMPARE(dialog.MissionOf(Item(dialog.Tree(), alpha)), MissionNamed("Alpha"));
    QCOMPARE(dialog.MissionOf(Item(dialog.Tree(), {QStringLiteral(u"Missions Aériennes")})),
             nullptr);
}

void TestVisibility::ticksByMouseAndSpaceAreWrittenAsOneEditOnFermer() {
    // All missions start visible here. The sequence below unticks Alpha with the mouse and Epave
    // with the space bar, and toggles Convoi twice, so that it ends where it started.
    COrvaneShowHideUnitsDlg dialog(*doc_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* tree = dialog.Tree();
    ClickCheckBox(tree,
                  Item(tree, {QStringLiteral(u"Missions Aériennes"), QStringLiteral(u"Alliées"),
                              QStringLiteral("Alpha (1 x Faucon)")}));
    PressSpaceOn(tree, Item(tree, {QStringLiteral("Missions Navales"),
                                   QStringLiteral("Epave (1 x Cargo)")}));
    QTreeWidgetItem* convoi =
        Item(tree, {QStringLiteral("Missions Terrestres"), QStringLiteral(u"Alliées"),
                    QStringLiteral("Convoi (1 x Camion)")});
    PressSpaceOn(tree, convoi);
    // Shows that a single space press has already toggled Convoi before the second one restores
    // it.
    QCOMPARE(convoi->checkState(0), Qt::Unchecked);
    PressSpaceOn(tree, convoi);
    QVERIFY2(log_.changes.empty(), "nothing is written before Fermer");
    // Alpha's box is unticked, but the document still shows it as visible.
    QCOMPARE(VisibleOf("Alpha"), 1);

    // One change of kind Mission with a null mission pointer stands for a single edit covering
    // both missions, not one edit per mission.
    QTest::mouseClick(ButtonNamed(&dialog, QStringLiteral("Fermer")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(log_.changes.size(), size_t(1));
    QCOMPARE(log_.changes[0].kind, ChangeKind::Mission);
    QCOMPARE(log_.changes[0].mission, nullptr);
    QVERIFY(doc_->IsModified());
    for (const auto& m : doc_->Missions()) {
        const bool hidden = m->Name == "Alpha" || m->Name == "Epave";
        QVERIFY2(m->Visible == (hidden ? 0 : 1), m->Name.c_str());
    }
}

// Each row starts from a different hidden set: some missions, none, or all of them. In every row
// the button therefore changes at least one flag, and exactly one edit is expected.
void TestVisibility::showAllAndHideAllReachEveryMission_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byMnemonic");
    QTest::addColumn<QStringList>("hiddenBefore");
    QTest::addColumn<int>("visibleAfter");
    const QStringList some{QStringLiteral("Bravo"), QStringLiteral("Charlie")};
    const QStringList all{QStringLiteral("Alpha"),   QStringLiteral("Bravo"),
                          QStringLiteral("Charlie"), QStringLiteral("Colonne"),
                          QStringLiteral("Convoi"),  QStringLiteral("Fregate"),
                          QStringLiteral("Epave")};
    QTest::newRow("hide all, clicked") << QStringLiteral("Tout masquer") << false << some << 0;
    QTest::newRow("hide all, Alt+M")
        << QStringLiteral("Tout masquer") << true << QStringList() << 0;
    QTest::newRow("show all, clicked") << QStringLiteral("Tout afficher") << false << all << 1;
    QTest::newRow("show all, Alt+A") << QStringLiteral("Tout afficher") << true << some << 1;
}

// Missions of neither side (Charlie, Epave) are shown and hidden with the others.
void TestVisibility::showAllAndHideAllReachEveryMission() {
    QFETCH(QString, button);
    QFETCH(bool, byMnemonic);
    QFETCH(QStringList, hiddenBefore);
    QFETCH(int, visibleAfter);
    for (const QString& name : hiddenBefore)
        doc_->SetMissionVisible(MissionNamed(name.toStdString()), false);
    log_.changes.clear();

    COrvaneShowHideUnitsDlg dialog(*doc_);
    dialog.show();
    // Waiting for activation, not only exposure, because Alt shortcuts are delivered only to the
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (byMnemonic) {
        // The letter is read from the button's current caption, so the row follows whatever
        // mnemonic the caption carries.
        const QChar key = Mnemonic(ButtonNamed(&dialog, button)->text());
        QTest::keyClick(&dialog, key.toLatin1(), Qt::AltModifier);
    } else {
        QTest::mouseClick(ButtonNamed(&dialog, button), Qt::LeftButton);
    }
    // Retried until no box of the opposite state remains; the filter matches the "[ ]" or "[x]"
    // suffix anywhere in a line.
    QTRY_VERIFY(Dump(dialog.Tree())
                    .filter(visibleAfter ? QStringLiteral("[ ]") : QStringLiteral("[x]"))
                    .isEmpty());
    // Alt+F reaches Fermer, which accepts the dialog and writes the edit.
    QTest::keyClick(&dialog, 'f', Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(log_.changes.size(), size_t(1));
    for (const auto& m : doc_->Missions())
        QVERIFY2(m->Visible == visibleAfter, m->Name.c_str());
}

// Escape and the window close discard a single toggle. Fermer follows two toggles, which cancel
// out, so in every row no flag differs when the dialog closes.
void TestVisibility::closingWithoutAChangeWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("spaces");
    QTest::newRow("Escape after a change") << QStringLiteral("escape") << 1;
    QTest::newRow("close button after a change") << QStringLiteral("close") << 1;
    QTest::newRow("Fermer after a change undone") << QStringLiteral("fermer") << 2;
}

// Only Fermer writes, and a document whose flags all stay is not marked modified.
void TestVisibility::closingWithoutAChangeWritesNothing() {
    QFETCH(QString, how);
    QFETCH(int, spaces);
    COrvaneShowHideUnitsDlg dialog(*doc_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidgetItem* bravo =
        Item(dialog.Tree(), {QStringLiteral(u"Missions Aériennes"), QStringLiteral("Ennemies"),
                             QStringLiteral("Bravo (1 x Vautour)")});
    // One press leaves Bravo unticked; two presses bring it back to ticked.
    for (int i = 0; i < spaces; ++i)
        PressSpaceOn(dialog.Tree(), bravo);
    if (how == QStringLiteral("escape"))
        QTest::keyClick(dialog.Tree(), Qt::Key_Escape);
    else if (how == QStringLiteral("close"))
        dialog.close();
    else
        QTest::keyClick(dialog.Tree(), Qt::Key_Return); // "Fermer" is the default button
    // Checked at once, without QTRY, so each way of closing is expected to hide the dialog
    // synchronously.
    QVERIFY(!dialog.isVisible());
    // Escape and close() reject the dialog, while Return accepts it.
    QCOMPARE(dialog.result(),
             int(how == QStringLiteral("fermer") ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(log_.changes.empty());
    QVERIFY(!doc_->IsModified());
    // Bravo stays visible in every row, the discarded toggle included.
    QCOMPARE(VisibleOf("Bravo"), 1);
}

// A custom entry that repeats a standard category ("Radar") is not listed a second time.
void TestVisibility::displayOptionsListEachCategoryOnceWithItsTick() {
    const auto config = ConfigFromFixture();
    QVERIFY(config);
    COrvaneOptionsAffichage dialog(*config);
    QTreeWidget* tree = dialog.Tree();
    QCOMPARE(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* standard = tree->topLevelItem(0);
    QTreeWidgetItem* custom = tree->topLevelItem(1);
    QCOMPARE(standard->text(0), QStringLiteral("Types de cibles standards"));
    QCOMPARE(custom->text(0), QStringLiteral(u"Types de cibles spécifiques"));
    QStringList general;
    for (const auto& type : config->GetGeneralTargetTypes())
        general << QString::fromStdString(type.category);
    // Twenty categories although the file names only two, so the standard list is taken from the
    // configuration, not just from the file's entries.
    QCOMPARE(general.size(), 20);
    QCOMPARE(ChildTexts(standard), general);
    QCOMPARE(ChildTexts(custom), (QStringList{QStringLiteral("BUNKER"), QStringLiteral("DEPOT")}));
    // Only MISC (value 2), RADAR (value 0) and DEPOT (value 0) are unticked. Every other standard
    // type is ticked, including those the file never mentions.
    const QStringList unticked = Dump(tree).filter(QStringLiteral("[ ]"));
    QCOMPARE(unticked, (QStringList{QStringLiteral("Types de cibles standards/MISC [ ]"),
                                    QStringLiteral("Types de cibles standards/RADAR [ ]"),
                                    QStringLiteral(u"Types de cibles spécifiques/DEPOT [ ]")}));
    // Group nodes carry no check box, so they cannot be ticked as a whole.
    QVERIFY(!(standard->flags() & Qt::ItemIsUserCheckable));

    // The slider counts steps of ten percent: value 5 is shown as 50%.
    QCOMPARE(dialog.Slider()->value(), 5);
    QCOMPARE(dialog.SizeLabel()->text(), QStringLiteral("50%"));
    const QStringList labels = LabelTexts(&dialog);
    QVERIFY2(labels.contains(QStringLiteral("10% (2 pixels)")), qPrintable(labels.join(u'|')));
    QVERIFY2(labels.contains(QStringLiteral("100% (24 pixels)")), qPrintable(labels.join(u'|')));
}

// Every tick is written, the untouched ones too (MISC's "2" becomes "0", as the map reads it);
// RADAR, ticked here, is not undone by the custom "Radar" the options also hold. The size is
// reached with Alt+T and moved with the keyboard.
void TestVisibility::displayOptionsOkWritesTheTicksAndTheSizeAndSaves() {
    const auto config = ConfigFromFixture();
    QVERIFY(config);
    COrvaneOptionsAffichage dialog(*config);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTreeWidget* tree = dialog.Tree();
    const QString standard = QStringLiteral("Types de cibles standards");
    // RADAR starts unticked and WINDSOCK ticked, so the click ticks RADAR and the space bar
    // unticks WINDSOCK; DEPOT goes from 0 to ticked.
    ClickCheckBox(tree, Item(tree, {standard, QStringLiteral("RADAR")}));
    PressSpaceOn(tree, Item(tree, {standard, QStringLiteral("WINDSOCK")}));
    PressSpaceOn(tree, Item(tree, {QStringLiteral(u"Types de cibles spécifiques"),
                                   QStringLiteral("DEPOT")}));
    QTest::keyClick(&dialog, 't', Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.Slider());
    // Home moves to the slider's minimum, the 10% step.
    QTest::keyClick(dialog.Slider(), Qt::Key_Home);
    QCOMPARE(dialog.SizeLabel()->text(), QStringLiteral("10%"));
    QCOMPARE(config->GetTargetsIconSizePercent(), 50); // nothing is written before OK
    // RADAR still reads 0, so the tick is held in the dialog until OK.
    QCOMPARE(config->GetTargetTypeValue("RADAR"), 0);

    QTest::mouseClick(ButtonNamed(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(config->GetTargetsIconSizePercent(), 10);
    QCOMPARE(config->GetTargetTypeValue("RADAR"), 1);
    QCOMPARE(config->GetTargetTypeValue("WINDSOCK"), 0);
    QCOMPARE(config->GetTargetTypeValue("DEPOT"), 1);
    // BUNKER was not touched and keeps its 1.
    QCOMPARE(config->GetTargetTypeValue("BUNKER"), 1);
    // Each expected line is framed by "\r\n" so that a key cannot match inside a longer one. The
    // match is case-sensitive, so "RADAR=1" and "Radar=1" are separate entries. AAA is a standard
    // type absent from the fixture that is now written out.
    const QByteArray saved = ReadAll(temp_->filePath(QStringLiteral("app/options.ini")));
    for (const char* line :
         {"\r\nTargetsIconSizePercent=10\r\n", "\r\nRADAR=1\r\n", "\r\nWINDSOCK=0\r\n",
          "\r\nMISC=0\r\n", "\r\nAAA=1\r\n", "\r\nDEPOT=1\r\n", "\r\nRadar=1\r\n"})
        QVERIFY2(saved.contains(line), saved.constData());
}

// The percent is set on the configuration before the dialog opens. Rows check that 0 shows as 10%,
// that 55 falls to the 50% step, and that 250 is held at 100%. They also check that Left stops at
// the low end and that PageUp moves by a single step.
void TestVisibility::iconSizeSliderStepsAndStoredSize_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::newRow("full size") << 100 << QList<int>() << QStringLiteral("100%") << 100;
    QTest::newRow("first start (0)") << 0 << QList<int>() << QStringLiteral("10%") << 10;
    QTest::newRow("between two steps") << 55 << QList<int>() << QStringLiteral("50%") << 50;
    QTest::newRow("above 100") << 250 << QList<int>() << QStringLiteral("100%") << 100;
    QTest::newRow("leftmost") << 50 << QList<int>{Qt::Key_Home} << QStringLiteral("10%") << 10;
    QTest::newRow("left of the left end")
        << 20 << QList<int>{Qt::Key_Left, Qt::Key_Left} << QStringLiteral("10%") << 10;
    QTest::newRow("one step right")
        << 50 << QList<int>{Qt::Key_Right} << QStringLiteral("60%") << 60;
    QTest::newRow("a page is one step")
        << 50 << QList<int>{Qt::Key_PageUp} << QStringLiteral("60%") << 60;
    QTest::newRow("rightmost") << 30 << QList<int>{Qt::Key_End} << QStringLiteral("100%") << 100;
}

void TestVisibility::iconSizeSliderStepsAndStoredSize() {
    QFETCH(int, percent);
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    const auto config = ConfigFromFixture();
    QVERIFY(config);
    config->SetTargetsIconSizePercent(percent);
    COrvaneOptionsAffichage dialog(*config);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The keys are held as ints in the data table and cast back to Qt::Key here.
    for (const int key : keys)
        QTest::keyClick(dialog.Slider(), Qt::Key(key));
    QCOMPARE(dialog.SizeLabel()->text(), shown);
    QTest::keyClick(dialog.Slider(), Qt::Key_Return); // OK is the default button
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Rows without keys still store the shown step, so OK writes the slider's value: 55 is stored
    // as 50 and 0 as 10.
    QCOMPARE(config->GetTargetsIconSizePercent(), stored);
}

void TestVisibility::displayOptionsCancelChangesNothing() {
    const auto config = ConfigFromFixture();
    QVERIFY(config);
    // Both the in-memory text and the file bytes are captured, so Cancel is checked against memory
    // and disk alike.
    const std::string before = config->OptionsText();
    const QString file = temp_->filePath(QStringLiteral("app/options.ini"));
    const QByteArray fileBefore = ReadAll(file);
    COrvaneOptionsAffichage dialog(*config);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PressSpaceOn(dialog.Tree(), Item(dialog.Tree(), {QStringLiteral("Types de cibles standards"),
                                                     QStringLiteral("HANGAR")}));
    QTest::keyClick(dialog.Slider(), Qt::Key_End);
    // Escape on the slider rejects the dialog, discarding both the tick and the size change.
    QTest::keyClick(dialog.Slider(), Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(config->OptionsText(), before);
    QCOMPARE(ReadAll(file), fileBefore);
}

// The options stay changed in memory and the user is told the file was not written.
void TestVisibility::displayOptionsReportAnOptionsFileThatCannotBeWritten() {
    // A file named "plain" is written where the configuration expects a folder, so options.ini
    // cannot be written under "plain/app".
    QVERIFY(WriteTestFile(temp_->path(), QStringLiteral("plain"), "x"));
    CAXW1Config config(temp_->filePath(QStringLiteral("plain/app")).toStdString());
    COrvaneOptionsAffichage dialog(config);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // One Left step from the starting position; the stored size below shows that this lands on 90.
    QTest::keyClick(dialog.Slider(), Qt::Key_Left);
    QString warning;
    // Set up before the Return that raises the warning, since that box opens while the key is
    // being handled; the box's text is captured into `warning`.
    AnswerNextBox(QMessageBox::Ok, &warning);
    QTest::keyClick(dialog.Slider(), Qt::Key_Return);
    QVERIFY2(warning.startsWith(QStringLiteral(u"Les options n'ont pas pu être enregistrées.")),
             qPrintable(warning));
    // The failed save still accepts the dialog, and the new size is kept in memory.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(config.GetTargetsIconSizePercent(), 90);
}

// Both dialogs in French and in the built English translation: every button has its own
// letter, no caption takes a button's letter, and the string-table texts are translated.
void TestVisibility::textsAndMnemonicsInFrenchAndEnglish() {
    const auto config = ConfigFromFixture();
    QVERIFY(config);
    QTranslator english;
    // French comes first, with no translator installed. The translator is installed before the
    // English dialogs are built, since their texts are taken at construction.
    for (const bool inEnglish : {false, true}) {
        if (inEnglish) {
            QVERIFY(english.load(QStringLiteral(ENGLISH_QM)));
            QVERIFY(QCoreApplication::installTranslator(&english));
        }
        COrvaneShowHideUnitsDlg units(*doc_);
        COrvaneOptionsAffichage options(*config);
        for (const QWidget* dialog : std::initializer_list<const QWidget*>{&units, &options})
            QVERIFY2(MnemonicProblems(dialog).isEmpty(), qPrintable(MnemonicProblems(dialog)));
        if (!inEnglish)
            continue;
        QCOMPARE(units.windowTitle(), QStringLiteral("Show / Hide Units"));
        QCOMPARE(ChildTexts(units.Tree()->invisibleRootItem()),
                 (QStringList{QStringLiteral("Air Missions"), QStringLiteral("Ground Missions"),
                              QStringLiteral("Naval Missions")}));
        // Only the first two children of the naval kind are compared; these are its side nodes.
        QCOMPARE(ChildTexts(units.Tree()->topLevelItem(2)).mid(0, 2),
                 (QStringList{QStringLiteral("Allied"), QStringLiteral("Enemy")}));
        QCOMPARE(options.windowTitle(), QStringLiteral("Display Options"));
        QCOMPARE(ChildTexts(options.Tree()->invisibleRootItem()),
                 (QStringList{QStringLiteral("Standard target types"),
                              QStringLiteral("Custom target types")}));
    }
    // Removed so the application is left without the English translation once this test ends.
    QCoreApplication::removeTranslator(&english);
}

// The Q_OBJECT test class is declared in this .cpp file, so its moc output is included here for
// the slots to be registered.
QTEST_MAIN(TestVisibility)
#include "tst_visibility.moc"
