#pragma once
// "Définir l'atterrissage": ends a flight with a landing at an airbase or a carrier of its side.
// The list shows the theater's runways of the flight's side, then the carriers of that side,
// with their distance from the flight's start and their coordinates, in metres. OK (also Enter
// or a double click on a row) appends three landing waypoints at the chosen place to a deep
// copy of the flight and sets its CarrierBased flag from the row; TakeResult() hands that copy
// back and the caller gives it to the document in one operation. OK stays disabled until a row
// is chosen; a side with nothing to land on shows an empty list and says so.
#include "document/startpositions.h"

#include <QDialog>

#include <memory>
#include <vector>

class CAircraftMission;
class COrvaneDoc;
class QPushButton;
class QTreeWidget;

class COrvaneDlgChooseRunway : public QDialog {
    Q_OBJECT
public:
    // `doc` and `mission` are read while the dialog is built and not kept; the flight is copied.
    COrvaneDlgChooseRunway(const COrvaneDoc& doc, const CAircraftMission& mission,
                           QWidget* parent = nullptr);
    ~COrvaneDlgChooseRunway() override;

    QTreeWidget* List() const { return list_; }
    // The flight with its landing, after OK; null otherwise. Once.
    std::unique_ptr<CAircraftMission> TakeResult();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList(double fromX, double fromY);
    void FitColumns();
    void AppendLanding(const StartPosition& place);

    std::unique_ptr<CAircraftMission> copy_;
    std::unique_ptr<CAircraftMission> result_;
    std::vector<StartPosition> places_;
    QTreeWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};
