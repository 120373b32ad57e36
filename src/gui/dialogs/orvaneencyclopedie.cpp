/*
 * Shows a read-only tree of the installation's catalogs, with a detail list for the current item.
 * Each tree item stores its Kind and an index into the catalog it came from, and DetailsOf uses
 * both to find the entry to describe. Aircraft names, ground objects, theater names, nations and
 * squadrons are added at construction. A theater's areas and targets are added by LoadTheater when
 * the theater is expanded, and the theater read is kept in theaters_ so that TheaterOf can reach
 * it from any item below.
 */
#include "dialogs/orvaneencyclopedie.h"

#include "config/axw1config.h"
#include "dialogs/encyclopediadetails.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "theater/theater.h"
#include "theater/theaterlist.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <map>
#include <string>

namespace {

// Both values are stored in column 0 of each item under these two roles.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

// The theaters are read for display only: the categories they name must not reach the
// options, whose custom target list would otherwise grow with every theater looked at.
class ScratchTargetTypes final : public TargetTypeOptions {
public:
    // A category never set reads as 0.
    int GetTargetTypeValue(std::string_view category) const override {
        const auto it = values_.find(std::string(category));
        return it == values_.end() ? 0 : it->second;
    }
    // Values stay in this object, which lives only for the duration of one LoadTheater call.
    void SetTargetTypeValue(std::string_view category, int value) override {
        values_[std::string(category)] = value;
    }

private:
    std::map<std::string, int> values_;
};

// Lines of "\n" or "\r\n"-ended names, as the catalogs list them.
QStringList ListLines(const std::string& text) {
    // Runs of line breaks split the text and empty parts are dropped: "A\r\n\r\nB\n" gives "A" and
    // "B".
    return FromModel(text).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
}

// Gives -1 for group items, which AddItem creates with its default index.
int IndexOf(const QTreeWidgetItem* item) {
    return item->data(0, kIndexRole).toInt();
}

} // namespace

COrvaneEncyclopedie::COrvaneEncyclopedie(const CAXW1Config& config, QWidget* parent)
    : QDialog(parent), config_(config), tree_(new QTreeWidget), list_(new QListWidget) {
    setWindowTitle(tr("Encyclopédie relative à l'installation actuelle de AXW1"));
    tree_->header()->hide();
    tree_->setAccessibleName(tr("Contenu de l'installation"));
    list_->setAccessibleName(tr("Détails"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tree_);
    splitter->addWidget(list_);
    // The list gets twice the spare width of the tree, and neither pane can be collapsed to
    // nothing.
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);

    auto* buttons = new QDialogButtonBox(this);
    // The only button has the reject role, so "Fermer", Escape and the title bar all end the
    // dialog the same way.
    QPushButton* close = buttons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);
    resize(720, 480);

    // Filled before the handlers are connected, so adding the items triggers neither LoadTheater
    // nor ShowDetails.
    FillTree();
    // Fires on every expansion; LoadTheater skips items that are not theaters and theaters already
    // read.
    connect(tree_, &QTreeWidget::itemExpanded, this, &COrvaneEncyclopedie::LoadTheater);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ShowDetails(item); });
    tree_->setFocus();
}

COrvaneEncyclopedie::~COrvaneEncyclopedie() = default;

COrvaneEncyclopedie::Kind COrvaneEncyclopedie::KindOf(const QTreeWidgetItem* item) {
    return static_cast<Kind>(item->data(0, kKindRole).toInt());
}

QTreeWidgetItem* COrvaneEncyclopedie::AddItem(QTreeWidgetItem* parent, const QString& text,
                                              Kind kind, int index) {
    // A null parent makes a top-level item.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, text);
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kIndexRole, index);
    return item;
}

void COrvaneEncyclopedie::FillTree() {
    AddAircraft();
    AddGroundObjects();
    AddTheaters();
    AddFlightLists();
}

// Only the names: an aircraft's files are read when it is selected.
void COrvaneEncyclopedie::AddAircraft() {
    // Item i carries index i into aircraft_, in catalog order.
    aircraft_ = ListLines(config_.GetAircraftList());
    QTreeWidgetItem* group = AddItem(nullptr, tr("Avions"), Kind::Group);
    for (int i = 0; i < aircraft_.size(); ++i)
        AddItem(group, aircraft_[i], Kind::Aircraft, i);
}

void COrvaneEncyclopedie::AddGroundObjects() {
    QTreeWidgetItem* vehicles = AddItem(nullptr, tr("Véhicules"), Kind::Group);
    QTreeWidgetItem* ships = AddItem(nullptr, tr("Navires"), Kind::Group);
    // The index is the position in the whole object list, not within the vehicles or ships group,
    // because DetailsOf looks it up in Objects().
    const auto& objects = config_.GetGroundObjects().Objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const GroundObjectInfo& object = objects[i];
        QString text = FromModel(object.name + " (" + object.fullName + ")");
        if (object.isCarrier)
            text += QStringLiteral(" - ") + tr("porte-avions");
        AddItem(object.isShip ? ships : vehicles, text, Kind::GroundObject, int(i));
    }
}

// A theater shows an expansion mark at once; its target areas are read when it is expanded.
void COrvaneEncyclopedie::AddTheaters() {
    // theaters_ is cleared and then sized to the names, so each theater item starts with a null
    // slot at its own index.
    theaterNames_ = ListLines(GetTheaterList(config_.GetInstallPath()));
    theaters_.clear();
    theaters_.resize(static_cast<size_t>(theaterNames_.size()));
    QTreeWidgetItem* group = AddItem(nullptr, tr("Théâtres"), Kind::Group);
    for (int i = 0; i < theaterNames_.size(); ++i) {
        QTreeWidgetItem* item = AddItem(group, theaterNames_[i], Kind::Theater, i);
        // Shows the expansion mark before any child exists, so that the user can expand the item
        // and trigger LoadTheater.
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
}

void COrvaneEncyclopedie::AddFlightLists() {
    const CFlightListCatalog& lists = config_.GetFlightLists();
    QTreeWidgetItem* nations = AddItem(nullptr, tr("Nations"), Kind::Group);
    // Item indexes follow the positions in GetNations() and GetSquadrons(), which DetailsOf uses.
    for (size_t i = 0; i < lists.GetNations().size(); ++i) {
        const NationInfo& nation = lists.GetNations()[i];
        AddItem(nations, FromModel(nation.displayName + " (" + nation.name + ")"), Kind::Nation,
                int(i));
    }
    QTreeWidgetItem* squadrons = AddItem(nullptr, tr("Escadrons"), Kind::Group);
    for (size_t i = 0; i < lists.GetSquadrons().size(); ++i) {
        const SquadronInfo& squadron = lists.GetSquadrons()[i];
        AddItem(squadrons, FromModel(squadron.displayName + " (" + squadron.name + ")"),
                Kind::Squadron, int(i));
    }
}

void COrvaneEncyclopedie::LoadTheater(QTreeWidgetItem* item) {
    // A theater already read returns here, so expanding it again reads nothing.
    if (KindOf(item) != Kind::Theater || theaters_[size_t(IndexOf(item))])
        return;
    auto theater = std::make_unique<CTheater>();
    theater->SetName(ToModel(item->text(0)));
    // The load records categories in scratch, leaving the options untouched.
    ScratchTargetTypes scratch;
    MessageBoxPrompter prompter(this);
    // The read blocks the event loop; the wait cursor is restored as soon as Load returns, whether
    // or not it succeeded.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = theater->Load(config_.GetInstallPath(), scratch, prompter);
    QGuiApplication::restoreOverrideCursor();
    // From now on the mark follows the children, so a theater that failed to load or has no areas
    // loses it.
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // On failure the slot stays null, so TheaterOf returns null for this theater.
    if (!loaded)
        return;
    const auto& areas = theater->GetTargetAreas();
    for (size_t a = 0; a < areas.size(); ++a) {
        // The area's index a and each target's index t point back into GetTargetAreas() and into
        // that area's targets.
        QTreeWidgetItem* area = AddItem(item, FromModel(areas[a]->name), Kind::Area, int(a));
        for (size_t t = 0; t < areas[a]->targets.size(); ++t) {
            const CTarget& target = *areas[a]->targets[t];
            AddItem(area, FromModel(target.type + " (" + target.category + ")"), Kind::Target,
                    int(t));
        }
    }
    // Stored after the items are added, so Area and Target items exist only under a theater that
    // was read successfully.
    theaters_[size_t(IndexOf(item))] = std::move(theater);
    // The details of a current theater were shown before it was read, so they are shown again now
    // that its areas are known.
    if (item == tree_->currentItem())
        ShowDetails(item);
}

const CTheater* COrvaneEncyclopedie::TheaterOf(const QTreeWidgetItem* item) const {
    // Walks up from a Target through its Area to the Theater; an item outside every theater branch
    // yields null.
    while (item && KindOf(item) != Kind::Theater)
        item = item->parent();
    return item ? theaters_[size_t(IndexOf(item))].get() : nullptr;
}

void COrvaneEncyclopedie::ShowDetails(QTreeWidgetItem* item) {
    list_->clear();
    if (item)
        list_->addItems(DetailsOf(item));
}

QStringList COrvaneEncyclopedie::DetailsOf(const QTreeWidgetItem* item) const {
    // The index is not used for a group.
    const size_t index = size_t(IndexOf(item));
    switch (KindOf(item)) {
    case Kind::Group:
        // A group shows its title and its number of children, for example "Avions : 3" when three
        // aircraft are listed.
        return {item->text(0) + QStringLiteral(" : ") + QString::number(item->childCount())};
    case Kind::Aircraft: {
        const std::string type = ToModel(item->text(0));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The files are read each time the item becomes current, under a wait cursor; nothing is
        // kept between reads.
        const AircraftDetailsResult details = config_.ReadAircraftDetails(type);
        QGuiApplication::restoreOverrideCursor();
        return AircraftDetailLines(type, details);
    }
    case Kind::GroundObject:
        return GroundObjectDetailLines(config_.GetGroundObjects().Objects()[index]);
    case Kind::Theater:
        return TheaterDetailLines(ToModel(item->text(0)), TheaterOf(item));
    case Kind::Area:
        // TheaterOf is not null here, because Area items exist only under a theater that was read.
        return AreaDetailLines(*TheaterOf(item)->GetTargetAreas()[index]);
    case Kind::Target:
        // The parent Area's index picks the area, and this item's index picks the target within
        // it.
        return TargetDetailLines(
            *TheaterOf(item)->GetTargetAreas()[size_t(IndexOf(item->parent()))]->targets[index]);
    case Kind::Nation:
        return NationDetailLines(config_.GetFlightLists().GetNations()[index]);
    case Kind::Squadron:
        return SquadronDetailLines(config_.GetFlightLists().GetSquadrons()[index]);
    }
    // Reached only for a value outside the enumeration.
    return {};
}
