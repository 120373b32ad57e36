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

const QStringList kCommands = {
    QStringLiteral("WAYPOINT"),        QStringLiteral("ATTACK_OBJECT"),
    QStringLiteral("ATTACK_POSITION"), QStringLiteral("DEFEND_OBJECT"),
    QStringLiteral("DEFEND_POSITION"), QStringLiteral("AMBUSH"),
};

std::unique_ptr<CGroundMission> CopyOf(const CGroundMission& mission) {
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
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
    const QString distance = UnitSymbol(MeasureKind::Distance);
    x_ = CreateNumberField();
    y_ = CreateNumberField();
    x_->setAccessibleName(tr("Position X"));
    y_->setAccessibleName(tr("Position Y"));
    auto* positionLabel = new QLabel(tr("&Position"), this);
    positionLabel->setBuddy(x_);
    grid->addWidget(positionLabel, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("X"), this), 0, 1);
    grid->addWidget(x_, 0, 2);
    grid->addWidget(new QLabel(distance, this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Y"), this), 1, 1);
    grid->addWidget(y_, 1, 2);
    grid->addWidget(new QLabel(distance, this), 1, 3);

    speed_ = CreateNumberField();
    auto* speedLabel = new QLabel(tr("&Vitesse"), this);
    speedLabel->setBuddy(speed_);
    grid->addWidget(speedLabel, 2, 0);
    grid->addWidget(speed_, 2, 2);
    grid->addWidget(new QLabel(UnitSymbol(MeasureKind::Speed), this), 2, 3);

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
    ShowNumber(speed_, MeasureKind::Speed, text::AtoF(w.Speed), true);
    SelectCommand(command_, w.Command);
}

void COrvaneDlgWaypointGround::SaveWaypoint(int index) {
    CWaypoint& w = *copy_->Waypoints[static_cast<size_t>(index)];
    w.Command = ToModel(command_->currentText());
    w.Speed = ReadNumberText(speed_, MeasureKind::Speed, w.Speed);
    w.Position.x = ReadCoordinate(x_, MeasureKind::Distance, w.Position.x);
    w.Position.y = ReadCoordinate(y_, MeasureKind::Distance, w.Position.y);
    w.UpdateIcon(copy_->Alignment);
}

std::unique_ptr<CGroundMission> COrvaneDlgWaypointGround::TakeResult() {
    if (!AnySaved() || !copy_)
        return nullptr;
    copy_->UpdateIcon();
    for (auto& w : copy_->Waypoints)
        w->UpdateIcon(copy_->Alignment);
    return std::move(copy_);
}
