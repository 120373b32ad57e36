#pragma once
// "Paramètres du waypoint" of a ground or naval mission: the mission's waypoints one at a
// time (position X and Y, speed, command). Stepping, OK and Cancel follow
// CWaypointDialogBase; the altitude of a waypoint is never changed here.
//
// The dialog never writes the document: it edits a deep copy of the mission, and TakeResult
// hands that copy back when any waypoint was saved (also after Cancel, since waypoints saved
// while stepping stay saved) for the caller to put in the mission's place in one edit
// (COrvaneDoc::ReplaceMission).
//
// `config` and `mission` must outlive the dialog.
#include "dialogs/waypointdialogbase.h"

#include <memory>

class CAXW1Config;
class CGroundMission;
class QComboBox;
class QLineEdit;

class COrvaneDlgWaypointGround : public CWaypointDialogBase {
    Q_OBJECT
public:
    COrvaneDlgWaypointGround(const CAXW1Config& config, const CGroundMission& mission,
                             int waypointIndex, QWidget* parent = nullptr);
    ~COrvaneDlgWaypointGround() override;

    // The edited mission, with its drawing attributes refreshed, when any waypoint was saved;
    // null otherwise. Called once, after the dialog has closed.
    std::unique_ptr<CGroundMission> TakeResult();

    // The controls, for tests.
    QLineEdit* PositionField(int axis) const { return axis == 0 ? x_ : y_; }
    QLineEdit* SpeedField() const { return speed_; }
    QComboBox* CommandList() const { return command_; }

protected:
    void ShowWaypoint(int index) override;
    void SaveWaypoint(int index) override;

private:
    QLayout* CreateFields();

    std::unique_ptr<CGroundMission> copy_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* speed_ = nullptr;
    QComboBox* command_ = nullptr;
};
