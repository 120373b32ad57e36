#pragma once
// "Cibles des missions aériennes": every air mission of the document, in document order and
// grouped by side, with its objective, chosen from a drop-down list: a target area for attack
// and reconnaissance flights, another flight for fighters, a ground or naval mission for ground
// attack (see ObjectiveChoices). A choice goes into the document at once, through its
// operations.
//
// Registers with the document as an observer and rebuilds its rows when the missions or the
// theater change, though not for the change it writes itself, so that the list the user is
// working in stays. The document must outlive the view.
#include "document/documentobserver.h"
#include "widgets/propertylist.h"

#include <QWidget>

#include <map>
#include <memory>

class CAircraftMission;
class COrvaneDoc;
class ObjectiveChoices;

class COrvaneViewObjectives : public QWidget, public DocumentObserver {
    Q_OBJECT
public:
    explicit COrvaneViewObjectives(COrvaneDoc& doc, QWidget* parent = nullptr);
    ~COrvaneViewObjectives() override;

    void OnDocumentChanged(const DocumentChange& change) override;

    CPropertyList* List() const { return list_; }
    // The flight shown on a row of the list, or null (a group row).
    const CAircraftMission* FlightAt(int row) const;

private:
    void Rebuild();
    void AddRow(const QString& group, const CAircraftMission& flight);
    void Write(const QString& group, const QString& label, const QString& value);

    COrvaneDoc& doc_;
    CPropertyList* list_;
    std::unique_ptr<ObjectiveChoices> choices_;
    std::map<CPropertyList::Key, const CAircraftMission*> flights_;
    bool filling_ = false;
    bool writing_ = false; // this view is writing: it shows the value already
};
