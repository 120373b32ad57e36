#pragma once
// The controls of the air mission dialog and their layout: the flight's identity and role at
// the top, the start position (ground start, bases and carriers, position, heading, speed),
// the nation, the buttons, and below them the additional information group that the dialog
// shows or hides. Widgets are created in the order the keyboard visits them.
//
// The dialog given to the constructor owns every widget (Qt parents); this object only names
// them and lives as long as the dialog.
#include <QCoreApplication>

class CStartPositionList;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QWidget;

class CAirMissionControls {
    Q_DECLARE_TR_FUNCTIONS(CAirMissionControls)
public:
    // Lays the controls out on `dialog`, keeping `leftMargin` pixels free on its left.
    CAirMissionControls(QDialog* dialog, int leftMargin);

    QComboBox* aircraftType = nullptr;
    QComboBox* name = nullptr;
    QComboBox* formation = nullptr;
    QComboBox* size = nullptr;
    QComboBox* missionType = nullptr;
    QComboBox* alignment = nullptr;
    QComboBox* loadout = nullptr;
    QCheckBox* startOnGround = nullptr;
    CStartPositionList* startList = nullptr;
    QLineEdit* x = nullptr;
    QLineEdit* y = nullptr;
    QLineEdit* z = nullptr;
    QLabel* xUnit = nullptr;
    QLabel* yUnit = nullptr;
    QLabel* zUnit = nullptr;
    QLineEdit* heading = nullptr;
    QLineEdit* speed = nullptr;
    QLabel* speedUnit = nullptr;
    QComboBox* nation = nullptr;
    // Says which required field is missing; empty until OK finds one.
    QLabel* hint = nullptr;
    QPushButton* more = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QGroupBox* additional = nullptr;
    QComboBox* randomChance = nullptr;
    QComboBox* ratingForSuccess = nullptr;
    QTimeEdit* startTime = nullptr;
    QComboBox* texture = nullptr;
    QComboBox* squadron = nullptr;
    QComboBox* pilotTraining = nullptr;
    QComboBox* ammo = nullptr;
    QComboBox* fuel = nullptr;
    QLineEdit* aircraftNumber = nullptr;

    // The caption that names `field` (its label's text without the mnemonic and without what
    // follows an opening parenthesis); the position's three fields share one.
    QString Caption(const QWidget* field) const;

private:
    QWidget* CreateFlightPart(QWidget* dialog);
    QWidget* CreateStartPart(QWidget* dialog);
    QWidget* CreateButtonRow(QDialog* dialog);
    QGroupBox* CreateAdditionalGroup(QWidget* dialog);

    QWidget* dialog_;
};
