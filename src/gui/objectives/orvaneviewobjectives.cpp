#include "objectives/orvaneviewobjectives.h"

#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "objectives/objectivechoices.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"

#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 8; // between the view's edges and the list

QString GroupOf(const CAircraftMission& flight) {
    return UiString(flight.Alignment == "FRIENDLY" ? StringId::FriendlyAirMissions
                                                   : StringId::EnemyAirMissions);
}

} // namespace

COrvaneViewObjectives::COrvaneViewObjectives(COrvaneDoc& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), list_(new CPropertyList(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(list_);
    setFocusProxy(list_->View());
    // Group rows, their text, the flights' text.
    list_->SetColours(QColor(100, 0, 50), QColor(255, 255, 255), QColor(0, 0, 0));
    connect(list_, &CPropertyList::ValueChanged, this, &COrvaneViewObjectives::Write);
    doc_.AddObserver(this);
    Rebuild();
}

COrvaneViewObjectives::~COrvaneViewObjectives() {
    // A choice still open in its drop-down is written while the view can still write it.
    list_->RemoveAll();
    disconnect(list_, nullptr, this, nullptr);
    doc_.RemoveObserver(this);
}

void COrvaneViewObjectives::OnDocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case ChangeKind::Everything:
    case ChangeKind::Theater:
    case ChangeKind::MissionList:
    case ChangeKind::Mission:
        if (!writing_)
            Rebuild();
        break;
    default:
        break; // nothing the list shows
    }
}

// Friendly flights first, then the others, each group in document order.
void COrvaneViewObjectives::Rebuild() {
    filling_ = true;
    list_->RemoveAll();
    flights_.clear();
    choices_ = std::make_unique<ObjectiveChoices>(doc_);
    const QString groups[] = {UiString(StringId::FriendlyAirMissions),
                              UiString(StringId::EnemyAirMissions)};
    for (const QString& group : groups) {
        list_->AddCategory(group);
        for (const CAircraftMission* flight : doc_.AirMissions()) {
            if (GroupOf(*flight) == group)
                AddRow(group, *flight);
        }
    }
    filling_ = false;
}

// The list keeps one row per label: a flight whose label another flight of its group already
// shows gets a number after it, so that every flight keeps a row of its own.
void COrvaneViewObjectives::AddRow(const QString& group, const CAircraftMission& flight) {
    const QString base = FromModel(MissionDisplayName(flight) + " " + flight.MissionType);
    QString label = base;
    for (int n = 2; flights_.count({group, label}) != 0; ++n)
        label = QStringLiteral("%1 (%2)").arg(base).arg(n);
    flights_[{group, label}] = &flight;
    const ObjectiveList choices = ObjectiveChoices::ListFor(flight);
    list_->AddProperty(group, label, ObjectiveChoices::CurrentValue(flight),
                       choices_->Options(choices), PropertyType::List);
}

const CAircraftMission* COrvaneViewObjectives::FlightAt(int row) const {
    const auto found = flights_.find(list_->RowKey(row));
    return found != flights_.end() ? found->second : nullptr;
}

void COrvaneViewObjectives::Write(const QString& group, const QString& label,
                                  const QString& value) {
    const auto found = flights_.find({group, label});
    if (filling_ || found == flights_.end())
        return;
    const CAircraftMission* flight = found->second;
    const ObjectiveList list = ObjectiveChoices::ListFor(*flight);
    writing_ = true;
    doc_.SetObjective(flight, ToModel(value), choices_->MissionNamed(list, value));
    writing_ = false;
}
