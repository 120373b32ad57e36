// The width of the mission tree's column: found from a bounded number of measured labels,
// whatever the number of missions, and still wide enough for the widest label the tree shows
// (compared with the view's own measure of every shown row) after opening, expanding,
// collapsing, relabelling and a change of font.
#include "app/leftview.h"
#include "app/treecolumnfit.h"
#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "mission/waypoint.h"
#include "platform/messageboxprompter.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtTest>

#include <string>

namespace {

// Counts the labels the view has measured.
class CountingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
};

struct FlightText {
    int flights = 0;
    int longNamed = 0;    // this flight (1-based) has a long name
    int longCommands = 0; // and this one long waypoint commands
};

// Friendly flights of 20 waypoints "F1" to "Fn", written as a saved file has them: enough of
// them leave their waypoint items for the first expansion.
std::string Flights(const FlightText& f) {
    std::string text = "[MissionHeader]\r\n\r\n";
    for (int m = 1; m <= f.flights; ++m) {
        const std::string name = m == f.longNamed ? "Escadrille " + std::string(60, 'W') : "";
        text += "[AircraftMission" + std::to_string(1000 + m) + "]\r\nName=F" + std::to_string(m) +
                name + "\r\nAircraftType=Faucon\r\nAlignment=FRIENDLY\r\n";
        const std::string command =
            m == f.longCommands ? "WAYPOINT_" + std::string(90, 'M') : "WAYPOINT";
        for (int w = 1; w <= 20; ++w) {
            const std::string key = (w < 10 ? "Waypoint[0" : "Waypoint[") + std::to_string(w);
            text += key + "].Position=50000.000000,60000.000000,1000.000000\r\n" + key +
                    "].Speed=250.000000\r\n" + key + "].Size=4\r\n" + key + "].Command=" + command +
                    "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

} // namespace

class TestTreeWidth : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openingMeasuresABoundedNumberOfLabels();
    void expandingEverythingAtOnceMeasuresOnce();
    void columnFitsTheWidestShownLabel();
    void visibleRowsFitAfterScrolling();

private:
    // The column's width once the view has dealt with what it was told.
    int Width() const;
    // The width every shown row needs, as the view itself measures it, row by row (0: the rows
    // in the viewport only).
    int NeededWidth(int precision = -1) const;
    int VisibleRows() const;
    QTreeWidgetItem* FlightItem(int index) const;
    CountingDelegate* CountLabels();

    std::unique_ptr<COrvaneDoc> doc_;
    std::unique_ptr<MessageBoxPrompter> prompter_;
    std::unique_ptr<CLeftView> tree_;
};

void TestTreeWidth::init() {
    doc_ = std::make_unique<COrvaneDoc>();
    prompter_ = std::make_unique<MessageBoxPrompter>(nullptr);
    tree_ = std::make_unique<CLeftView>(*doc_, *prompter_);
    tree_->resize(300, 400);
    tree_->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree_.get()));
}

void TestTreeWidth::cleanup() {
    tree_.reset();
    prompter_.reset();
    doc_.reset();
}

int TestTreeWidth::Width() const {
    QCoreApplication::processEvents();
    return tree_->header()->sectionSize(0);
}

int TestTreeWidth::NeededWidth(int precision) const {
    tree_->header()->setResizeContentsPrecision(precision);
    // Public in the item view, where the tree view overrides it.
    const QAbstractItemView* view = tree_.get();
    return view->sizeHintForColumn(0);
}

int TestTreeWidth::VisibleRows() const {
    const int rowHeight = tree_->visualItemRect(tree_->topLevelItem(0)).height();
    return rowHeight > 0 ? tree_->viewport()->height() / rowHeight + 1 : 0;
}

QTreeWidgetItem* TestTreeWidth::FlightItem(int index) const {
    return tree_->ItemFor(doc_->Missions()[size_t(index)].get());
}

CountingDelegate* TestTreeWidth::CountLabels() {
    auto* delegate = new CountingDelegate(tree_.get());
    tree_->setItemDelegate(delegate);
    return delegate;
}

// Opening four times as many missions measures no more labels: the sample and the rows in
// the viewport, not every row.
void TestTreeWidth::openingMeasuresABoundedNumberOfLabels() {
    CountingDelegate* delegate = CountLabels();
    const int bound = 2 * (TreeColumnFit::kSampled + VisibleRows());
    for (const int flights : {1000, 4000}) {
        delegate->measured = 0;
        doc_->ReadMissionText(Flights({flights}));
        QCOMPARE(doc_->Missions().size(), size_t(flights));
        tree_->viewport()->repaint();
        const int width = Width();
        const int measured = delegate->measured;
        qInfo("%d flights: %d labels measured on opening", flights, measured);
        QVERIFY2(measured <= bound, qPrintable(QString::number(measured)));
        QCOMPARE(width, NeededWidth());
    }
}

// "*" on a side expands its flights and their waypoints one by one: one fit follows them all.
void TestTreeWidth::expandingEverythingAtOnceMeasuresOnce() {
    doc_->ReadMissionText(Flights({400, 0, 250}));
    const int opened = Width();
    CountingDelegate* delegate = CountLabels();
    tree_->setCurrentItem(FlightItem(0)->parent());
    QTest::keyClick(tree_.get(), Qt::Key_Asterisk);
    QVERIFY(FlightItem(399)->isExpanded());
    QCOMPARE(FlightItem(399)->childCount(), 20);
    const int width = Width();
    const int measured = delegate->measured;
    QVERIFY2(measured <= 2 * (TreeColumnFit::kSampled + VisibleRows()),
             qPrintable(QString::number(measured)));
    QVERIFY(width > opened);
    QCOMPARE(width, NeededWidth());
}

// The long name is far below the viewport; the long waypoint labels appear on expansion.
void TestTreeWidth::columnFitsTheWidestShownLabel() {
    doc_->ReadMissionText(Flights({400, 390, 7}));
    const int opened = Width();
    QCOMPARE(opened, NeededWidth());
    QVERIFY(opened > tree_->fontMetrics().horizontalAdvance(QString(60, u'W')));

    FlightItem(6)->setExpanded(true);
    QCOMPARE(FlightItem(6)->childCount(), 20);
    const int expanded = Width();
    QVERIFY(expanded > opened);
    QCOMPARE(expanded, NeededWidth());
    FlightItem(6)->setExpanded(false);
    QCOMPARE(Width(), opened);

    // A longer name from the mission dialog: the edited copy takes the mission's place.
    auto renamed = doc_->Missions()[3]->Clone();
    renamed->Name = "Escadrille " + std::string(90, 'W');
    doc_->ReplaceMission(doc_->Missions()[3].get(), std::move(renamed));
    QVERIFY(Width() > opened);
    QCOMPARE(Width(), NeededWidth());

    // A waypoint of a shown mission relabelled by its dialog.
    const CMission* flight = doc_->Missions()[0].get();
    FlightItem(0)->setExpanded(true);
    CWaypoint edited = *flight->Waypoints[0];
    edited.Command = "TAKEOFF_" + std::string(120, 'M');
    const int before = Width();
    QVERIFY(doc_->ReplaceWaypoint(flight, 0, edited));
    QVERIFY(Width() > before);
    QCOMPARE(Width(), NeededWidth());

    QFont larger = tree_->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    tree_->setFont(larger);
    QCOMPARE(Width(), NeededWidth());
}

// Rows scrolled into view keep their whole labels, and the column scrolls sideways to them.
void TestTreeWidth::visibleRowsFitAfterScrolling() {
    doc_->ReadMissionText(Flights({400, 0, 0}));
    for (int at : {200, 399}) {
        tree_->scrollToItem(FlightItem(at));
        QVERIFY(Width() >= NeededWidth(0));
    }
    doc_->ReadMissionText(Flights({400, 399, 0}));
    tree_->scrollToItem(FlightItem(399));
    const int width = Width();
    QVERIFY(width > tree_->viewport()->width());
    QCOMPARE(tree_->horizontalScrollBar()->maximum(), width - tree_->viewport()->width());
}

QTEST_MAIN(TestTreeWidth)
#include "tst_treewidth.moc"
