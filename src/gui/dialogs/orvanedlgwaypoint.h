#pragma once
// "Paramètres du waypoint" of an air mission: the waypoints of one flight, one at a time
// (position, speed, size, command, objective flag) and, on an OBJECTIVE_POINT waypoint, the
// flight's target chosen in "Cibles disponibles" (CWaypointTargetTree). Stepping, OK and
// Cancel follow CWaypointDialogBase.
//
// The dialog never writes the document: it edits a deep copy of the flight, and TakeResult
// hands that copy back when any waypoint was saved (also after Cancel, since waypoints saved
// while stepping stay saved) for the caller to put in the flight's place in one edit
// (COrvaneDoc::ReplaceMission). The copy's objective names missions of the document (the
// flight itself for a self-escort, which ReplaceMission turns into the copy).
//
// `doc`, `config` and `mission` must outlive the dialog, and the document must keep its
// missions while the dialog is open.
#include "dialogs/waypointdialogbase.h"

#include <array>
#include <memory>

class CAircraftMission;
class CAXW1Config;
class COrvaneDoc;
class CWaypointTargetTree;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class COrvaneDlgWaypoint : public CWaypointDialogBase {
    Q_OBJECT
public:
    COrvaneDlgWaypoint(const COrvaneDoc& doc, const CAXW1Config& config,
                       const CAircraftMission& mission, int waypointIndex,
                       QWidget* parent = nullptr);
    ~COrvaneDlgWaypoint() override;

    // The edited flight, with its drawing attributes refreshed, when any waypoint was saved;
    // null otherwise. Called once, after the dialog has closed.
    std::unique_ptr<CAircraftMission> TakeResult();

    // The controls, for tests.
    QLabel* FlightLine() const { return flightLine_; }
    QLineEdit* PositionField(int axis) const { return position_.at(static_cast<size_t>(axis)); }
    QLineEdit* SpeedField() const { return speed_; }
    QLineEdit* SizeField() const { return size_; }
    QComboBox* CommandList() const { return command_; }
    QCheckBox* ObjectiveBox() const { return objective_; }
    CWaypointTargetTree* TargetTree() const { return targets_; }

protected:
    void ShowWaypoint(int index) override;
    void SaveWaypoint(int index) override;

private:
    QLayout* CreateFields();
    void OnCommandChanged();
    void ShowTargets(int index);
    void SaveObjective();

    const COrvaneDoc& doc_;
    std::unique_ptr<CAircraftMission> copy_;
    QLabel* flightLine_ = nullptr;
    std::array<QLineEdit*, 3> position_{};
    QLineEdit* speed_ = nullptr;
    QLineEdit* size_ = nullptr;
    QComboBox* command_ = nullptr;
    QCheckBox* objective_ = nullptr;
    CWaypointTargetTree* targets_ = nullptr;
};
