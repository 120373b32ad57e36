/*
 * Edits the waypoints of one air flight on a deep copy held in copy_, never on the flight passed
 * in. The constructor builds the flight line, the step row, the fields, the target tree and the
 * buttons, then ShowCurrent shows the starting waypoint. ShowWaypoint and SaveWaypoint, overrides
 * of CWaypointDialogBase, move values between the fields and the copy's waypoint at an index. The
 * command list drives the target tree: only OBJECTIVE_POINT makes it usable, and saving such a
 * waypoint also stores the chosen target, mission and area on the copy through SaveObjective.
 * TakeResult hands the copy out once, after its icons are refreshed.
 */
#include "dialogs/orvanedlgwaypoint.h"

#include "config/axw1config.h"
#include "dialogs/waypointtargettree.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "install/measureunit.h"
#include "mission/aircraftmission.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The command names offered for an air waypoint, in list order; SelectCommand and ToModel carry
// these strings between the list and a waypoint's Command.
const QStringList kCommands = {
    QStringLiteral("WAYPOINT"),      QStringLiteral("TAXI"),
    QStringLiteral("DEPARTURE"),     QStringLiteral("TAKEOFF"),
    QStringLiteral("INITIAL_POINT"), QStringLiteral("OBJECTIVE_POINT"),
    QStringLiteral("MARSHAL_POINT"), QStringLiteral("APPROACH"),
    QStringLiteral("LAND_LINEUP"),   QStringLiteral("LAND_TOUCHDOWN"),
};

// Case-insensitive, so "objective_point" counts as an objective point as well.
bool IsObjectivePoint(const QString& command) {
    return command.compare(QStringLiteral("OBJECTIVE_POINT"), Qt::CaseInsensitive) == 0;
}

// Clone returns the base type; the cast takes for granted that cloning a CAircraftMission yields a
// CAircraftMission, and the new unique_ptr owns the released pointer.
std::unique_ptr<CAircraftMission> CopyOf(const CAircraftMission& mission) {
    return std::unique_ptr<CAircraftMission>(
        static_cast<CAircraftMission*>(mission.Clone().release()));
}

// Name - Alignment (Size AircraftType MissionType)
QString FlightText(const CAircraftMission& m) {
    return FromModel(m.Name + " - " + m.Alignment + " (" + m.Size + " " + m.UnitType + " " +
                     m.MissionType + ")");
}

} // namespace

COrvaneDlgWaypoint::COrvaneDlgWaypoint(const COrvaneDoc& doc, const CAXW1Config& config,
                                       const CAircraftMission& mission, int waypointIndex,
                                       QWidget* parent)
    : CWaypointDialogBase(config, static_cast<int>(mission.Waypoints.size()), waypointIndex,
                          StringId::SaveWaypointChanges, StringId::ConfirmCancelWaypoint, parent),
      doc_(doc), copy_(CopyOf(mission)) {
    // Plain text, so characters that Qt could read as markup show as written; selectable, so the
    // line can be copied.
    flightLine_ = new QLabel(FlightText(*copy_), this);
    flightLine_->setTextFormat(Qt::PlainText);
    flightLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    flightLine_->setAlignment(Qt::AlignCenter);
    flightLine_->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flightLine_);
    layout->addLayout(CreateStepRow());
    layout->addLayout(CreateFields());
    // targets_ exists only after CreateFields has run on the line above, so these calls must keep
    // their order; stretch 1 gives the tree the height gained when the dialog grows.
    layout->addWidget(targets_, 1);
    layout->addLayout(CreateButtonRow());
    // With no current waypoint every editing control is disabled; OnCommandChanged repeats the
    // same test so that changing the command cannot re-enable the tree.
    if (CurrentIndex() < 0) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{position_[0], position_[1], position_[2], speed_,
                                             size_, command_, objective_, targets_})
            w->setEnabled(false);
    }
    // Must come after every field exists, since ShowWaypoint writes to all of them.
    ShowCurrent();
    position_[0]->setFocus();
}

COrvaneDlgWaypoint::~COrvaneDlgWaypoint() = default;

QLayout* COrvaneDlgWaypoint::CreateFields() {
    auto* grid = new QGridLayout;
    // Rows 0 to 4 of the grid: only the X row carries the "Position" caption, with Y and Z below
    // it labelled by their axis letter.
    position_[0] =
        AddNumberRow(grid, 0, tr("&Position"), QStringLiteral("X"), MeasureKind::Distance);
    position_[1] = AddNumberRow(grid, 1, {}, QStringLiteral("Y"), MeasureKind::Distance);
    position_[2] = AddNumberRow(grid, 2, {}, QStringLiteral("Z"), MeasureKind::Altitude);
    speed_ = AddNumberRow(grid, 3, tr("&Vitesse"), {}, MeasureKind::Speed);
    size_ = AddNumberRow(grid, 4, tr("&Taille"), {}, MeasureKind::Altitude);

    command_ = CreateCommandList(kCommands);
    auto* commandLabel = new QLabel(tr("&Commande"), this);
    commandLabel->setBuddy(command_);
    // A command change only enables or disables the tree here.
    connect(command_, &QComboBox::currentIndexChanged, this, &COrvaneDlgWaypoint::OnCommandChanged);
    objective_ = new QCheckBox(tr("&Objective"), this);
    // clicked is emitted for user clicks only, not for the setChecked in ShowWaypoint, so showing
    // a waypoint does not mark the dialog modified.
    connect(objective_, &QCheckBox::clicked, this, &COrvaneDlgWaypoint::MarkModified);
    grid->addWidget(commandLabel, 5, 0);
    grid->addWidget(command_, 5, 2, 1, 2);
    grid->addWidget(objective_, 6, 2, 1, 2);

    targets_ = new CWaypointTargetTree(this);
    targets_->setMinimumSize(320, 180);
    // Picking another target counts as a change to the waypoint.
    connect(targets_, &QTreeWidget::itemSelectionChanged, this, &COrvaneDlgWaypoint::MarkModified);
    auto* targetsLabel = new QLabel(tr("C&ibles disponibles"), this);
    targetsLabel->setBuddy(targets_);
    grid->addWidget(targetsLabel, 7, 0, 1, 4);
    // Column 4 holds nothing and takes all spare width, so the fields keep their natural width on
    // the left.
    grid->setColumnStretch(4, 1);
    return grid;
}

void COrvaneDlgWaypoint::ShowWaypoint(int index) {
    // index must lie within the copy's waypoints; Size and Speed are stored as text and parsed
    // with AtoF, while the position is numeric.
    const CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    ShowNumber(position_[0], MeasureKind::Distance, w.Position.x, false);
    ShowNumber(position_[1], MeasureKind::Distance, w.Position.y, false);
    ShowNumber(position_[2], MeasureKind::Altitude, w.Position.z, false);
    ShowNumber(size_, MeasureKind::Altitude, text::AtoF(w.Size), true);
    ShowNumber(speed_, MeasureKind::Speed, text::AtoF(w.Speed), true);
    // SelectCommand runs before ShowTargets, which reads the command from the list to decide
    // whether the tree is usable.
    SelectCommand(command_, w.Command);
    // Any case of "TRUE" checks the box; any other value leaves it clear.
    objective_->setChecked(text::EqualsNoCase(w.Objective, "TRUE"));
    ShowTargets(index);
}

// The tree is filled whatever the command, and usable only on an objective point, where the
// flight's current objective is selected.
void COrvaneDlgWaypoint::ShowTargets(int index) {
    const CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    // Fill rebuilds the tree around the waypoint's position and returns the item to preselect, or
    // null.
    QTreeWidgetItem* remembered = targets_->Fill(doc_, *copy_, w.Position);
    // Read from the list rather than from the stored waypoint, so the test follows what is shown.
    const bool objectivePoint = IsObjectivePoint(command_->currentText());
    targets_->setEnabled(objectivePoint);
    if (objectivePoint && remembered) {
        targets_->setCurrentItem(remembered);
        targets_->scrollToItem(remembered);
    }
}

void COrvaneDlgWaypoint::OnCommandChanged() {
    // The CurrentIndex test keeps the tree disabled in a dialog without a current waypoint,
    // whatever command is picked.
    targets_->setEnabled(CurrentIndex() >= 0 && IsObjectivePoint(command_->currentText()));
}

void COrvaneDlgWaypoint::SaveWaypoint(int index) {
    CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    // Stored exactly as the list shows it; the objective test below reads the same list text.
    w.Command = ToModel(command_->currentText());
    if (IsObjectivePoint(command_->currentText()))
        SaveObjective();
    // Always written in upper case, whatever case it had when it was read.
    w.Objective = objective_->isChecked() ? "TRUE" : "FALSE";
    // Each read is given the waypoint's present value as its last argument; Z is read as an
    // altitude, X and Y as distances.
    w.Position.x = ReadCoordinate(position_[0], MeasureKind::Distance, w.Position.x);
    w.Position.y = ReadCoordinate(position_[1], MeasureKind::Distance, w.Position.y);
    w.Position.z = ReadCoordinate(position_[2], MeasureKind::Altitude, w.Position.z);
    w.Size = ReadNumberText(size_, MeasureKind::Altitude, w.Size);
    w.Speed = ReadNumberText(speed_, MeasureKind::Speed, w.Speed);
    // Runs after every field has been written, with the flight's alignment.
    w.UpdateIcon(copy_->Alignment);
}

// A target node gives the target's number within its area, a mission node the mission. With
// nothing usable selected the objective stays as it was and the waypoint is saved all the same.
void COrvaneDlgWaypoint::SaveObjective() {
    // SelectedChoice is empty when no usable target or mission node is selected.
    const auto choice = targets_->SelectedChoice();
    if (!choice) {
        MessageBoxPrompter(this).Message(StringId::ObjectivePointWithoutTarget, {});
        return;
    }
    // Only one of the two fields is written; the other keeps its previous value.
    if (choice->mission)
        copy_->ObjectiveMission = choice->mission;
    else
        copy_->ObjectiveTarget = choice->target;
    // The area is recorded for a mission choice as well as for a target choice, but only when the
    // flight targets an area.
    if (copy_->TargetsArea())
        copy_->TargetArea = choice->area;
}

std::unique_ptr<CAircraftMission> COrvaneDlgWaypoint::TakeResult() {
    // After the first call copy_ is null, so any later call returns null; when no waypoint was
    // saved, the copy stays with the dialog.
    if (!AnySaved() || !copy_)
        return nullptr;
    // Refreshes the icons of every waypoint before the copy leaves the dialog.
    copy_->UpdateIcons();
    return std::move(copy_);
}
