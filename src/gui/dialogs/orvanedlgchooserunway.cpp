/*
 * Builds the landing chooser: the constructor copies the flight, gathers its side's places, fills
 * and sizes the list, and leaves OK disabled until a row is selected. Selecting a row, pressing
 * Enter on the current row or double-clicking all lead to accept. It maps the selected row back
 * into places_ by its index, appends the landing legs to the copy and moves the copy into result_
 * for TakeResult. The rows are added in places_ order, which that index mapping relies on.
 */
#include "dialogs/orvanedlgchooserunway.h"

#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/numbers.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The landing: approach, line-up, touchdown, slowing down.
struct LandingLeg {
    const char* command;
    const char* speed;
};
// AppendLanding adds one waypoint per entry in array order, so the flight ends with approach,
// line-up and touchdown.
constexpr LandingLeg kLanding[] = {
    {"APPROACH", "120"}, {"LAND_LINEUP", "100"}, {"LAND_TOUCHDOWN", "60"}};

} // namespace

// Members initialise in declaration order, so places_ is built before list_, and both exist before
// the body fills the list from places_.
COrvaneDlgChooseRunway::COrvaneDlgChooseRunway(const COrvaneDoc& doc,
                                               const CAircraftMission& mission, QWidget* parent)
    : QDialog(parent), copy_(static_cast<CAircraftMission*>(mission.Clone().release())),
      places_(StartPositions(doc.Theater(), doc.Missions(), mission.Alignment)),
      list_(new QTreeWidget(this)) {
    setWindowTitle(tr("Définir l'atterrissage"));
    auto* prompt = new QLabel(UiFormat(StringId::LandingPrompt, {FromModel(mission.Name)}), this);
    // Plain text keeps a mission name containing markup from being rendered as rich text.
    prompt->setTextFormat(Qt::PlainText);

    list_->setHeaderLabels({UiString(StringId::LandingListBases),
                            UiString(StringId::LandingListDistance),
                            UiString(StringId::LandingListCoordinates)});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setAllColumnsShowFocus(true);
    // Distances are measured from the flight's own start position.
    FillList(mission.Position.x, mission.Position.y);
    FitColumns();

    auto* empty = new QLabel(tr("Aucune base ni porte-avions pour ce camp."), this);
    empty->setObjectName(QStringLiteral("emptyNote"));
    empty->setVisible(places_.empty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(tr("OK"));
    ok_->setDefault(true);
    // Enabled only by the selection handler below, once a row is selected.
    ok_->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
    // accept still checks the selection, so the double click lands only on a selected row.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(list_, 1);
    layout->addWidget(empty);
    layout->addWidget(buttons);
    // The filter lets Enter land on the focused row even before any row is selected.
    list_->installEventFilter(this);
    list_->setFocus();
}

COrvaneDlgChooseRunway::~COrvaneDlgChooseRunway() = default;

std::unique_ptr<CAircraftMission> COrvaneDlgChooseRunway::TakeResult() {
    return std::move(result_);
}

// Runways first, then carriers; distances and coordinates in metres, as the theater has them.
void COrvaneDlgChooseRunway::FillList(double fromX, double fromY) {
    for (const StartPosition& place : places_) {
        // Three decimals, so a distance of 1234.5 shows as "1234.500".
        const QString distance = QString::number(DistanceTo(place, fromX, fromY), 'f', 3);
        const QString where =
            FromModel(text::FormatFixed6(place.x) + " , " + text::FormatFixed6(place.y));
        auto* row = new QTreeWidgetItem(list_, {FromModel(place.name), distance, where});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// The usual widths, widened where a name or a pair of coordinates would be cut; the list is
// wide enough to show every column.
void COrvaneDlgChooseRunway::FitColumns() {
    const int usual[] = {150, 80, 150};
    // The frame on both sides plus the scroll bar are counted, so every column stays visible. With
    // a frame of 1, a 16-pixel scroll bar and the usual widths, the minimum width is 2 + 16 + 380
    // = 398.
    int total = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < 3; ++column) {
        list_->resizeColumnToContents(column);
        // A column is never narrower than its usual width, only wider when its content needs it.
        list_->setColumnWidth(column, std::max(usual[column], list_->columnWidth(column)));
        total += list_->columnWidth(column);
    }
    list_->setMinimumSize(total, 200);
}

void COrvaneDlgChooseRunway::AppendLanding(const StartPosition& place) {
    CAircraftMission& flight = *copy_;
    // The flag is overwritten from the chosen place, whatever the flight had before.
    flight.CarrierBased = place.carrier ? "TRUE" : "FALSE";
    for (const LandingLeg& leg : kLanding) {
        CWaypoint& waypoint = flight.AddWaypoint();
        // All three legs share the place's coordinates at zero altitude; only command and speed
        // differ.
        waypoint.Position = {place.x, place.y, 0.0};
        waypoint.Command = leg.command;
        waypoint.Speed = leg.speed;
        waypoint.Objective = "FALSE";
        waypoint.Size = "500";
    }
    flight.UpdateIcons();
}

// Enter lands on the row the keyboard is on, chosen or merely focused (as it is when the list
// is first entered); with no row at all it does nothing.
bool COrvaneDlgChooseRunway::eventFilter(QObject* watched, QEvent* event) {
    if (watched != list_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys return false so the list still handles them, for example arrow navigation.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (QTreeWidgetItem* row = list_->currentItem()) {
        // accept reads the selection, not the current item, so the current row is selected first.
        row->setSelected(true);
        accept();
    }
    // Enter is consumed even with no row, so it never reaches the dialog's default button.
    return true;
}

// Only a chosen row lands the flight: without one there is nowhere to put the waypoints.
void COrvaneDlgChooseRunway::accept() {
    const QList<QTreeWidgetItem*> chosen = list_->selectedItems();
    // copy_ is null once handed to result_, so a second accept does nothing.
    if (chosen.isEmpty() || !copy_)
        return;
    const int row = list_->indexOfTopLevelItem(chosen.first());
    // Guards against a row index that has no matching entry in places_.
    if (row < 0 || row >= static_cast<int>(places_.size()))
        return;
    AppendLanding(places_[static_cast<size_t>(row)]);
    result_ = std::move(copy_);
    QDialog::accept();
}
