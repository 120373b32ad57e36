/*
 * Shows start positions as a flat four-column list that Fill rebuilds from scratch. The air
 * mission dialog reads back the chosen row through SelectedRow and Text. Fill converts both the
 * flight and each base into display units before measuring, so the distance column is in the same
 * unit as the coordinates. It also counts the airbases so that IsCarrierRow can tell rows apart by
 * their place alone.
 */
#include "dialogs/startpositionlist.h"

#include "config/axw1config.h"
#include "document/startpositions.h"
#include "ids/stringids.h"
#include "map/routelabels.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/numbers.h"

#include <QHeaderView>

#include <algorithm>
#include <cmath>

namespace {

// Starting widths, indexed by Column. Fill widens a column for its contents but never narrows it
// below these.
constexpr int kColumnWidths[] = {150, 80, 150, 70};

} // namespace

CStartPositionList::CStartPositionList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(ColumnCount);
    setHeaderLabels({UiString(StringId::StartListBases), UiString(StringId::StartListDistance),
                     UiString(StringId::StartListCoordinates),
                     UiString(StringId::StartListHeading)});
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, kColumnWidths[column]);
    header()->setStretchLastSection(false);
    // A flat, single-selection list of whole rows: there are no children to expand.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void CStartPositionList::Fill(const std::vector<StartPosition>& positions,
                              const CAXW1Config& config, double x, double y, bool selectAtFlight) {
    clear();
    // Reset because Fill can run more than once; the count covers only the rows of this fill.
    airbaseCount_ = 0;
    const double flightX = config.MetresToDisplay(MeasureKind::Distance, x);
    const double flightY = config.MetresToDisplay(MeasureKind::Distance, y);
    for (const StartPosition& position : positions) {
        const double baseX = config.MetresToDisplay(MeasureKind::Distance, position.x);
        const double baseY = config.MetresToDisplay(MeasureKind::Distance, position.y);
        // Plane distance between the display values. For example, a base at (3, 4) and a flight at
        // (0, 0) display units give 5, shown as "5.000".
        const std::string distance = FormatFixed3(std::sqrt((baseX - flightX) * (baseX - flightX) +
                                                            (baseY - flightY) * (baseY - flightY)));
        auto* item = new QTreeWidgetItem(this);
        item->setText(NameColumn, FromModel(position.name));
        item->setText(DistanceColumn, FromModel(distance));
        item->setText(CoordinatesColumn,
                      FromModel(text::FormatFixed6(baseX) + " , " + text::FormatFixed6(baseY)));
        item->setText(HeadingColumn, FromModel(position.heading));
        // Counts the non-carrier rows. IsCarrierRow is only right when the input lists every
        // airbase before the carriers.
        if (!position.carrier)
            ++airbaseCount_;
        // Compares the formatted text, so any base close enough to round to 0.000 matches. When
        // several do, the last one stays current.
        if (selectAtFlight && distance == "0.000") {
            setCurrentItem(item);
            scrollToItem(item);
        }
    }
    // Long coordinates widen their columns rather than being cut.
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, std::max(kColumnWidths[column], sizeHintForColumn(column)));
}

int CStartPositionList::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // Every row is top level, so the item's top-level index is its place in the list.
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

QString CStartPositionList::Text(int row, Column column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    // A row out of range gives an empty string rather than a null item.
    return item ? item->text(column) : QString();
}
