#pragma once
// The air mission dialog's list of the places a flight of one side can take off from: the
// side's airbases first, then its carriers, in four columns (name, distance from the flight,
// coordinates, heading). Distances and coordinates are shown in the configuration's distance
// unit; the coordinates column reads back as the "X , Y" the position fields take.
//
// Owned by its parent dialog. Rows are rebuilt by every Fill.
#include <QTreeWidget>

#include <vector>

class CAXW1Config;
struct StartPosition;

class CStartPositionList final : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { NameColumn, DistanceColumn, CoordinatesColumn, HeadingColumn, ColumnCount };

    explicit CStartPositionList(QWidget* parent = nullptr);

    // Replaces the rows with `positions` (airbases first, then carriers). The distance is
    // measured from the flight at (`x`, `y`) metres. With `selectAtFlight`, a row whose
    // distance shows as "0.000" is selected and scrolled into view.
    void Fill(const std::vector<StartPosition>& positions, const CAXW1Config& config, double x,
              double y, bool selectAtFlight);

    // The selected row's place in the list, or -1 when none is selected.
    int SelectedRow() const;
    // Whether `row` is a carrier: it comes after every airbase.
    bool IsCarrierRow(int row) const { return row >= airbaseCount_; }
    QString Text(int row, Column column) const;

private:
    int airbaseCount_ = 0;
};
