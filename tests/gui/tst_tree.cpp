// The mission tree on its own over a real document and a small installation, offscreen: what a
// right click selects and which pop-up menu each kind of item gets.
#include "app/leftview.h"
#include "config/axw1config.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "ids/commandids.h"
#include "mission/mission.h"
#include "platform/messageboxprompter.h"
#include "theater/targetarea.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char* const kMission =
    "[MissionHeader]\r\nMissionMap=Vallee\r\n\r\n[MissionData]\r\nPlayerMissionID=1\r\n\r\n"
    "[AircraftMission001]\r\nName=Alpha\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n"
    "Waypoint[01].Command=TAKEOFF\r\nWaypoint[02].Command=WAYPOINT\r\n\r\n"
    "[GroundMission001]\r\nName=Colonne\r\nGroundObjectType=Char\r\nAlignment=ENEMY\r\n";

struct MenuSeen {
    bool shown = false;
    QStringList texts;
};

// Runs `open` and closes the pop-up menu it opens, if any, noting its texts.
MenuSeen SeeMenu(const std::function<void()>& open) {
    MenuSeen seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen.shown = true;
            for (const QAction* a : menu->actions())
                seen.texts << a->text();
            menu->close();
        }
    });
    closer.start();
    open();
    return seen;
}

// Sends a right click at `at` (viewport coordinates) as the viewport passes it on.
MenuSeen RightClick(CLeftView& tree, QPoint at) {
    return SeeMenu([&tree, at] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree.viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree.viewport(), &event);
    });
}

QList<int> Ids(const QMenu& menu) {
    QList<int> ids;
    for (const QAction* a : menu.actions())
        ids << a->data().toInt();
    return ids;
}

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* a : menu.actions())
        texts << a->text();
    return texts;
}

} // namespace

class TestTree : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rightClickSelectsTheItemUnderTheMouse();
    void missionMenuCarriesIdsAndFollowsVisibility();
    void targetMenuAndItemsWithoutMenu();
    void menuKeysOpenThePopUpMenu_data();
    void menuKeysOpenThePopUpMenu();
    void deleteThenEnterKeepsTheMission();
    void followsTheDocumentsEdits();

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<CLeftView> tree_;
};

// An installation with one theater, "Vallee", holding one target area with one target.
void TestTree::init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("CARTAVAL_HOME", home_->path().toUtf8());
    QVERIFY(WriteValleeInstallation(home_->path()));
    ResetTestConfig();
    doc_ = std::make_unique<COrvaneDoc>();
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
    doc_->ReadMissionText(kMission);
    ConfigInstallation installation(TestConfig());
    QVERIFY(doc_->ChangeTheater("Vallee", installation, *prompter_));
    tree_ = std::make_unique<CLeftView>(*doc_, *prompter_);
    tree_->expandAll();
    tree_->resize(400, 600);
    tree_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
}

void TestTree::cleanup() {
    tree_.reset();
    prompter_.reset();
    doc_.reset();
    ResetTestConfig();
}

// The click lands on the item's first pixel row: any shift of the position picks its
// neighbour. Every item is selected, with or without a menu.
void TestTree::rightClickSelectsTheItemUnderTheMouse() {
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    QTreeWidgetItem* targets = root->child(0);
    QTreeWidgetItem* airFriendly = root->child(1)->child(0);
    QTreeWidgetItem* alpha = tree_->ItemFor(doc_->Missions()[0].get());
    QTreeWidgetItem* waypoint = alpha->child(1);
    QTreeWidgetItem* area = tree_->ItemFor(doc_->Theater().GetTargetAreas()[0].get());
    QTreeWidgetItem* last = tree_->ItemFor(doc_->Missions()[1].get());
    QVERIFY(alpha && area && last);
    const QStringList missionMenu{"&Editer", "&Localiser", "&Supprimer", "&Visible"};
    struct Case {
        QTreeWidgetItem* item;
        QStringList menu; // empty: no menu
    } cases[] = {{root, {}},        {targets, {}},        {area, {"&Informations", "&Localiser"}},
                 {airFriendly, {}}, {alpha, missionMenu}, {waypoint, {}}};
    for (const Case& c : cases) {
        tree_->setCurrentItem(last);
        const QRect rect = tree_->visualItemRect(c.item);
        const MenuSeen seen = RightClick(*tree_, QPoint(rect.left() + 4, rect.top()));
        QVERIFY2(tree_->currentItem() == c.item, qPrintable(c.item->text(0)));
        QCOMPARE(seen.shown, !c.menu.isEmpty());
        QCOMPARE(seen.texts, c.menu);
    }
}

void TestTree::missionMenuCarriesIdsAndFollowsVisibility() {
    const CMission* alpha = doc_->Missions()[0].get();
    QTreeWidgetItem* item = tree_->ItemFor(alpha);
    tree_->setCurrentItem(item);
    std::unique_ptr<QMenu> menu = tree_->ContextMenuFor(item);
    QVERIFY(menu);
    QCOMPARE(Texts(*menu), (QStringList{"&Editer", "&Localiser", "&Supprimer", "&Visible"}));
    QCOMPARE(Ids(*menu), (QList<int>{CommandId::TreeEdit, CommandId::TreeLocate,
                                     CommandId::TreeDelete, CommandId::TreeVisible}));
    // The check mark shows the flag; the action toggles it, twice back to visible.
    for (int expected : {0, 1}) {
        QAction* visible = menu->actions().at(3);
        QVERIFY(visible->isCheckable());
        QCOMPARE(visible->isChecked(), alpha->Visible == 1);
        visible->trigger();
        QCOMPARE(alpha->Visible, expected);
        menu = tree_->ContextMenuFor(tree_->currentItem());
    }
    QVERIFY(menu->actions().at(3)->isChecked());
    doc_->SetMissionVisible(alpha, false);
    QVERIFY(!tree_->ContextMenuFor(tree_->currentItem())->actions().at(3)->isChecked());
}

void TestTree::targetMenuAndItemsWithoutMenu() {
    const CTargetArea* area = doc_->Theater().GetTargetAreas()[0].get();
    QTreeWidgetItem* areaItem = tree_->ItemFor(area);
    QTreeWidgetItem* targetItem = tree_->ItemFor(area->targets[0].get());
    QVERIFY(areaItem && targetItem);
    std::vector<const void*> located;
    connect(tree_.get(), &CLeftView::locateRequested, this,
            [&located](CLeftView::ItemKind, const void* object) { located.push_back(object); });
    const std::pair<QTreeWidgetItem*, const void*> items[] = {{areaItem, area},
                                                              {targetItem, area->targets[0].get()}};
    for (const auto& [item, object] : items) {
        tree_->setCurrentItem(item);
        std::unique_ptr<QMenu> menu = tree_->ContextMenuFor(item);
        QVERIFY(menu);
        QCOMPARE(Texts(*menu), (QStringList{"&Informations", "&Localiser"}));
        QCOMPARE(Ids(*menu), (QList<int>{CommandId::TreeTargetInfo, CommandId::TreeTargetLocate}));
        menu->actions().at(1)->trigger();
        QCOMPARE(located.back(), object);
    }

    QTreeWidgetItem* root = tree_->topLevelItem(0);
    QTreeWidgetItem* alpha = tree_->ItemFor(doc_->Missions()[0].get());
    for (QTreeWidgetItem* item : {root, root->child(1), root->child(2)->child(1), alpha->child(0)})
        QVERIFY2(!tree_->ContextMenuFor(item), qPrintable(item->text(0)));
}

// Shift+F10 opens the current item's menu, as the Menu key does (which the window system
// turns into a context-menu event itself, out of reach of simulated keys); the menu's items
// each have their own mnemonic.
void TestTree::menuKeysOpenThePopUpMenu_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10);
}

void TestTree::menuKeysOpenThePopUpMenu() {
    QFETCH(QKeySequence, keys);
    tree_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tree_.get()));
    tree_->setFocus();
    tree_->setCurrentItem(tree_->ItemFor(doc_->Missions()[0].get()));
    const MenuSeen seen = SeeMenu([this, keys] { QTest::keySequence(tree_.get(), keys); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.texts, (QStringList{"&Editer", "&Localiser", "&Supprimer", "&Visible"}));
    for (const QTreeWidgetItem* item :
         {tree_->ItemFor(doc_->Missions()[0].get()),
          tree_->ItemFor(doc_->Theater().GetTargetAreas()[0].get())}) {
        const std::unique_ptr<QMenu> menu = tree_->ContextMenuFor(item);
        QVERIFY(menu);
        QCOMPARE(MnemonicProblems(menu.get()), QString());
    }
}

// Delete then a stray Enter must not lose the flight: the question's default is "Non".
void TestTree::deleteThenEnterKeepsTheMission() {
    tree_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tree_.get()));
    tree_->setFocus();
    tree_->setCurrentItem(tree_->ItemFor(doc_->Missions()[0].get()));
    bool defaultIsNo = false;
    OnNextModal([&defaultIsNo](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(tree_.get(), Qt::Key_Delete);
    QVERIFY(defaultIsNo);
    QCOMPARE(doc_->Missions().size(), size_t(2));
    QVERIFY(tree_->ItemFor(doc_->Missions()[0].get()));
}

QTEST_MAIN(TestTree)
#include "tst_tree.moc"

// Each edit touches only its mission's entries: a replaced mission keeps its row, waypoints
// follow their list, a removed mission goes, and no entry names an object no longer there.
void TestTree::followsTheDocumentsEdits() {
    const CMission* alpha = doc_->Missions()[0].get();
    QTreeWidgetItem* side = tree_->ItemFor(alpha)->parent();
    std::unique_ptr<CMission> copy = alpha->Clone();
    copy->Name = "Alpha bis";
    copy->AddWaypoint().Command = "LAND_TOUCHDOWN";
    const CMission* replaced = doc_->ReplaceMission(alpha, std::move(copy));
    QCOMPARE(tree_->ItemFor(alpha), nullptr);
    QTreeWidgetItem* item = tree_->ItemFor(replaced);
    QVERIFY(item);
    QCOMPARE(item->parent(), side);
    QCOMPARE(side->indexOfChild(item), 0);
    QCOMPARE(item->text(0), QStringLiteral("Alpha bis (1 x Faucon)"));
    QCOMPARE(ChildTexts(item),
             (QStringList{"WP 01 (TAKEOFF)", "WP 02 (WAYPOINT)", "WP 03 (LAND_TOUCHDOWN)"}));

    doc_->RemoveWaypoint(replaced, 0);
    QCOMPARE(ChildTexts(item), (QStringList{"WP 01 (WAYPOINT)", "WP 02 (LAND_TOUCHDOWN)"}));
    doc_->RemoveMission(replaced);
    QCOMPARE(tree_->ItemFor(replaced), nullptr);
    QCOMPARE(side->childCount(), 0);
}
