/*
 * Edits the waypoints of one ground or naval mission on a deep copy held in copy_, one waypoint at
 * a time. The constructor lays out the step row, the X, Y, speed and command fields and the
 * buttons, then ShowCurrent shows the starting waypoint. ShowWaypoint and SaveWaypoint move values
 * between the fields and the copy's waypoint at an index, and TakeResult hands the copy out once,
 * after its icons are refreshed.
 */
#include "dialogs/orvanedlgwaypointground.h"

#include "ids/stringids.h"
#include "install/measureunit.h"
#include "mission/groundmission.h"
#include "platform/qtext.h"
#include "text/numbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The command names offered for a ground waypoint, in list order.
const QStringList kCommands = {
    QStringLiteral("WAYPOINT"),        QStringLiteral("ATTACK_OBJECT"),
    QStringLiteral("ATTACK_POSITION"), QStringLiteral("DEFEND_OBJECT"),
    QStringLiteral("DEFEND_POSITION"), QStringLiteral("AMBUSH"),
};

std::unique_ptr<CGroundMission> CopyOf(const CGroundMission& mission) {
    // The cast takes for granted that cloning a CGroundMission yields a CGroundMission.
    return std::unique_ptr<CGroundMission>(static_cast<CGroundMission*>(mission.Clone().release()));
}

} // namespace

COrvaneDlgWaypointGround::COrvaneDlgWaypointGround(const CAXW1Config& config,
                                                   const CGroundMission& mission, int waypointIndex,
                                                   QWidget* parent)
    : CWaypointDialogBase(config, static_cast<int>(mission.Waypoints.size()), waypointIndex,
                          StringId::SaveGroundWaypointChanges,
                          StringId::ConfirmCancelGroundWaypoint, parent),
      copy_(CopyOf(mission)) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateStepRow());
    layout->addLayout(CreateFields());
    layout->addLayout(CreateButtonRow());
    // The dialog keeps the size its layout asks for, since nothing in it needs to stretch.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // With no current waypoint every field is disabled.
    if (CurrentIndex() < 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{x_, y_, speed_, command_})
            w->setEnabled(false);
    }
    ShowCurrent();
    x_->setFocus();
}

COrvaneDlgWaypointGround::~COrvaneDlgWaypointGround() = default;

QLayout* COrvaneDlgWaypointGround::CreateFields() {
    auto* grid = new QGridLayout;
    x_ = AddNumberRow(grid, 0, tr("&Position"), QStringLiteral("X"), MeasureKind::Distance);
    y_ = AddNumberRow(grid, 1, {}, QStringLiteral("Y"), MeasureKind::Distance);
    speed_ = AddNumberRow(grid, 2, tr("&Vitesse"), {}, MeasureKind::Speed);

    command_ = CreateCommandList(kCommands);
    auto* commandLabel = new QLabel(tr("&Commande"), this);
    commandLabel->setBuddy(command_);
    grid->addWidget(commandLabel, 3, 0);
    grid->addWidget(command_, 3, 2, 1, 2);
    return grid;
}

void COrvaneDlgWaypointGround::ShowWaypoint(int index) {
    const CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    ShowNumber(x_, MeasureKind::Distance, w.Position.x, false);
    ShowNumber(y_, MeasureKind::Distance, w.Position.y, false);
    // Speed is stored as text and parsed with AtoF; Position.z is not shown.
    ShowNumber(speed_, MeasureKind::Speed, text::AtoF(w.Speed), true);
    SelectCommand(command_, w.Command);
}

void COrvaneDlgWaypointGround::SaveWaypoint(int index) {
    CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    w.Command = ToModel(command_->currentText());
    // Each read is given the present value as its last argument; Position.z is never written, so
    // it keeps the value the waypoint was read with.
    w.Speed = ReadNumberText(speed_, MeasureKind::Speed, w.Speed);
    w.Position.x = ReadCoordinate(x_, MeasureKind::Distance, w.Position.x);
    w.Position.y = ReadCoordinate(y_, MeasureKind::Distance, w.Position.y);
    // Runs after the fields have been written, with the mission's alignment.
    w.UpdateIcon(copy_->Alignment);
}

std::unique_ptr<CGroundMission> COrvaneDlgWaypointGround::TakeResult() {
    // A second call finds copy_ already moved out and returns null.
    if (!AnySaved() || !copy_)
        return nullptr;
    copy_->UpdateIcons();
    return std::move(copy_);
}
