/*
 * Builds the tree once, in the constructor, and keeps a flat list that pairs each mission's check
 * item with its mission. The buttons, the item lookup and the save all walk that list rather than
 * the tree. Kind and side nodes are plain groups; only the mission items carry check boxes.
 * Ticking changes nothing in the document until accept hands every tick over in one call.
 */
#include "dialogs/orvaneshowhideunitsdlg.h"

#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The enumerators are also the indices into BuildTree's kind arrays, so their order must match
// kindTexts: air 0, ground 1, naval 2.
enum Kind { Air, Ground, Naval };

// An aircraft mission is Air. A ground mission whose NavalObject is 1 is Naval. Every other
// mission is Ground, including a ground mission with any other NavalObject value and a mission of
// neither class.
Kind KindOf(const CMission& mission) {
    if (dynamic_cast<const CAircraftMission*>(&mission))
        return Air;
    const auto* ground = dynamic_cast<const CGroundMission*>(&mission);
    return ground && ground->NavalObject == 1 ? Naval : Ground;
}

} // namespace

COrvaneShowHideUnitsDlg::COrvaneShowHideUnitsDlg(COrvaneDoc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), tree_(new QTreeWidget(this)) {
    setWindowTitle(tr("Afficher / masquer des unités"));
    tree_->setHeaderHidden(true);
    tree_->setUniformRowHeights(true);
    // No eliding, contents-sized sections and no stretched last section: a long mission name
    // widens the column instead of being shortened with an ellipsis.
    tree_->setTextElideMode(Qt::ElideNone);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setMinimumSize(420, 420);
    auto* caption = new QLabel(
        tr("&Liste des unités (avions, véhicules et navires) à afficher ou masquer"), this);
    // The buddy lets the caption's "&L" mnemonic move the focus to the tree.
    caption->setBuddy(tree_);
    auto* hint = new QLabel(tr("(Cocher pour afficher, décocher pour masquer)"), this);

    // The two tick buttons on the left, "Fermer" on the right.
    auto* showAll = new QPushButton(tr("Tout &afficher"), this);
    auto* hideAll = new QPushButton(tr("Tout &masquer"), this);
    auto* close = new QPushButton(tr("&Fermer"), this);
    // As the default button, "Fermer" is what Enter presses, so Enter writes the ticks; Escape
    // goes to the base reject, which writes nothing.
    close->setDefault(true);
    connect(showAll, &QPushButton::clicked, this, [this] { TickAll(true); });
    connect(hideAll, &QPushButton::clicked, this, [this] { TickAll(false); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAll);
    buttons->addWidget(hideAll);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(hint);
    layout->addWidget(tree_, 1);
    layout->addLayout(buttons);
    BuildTree();
    tree_->setFocus();
}

// Group items are enabled and selectable but not user-checkable, so they show no box and never
// enter missionItems_.
QTreeWidgetItem* COrvaneShowHideUnitsDlg::AddGroup(QTreeWidgetItem* parent, const QString& text) {
    auto* item = new QTreeWidgetItem(parent, {text});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Three kinds, each with its two sides; every mission in document order under its side, or
// right under its kind when its side is neither "FRIENDLY" nor "ENEMY".
void COrvaneShowHideUnitsDlg::BuildTree() {
    // This order follows the Kind enumerators, since KindOf's result indexes kinds and sides.
    const int kindTexts[] = {StringId::UnitsAirMissions, StringId::UnitsGroundMissions,
                             StringId::UnitsNavalMissions};
    std::array<QTreeWidgetItem*, 3> kinds{};
    std::array<std::array<QTreeWidgetItem*, 2>, 3> sides{};
    for (size_t k = 0; k < kinds.size(); ++k) {
        kinds[k] = AddGroup(nullptr, UiString(kindTexts[k]));
        tree_->addTopLevelItem(kinds[k]);
        sides[k] = {AddGroup(kinds[k], UiString(StringId::UnitsAllied)),
                    AddGroup(kinds[k], UiString(StringId::UnitsEnemy))};
    }
    // The dialog keeps raw pointers to the document's owned missions, so they are valid only while
    // the document keeps those missions.
    for (const auto& owned : doc_.Missions()) {
        const CMission& mission = *owned;
        // For example, a ground mission with NavalObject 1 gives Naval, index 2, so it goes under
        // kinds[2] or one of that kind's side nodes.
        const size_t kind = KindOf(mission);
        QTreeWidgetItem* parent = kinds[kind];
        // The comparison is exact. A mission aligned "friendly" in lower case matches neither side
        // and lands right under its kind node.
        if (mission.Alignment == "FRIENDLY")
            parent = sides[kind][0];
        else if (mission.Alignment == "ENEMY")
            parent = sides[kind][1];
        auto* item = new QTreeWidgetItem(parent, {FromModel(MissionDisplayName(mission))});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Only a Visible of exactly 1 is ticked. Any other value shows unticked and is handed back
        // as not shown when "Fermer" is pressed.
        item->setCheckState(0, mission.Visible == 1 ? Qt::Checked : Qt::Unchecked);
        missionItems_.push_back({item, &mission});
    }
    // Every group is opened so all missions are in view, and the air kind node is made current so
    // the keyboard starts at the top.
    tree_->expandAll();
    tree_->setCurrentItem(kinds[0]);
}

// A linear search of missionItems_. Group items and items of any other tree are not in the list,
// so they give null.
const CMission* COrvaneShowHideUnitsDlg::MissionOf(const QTreeWidgetItem* item) const {
    const auto found = std::find_if(missionItems_.begin(), missionItems_.end(),
                                    [item](const MissionItem& m) { return m.item == item; });
    return found == missionItems_.end() ? nullptr : found->mission;
}

// Missions of neither side are missions like the others: the buttons and "Fermer" apply to
// them too, so that "Tout masquer" leaves nothing on the map.
void COrvaneShowHideUnitsDlg::TickAll(bool shown) {
    // Only mission items are touched; the group items have no check box to set.
    for (const MissionItem& m : missionItems_)
        m.item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
}

void COrvaneShowHideUnitsDlg::accept() {
    // One pair per listed mission, in build order, so the document receives every mission's flag
    // and not just the ones that changed.
    std::vector<std::pair<const CMission*, bool>> states;
    states.reserve(missionItems_.size());
    for (const MissionItem& m : missionItems_)
        states.emplace_back(m.mission, m.item->checkState(0) == Qt::Checked);
    // A single call, so the document records the whole set of flags as one edit before the base
    // accept closes the dialog.
    doc_.SetMissionsVisible(states);
    QDialog::accept();
}
