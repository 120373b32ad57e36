// The mission tree over a document too large to list every waypoint up front: the waypoint
// items appear when their mission is expanded or asked for, with the labels and edits of the
// small tree.
#include "app/leftview.h"
#include "document/orvanedoc.h"
#include "guitestsupport.h"
#include "mission/mission.h"
#include "platform/messageboxprompter.h"

#include <QtTest>

#include <string>

namespace {

// Enough flights of 20 waypoints to pass the tree's limit.
std::string LargeMission(int flights) {
    // Builds the text in the saved-file form, with CRLF line endings: one header section, then one
    // section per flight, so the document holds exactly `flights` missions of 20 waypoints each.
    std::string text = "[MissionHeader]\r\n\r\n";
    for (int m = 1; m <= flights; ++m) {
        // Section numbers start at 1001, so flight 1 is AircraftMission1001 and is named F1. Each
        // flight gets the same aircraft type and the FRIENDLY alignment.
        text += "[AircraftMission" + std::to_string(1000 + m) + "]\r\nName=F" + std::to_string(m) +
                "\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n";
        for (int w = 1; w <= 20; ++w) {
            // Indices are padded to two digits to match the tree's labels: w = 5 gives
            // "Waypoint[05" and w = 12 gives "Waypoint[12". The closing bracket is added on the
            // next line.
            const std::string key = (w < 10 ? "Waypoint[0" : "Waypoint[") + std::to_string(w);
            // Only waypoint 1 is a TAKEOFF, which is why the labels checked below read "WP 01
            // (TAKEOFF)" but "WP 20 (WAYPOINT)".
            text += key + "].Command=" + (w == 1 ? "TAKEOFF" : "WAYPOINT") + "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

} // namespace

class TestTreeLarge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void waypointItemsComeWithTheFirstExpansion();
    void itemForMakesTheWaypointItems();
    void editsOfWaypointsNotShownYetAreFollowed();

private:
    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<CLeftView> tree_;
};

void TestTreeLarge::init() {
    doc_ = std::make_unique<COrvaneDoc>();
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
    // Integer division plus one flight always puts flights × 20 above the limit, even when the
    // limit is a multiple of 20. For example, a limit of 100 gives 6 flights and 120 waypoints.
    const int flights = CLeftView::kEagerWaypoints / 20 + 1;
    doc_->ReadMissionText(LargeMission(flights));
    // Checks that every section was read as a mission before the tree is built from the document.
    QCOMPARE(doc_->Missions().size(), size_t(flights));
    tree_ = std::make_unique<CLeftView>(*doc_, *prompter_);
}

void TestTreeLarge::cleanup() {
    // The tree goes first because it was built from references to the document and the prompter.
    tree_.reset();
    prompter_.reset();
    doc_.reset();
}

void TestTreeLarge::waypointItemsComeWithTheFirstExpansion() {
    QTreeWidgetItem* flight = tree_->ItemFor(doc_->Missions()[0].get());
    QVERIFY(flight);
    // The mission item exists but has no waypoint children yet. The indicator on the next line
    // still lets the user expand it.
    QCOMPARE(flight->childCount(), 0);
    QCOMPARE(flight->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // The first expansion is what creates the 20 waypoint items.
    flight->setExpanded(true);
    QCOMPARE(flight->childCount(), 20);
    QCOMPARE(flight->child(0)->text(0), QStringLiteral("WP 01 (TAKEOFF)"));
    QCOMPARE(flight->child(19)->text(0), QStringLiteral("WP 20 (WAYPOINT)"));
    // ItemFor on a waypoint returns the very item that the expansion made, not a second one.
    QCOMPARE(tree_->ItemFor(doc_->Missions()[0]->Waypoints[19].get()), flight->child(19));
    // Collapsing and expanding again makes nothing twice.
    flight->setExpanded(false);
    flight->setExpanded(true);
    QCOMPARE(flight->childCount(), 20);
}

void TestTreeLarge::itemForMakesTheWaypointItems() {
    const CMission& last = *doc_->Missions().back();
    // Asking for a waypoint of the last mission, which was never expanded, creates that mission's
    // items on demand.
    QTreeWidgetItem* item = tree_->ItemFor(last.Waypoints[4].get());
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("WP 05 (WAYPOINT)"));
    QCOMPARE(item->parent(), tree_->ItemFor(&last));
    // All 20 siblings were made together, not just the one that was asked for.
    QCOMPARE(ChildTexts(item->parent()).size(), 20);
    QCOMPARE(CLeftView::KindOf(item), CLeftView::ItemKind::Waypoint);
    QCOMPARE(CLeftView::ObjectOf<CWaypoint>(item), last.Waypoints[4].get());
    // Another mission's items are still waiting; an unknown address has no item.
    QCOMPARE(tree_->ItemFor(doc_->Missions()[1].get())->childCount(), 0);
    // This is the address of a local int, which no document object can share, so ItemFor must
    // return null.
    const int unknown = 0;
    QCOMPARE(tree_->ItemFor(&unknown), nullptr);
}

void TestTreeLarge::editsOfWaypointsNotShownYetAreFollowed() {
    const CMission* flight = doc_->Missions()[2].get();
    // The waypoint is removed before its mission has any waypoint items. The tree must still show
    // the current list when it is expanded.
    doc_->RemoveWaypoint(flight, 0);
    QTreeWidgetItem* item = tree_->ItemFor(flight);
    QCOMPARE(item->childCount(), 0);
    item->setExpanded(true);
    QCOMPARE(item->childCount(), 19);
    // The former second waypoint now comes first, so it is numbered 01 and keeps its WAYPOINT
    // command.
    QCOMPARE(item->child(0)->text(0), QStringLiteral("WP 01 (WAYPOINT)"));
    // Once shown, they follow edits at once.
    doc_->RemoveWaypoint(flight, 0);
    // Removing a waypoint from an expanded mission drops its item straight away, with no new
    // expansion.
    QCOMPARE(item->childCount(), 18);
    QCOMPARE(tree_->ItemFor(flight->Waypoints[0].get()), item->child(0));
}

QTEST_MAIN(TestTreeLarge)
#include "tst_treelarge.moc"
