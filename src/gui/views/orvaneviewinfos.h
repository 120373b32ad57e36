#pragma once
// "Informations générales": the form view in which the user edits the mission header and the
// mission data (theater, client flight and the player's position in it, start date and time,
// activity levels, adjustment options). Every change goes into the document at once, through
// its operations; there is no OK or Cancel.
//
// Registers with the document as an observer and refills when what it shows changes;
// the document must outlive the view. Programmatic changes made while filling never write.
// An unreadable start date or time shows as such in its picker, never as another value, and
// the document keeps its text until the user picks one.
#include "document/documentobserver.h"
#include "mission/missiondata.h"
#include "mission/missionheader.h"
#include "platform/messageboxprompter.h"

#include <QDate>
#include <QTime>
#include <QWidget>

#include <optional>
#include <string>

class CAXW1Config;
class CAircraftMission;
class COrvaneDoc;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QTimeEdit;
class UnreadablePicker;

class COrvaneViewInfos : public QWidget, public DocumentObserver {
    Q_OBJECT
public:
    // Fills the form at once, reporting nothing: the mission may have been shown before.
    // `config` gives the installed theaters; it must outlive the view.
    COrvaneViewInfos(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent = nullptr);
    ~COrvaneViewInfos() override;

    // Reports an unreadable start date or time of the mission (5063, 5064). The view does so
    // itself when a mission comes in while it is shown; whoever builds it for a mission that
    // has just come in calls this once. Showing the same mission again (after another view, in
    // another language) reports nothing.
    void ReportUnreadableStart();

    void OnDocumentChanged(const DocumentChange& change) override;

    // The controls, for the tests.
    QComboBox* TheaterList() const { return theater_; }
    QComboBox* ClientFlightList() const { return clientFlight_; }
    QLineEdit* ClientMissionType() const { return clientMissionType_; }
    QLineEdit* ClientAircraftType() const { return clientAircraftType_; }
    QDateEdit* DateEdit() const { return date_; }
    QTimeEdit* TimeEdit() const { return time_; }
    QComboBox* PositionList() const { return position_; }
    QCheckBox* FriendlyAirActivity() const { return friendlyAir_; }
    QCheckBox* EnemyAirActivity() const { return enemyAir_; }
    QComboBox* FriendlyAirDefense() const { return friendlyDefense_; }
    QComboBox* EnemyAirDefense() const { return enemyDefense_; }
    QCheckBox* AdjustStartPosition() const { return adjustStart_; }
    QCheckBox* AdjustBaseWaypoint() const { return adjustBase_; }
    QLineEdit* MissionNumber() const { return missionNumber_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGroupBox* BuildMissionGroup();
    QGroupBox* BuildClientGroup();
    QGroupBox* BuildActivityGroup();
    QGroupBox* BuildOptionsGroup();
    void BuildLayout();
    // Two columns of groups when they fit, one otherwise.
    void ArrangeGroups();
    void ConnectControls();

    void Fill();
    void FillTheaters();
    void FillClientFlights();
    // The stored start date and time, when the pickers can show them.
    std::optional<QDate> ReadableDate() const;
    std::optional<QTime> ReadableTime() const;
    void ShowDate();
    void ShowTime();
    void ShowData();
    void RefreshClientFlight();

    void OnTheaterChanged(int index);
    void OnClientFlightChanged(int index);
    void OnPositionChanged(int index);
    void OnDateChanged();
    void OnTimeChanged();
    void WriteData(std::string CMissionData::*field, std::string value);
    void WriteHeader(std::string CMissionHeader::*field, std::string value);
    const CAircraftMission* FlightAt(int index) const;

    COrvaneDoc& doc_;
    CAXW1Config& config_;
    MessageBoxPrompter prompter_;
    bool filling_ = false;
    bool writing_ = false; // this view is writing: it shows the value already

    QGridLayout* grid_ = nullptr;
    QGroupBox* groups_[4] = {};
    int columns_ = 0;

    QComboBox* theater_ = nullptr;
    QDateEdit* date_ = nullptr;
    QTimeEdit* time_ = nullptr;
    UnreadablePicker* dateState_ = nullptr;
    UnreadablePicker* timeState_ = nullptr;
    QLineEdit* missionNumber_ = nullptr;
    QComboBox* clientFlight_ = nullptr;
    QLineEdit* clientMissionType_ = nullptr;
    QLineEdit* clientAircraftType_ = nullptr;
    QComboBox* position_ = nullptr;
    QCheckBox* friendlyAir_ = nullptr;
    QCheckBox* enemyAir_ = nullptr;
    QComboBox* friendlyDefense_ = nullptr;
    QComboBox* enemyDefense_ = nullptr;
    QCheckBox* adjustStart_ = nullptr;
    QCheckBox* adjustBase_ = nullptr;
};
