/*
 * Edits an aircraft mission on a clone. The mission passed in is only read, to compare against the
 * edit. The constructor sizes the dialog, then Initialise fills the controls from the copy, always
 * filling a list before selecting its value. Change signals are connected only after that, so the
 * dialog's own filling does not count as a user change. On OK, accept checks the required fields,
 * prepares a ground or an air start, writes every field back to the copy and marks it written.
 * TakeResult hands the copy out only in that case, and Cancel asks before discarding changes.
 */
#include "dialogs/orvanedlgaircraftmission.h"

#include "config/axw1config.h"
#include "dialogs/airmissionfields.h"
#include "dialogs/startpositionlist.h"
#include "dialogs/startwaypoint.h"
#include "document/orvanedoc.h"
#include "document/startpositions.h"
#include "ids/bitmapids.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "widgets/bitmaps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimeEdit>

#include <algorithm>

namespace {

// The length of a day in seconds, used to split StartTime into whole days and a time of day.
constexpr int kSecondsPerDay = 24 * 3600;

// Clone returns a CMission, and the cast takes for granted that cloning a CAircraftMission yields
// a CAircraftMission.
std::unique_ptr<CAircraftMission> CopyOf(const CAircraftMission& mission) {
    return std::unique_ptr<CAircraftMission>(
        static_cast<CAircraftMission*>(mission.Clone().release()));
}

QString Text(const QComboBox* list) {
    return list->currentText();
}

} // namespace

// c_ is built with the picture's width, or with 0 when the bitmap did not load.
COrvaneDlgAircraftMission::COrvaneDlgAircraftMission(const COrvaneDoc& doc,
                                                     const CAXW1Config& config,
                                                     const CAircraftMission& mission, bool isNew,
                                                     QWidget* parent)
    : QDialog(parent), doc_(doc), config_(config), original_(mission), copy_(CopyOf(mission)),
      isNew_(isNew), picture_(LoadBitmap(BitmapId::AirMissionPicture)),
      c_(this, picture_.isNull() ? 0 : picture_.width()) {
    setWindowTitle(tr("Ajout d'une mission aérienne"));
    // Style and fonts are applied before the layout's size hint is measured, so width_ matches the
    // final look.
    ensurePolished();
    // The width holds the additional information too and never changes.
    width_ = layout()->sizeHint().width();
    // Needs the layout that c_ built, and must run before Initialise shows or hides the additional
    // part.
    FitStartListToHeight();
    Initialise();
    ConnectChanges();
    c_.aircraftType->setFocus();
}

COrvaneDlgAircraftMission::~COrvaneDlgAircraftMission() = default;

// Null when the dialog was cancelled or when OK closed an unchanged edit. After a non-null call
// copy_ is empty, so a second call also returns null.
std::unique_ptr<CAircraftMission> COrvaneDlgAircraftMission::TakeResult() {
    return written_ ? std::move(copy_) : nullptr;
}

void COrvaneDlgAircraftMission::paintEvent(QPaintEvent* event) {
    // The picture is drawn at the top-left after the base paint, over the background.
    QDialog::paintEvent(event);
    QPainter(this).drawPixmap(0, 0, picture_);
}

// ---- Initialisation ----

void COrvaneDlgAircraftMission::Initialise() {
    // The order matters. The aircraft type is selected before the flight fields, because
    // ReadAircraftDetails fills the role, loadout and texture lists they select from. The nation
    // and squadron lists are filled before they are selected.
    ShowUnitSymbols();
    ShowMoreInformation(false);
    FillCatalogLists();
    c_.startOnGround->setChecked(IsTrueText(copy_->StartOnGround));
    ApplyEnablingRule();
    ShowPosition();
    SelectAircraftType();
    SelectAlignment();
    SelectFlightFields();
    ShowSpeedAndHeading();
    FillNations();
    FillSquadrons();
    ShowStartTime();
    SelectSquadron();
    ShowAdditionalFields();
    SelectNation();
    SelectTexture();
    // Clears the flag that FillStartPositions set during SelectAlignment, so an untouched dialog
    // counts as unchanged.
    modified_ = false;
}

void COrvaneDlgAircraftMission::ShowUnitSymbols() {
    const QString distance = FromModel(config_.GetUnitSymbol(MeasureKind::Distance));
    c_.xUnit->setText(distance);
    c_.yUnit->setText(distance);
    c_.zUnit->setText(FromModel(config_.GetUnitSymbol(MeasureKind::Altitude)));
    c_.speedUnit->setText(FromModel(config_.GetUnitSymbol(MeasureKind::Speed)));
}

void COrvaneDlgAircraftMission::FillCatalogLists() {
    c_.formation->addItems(FormationEntries(config_.GetFormationList()));
    c_.name->addItems(SortedEntries(config_.GetCallsignList()));
    // No callsign is selected until SelectFlightFields writes the mission's name into the edit
    // text.
    c_.name->setCurrentIndex(-1);
    c_.aircraftType->addItems(ListEntries(config_.GetAircraftList(), "\n"));
    c_.aircraftType->setCurrentIndex(-1);
}

void COrvaneDlgAircraftMission::ShowPosition() {
    const Point3& p = copy_->Position;
    // Converts from metres to the display unit and shows 10 significant digits.
    auto shown = [this](int kind, double metres) {
        return FromModel(text::FormatSignificant10(config_.MetresToDisplay(kind, metres)));
    };
    c_.x->setText(shown(MeasureKind::Distance, p.x));
    c_.y->setText(shown(MeasureKind::Distance, p.y));
    c_.z->setText(shown(MeasureKind::Altitude, p.z));
}

void COrvaneDlgAircraftMission::SelectAircraftType() {
    // With no type, nothing is selected and the role, loadout and texture lists stay empty.
    if (copy_->UnitType.empty())
        return;
    // ReadAircraftDetails reads the list's current text, so it must come after this selection.
    SelectOrKeep(c_.aircraftType, FromModel(copy_->UnitType));
    ReadAircraftDetails();
}

void COrvaneDlgAircraftMission::SelectAlignment() {
    SelectOrKeep(c_.alignment, FromModel(copy_->Alignment));
    // Start positions depend on the alignment, so they are listed only once one is set.
    if (!copy_->Alignment.empty())
        FillStartPositions();
}

void COrvaneDlgAircraftMission::SelectFlightFields() {
    SelectOrKeep(c_.formation, FromModel(copy_->FormationType));
    SelectOrKeep(c_.loadout, FromModel(copy_->Loadout));
    SelectOrKeep(c_.missionType, FromModel(copy_->MissionType));
    // A callsign of the list or not, the name stays exactly as it is.
    c_.name->setEditText(FromModel(copy_->Name));
    SelectOrKeep(c_.size, FromModel(copy_->Size));
}

void COrvaneDlgAircraftMission::ShowSpeedAndHeading() {
    // Speed is stored as text; it is parsed, converted to the display unit and shown with six
    // decimals.
    const double speed = config_.MetresToDisplay(MeasureKind::Speed, text::AtoF(copy_->Speed));
    c_.speed->setText(FromModel(text::FormatFixed6(speed)));
    c_.heading->setText(FromModel(copy_->Heading));
}

void COrvaneDlgAircraftMission::FillNations() {
    // Index 0 is the empty entry that SelectNation uses for a mission without a nation.
    c_.nation->addItem(QString());
    c_.nation->addItems(ListEntries(doc_.Theater().GetNationList(), "\r\n"));
    for (const NationInfo& nation : config_.GetFlightLists().GetNations())
        c_.nation->addItem(FromModel(nation.displayName + " (" + nation.name + ")"));
    // The separator between the theater's nations and the installation's cannot be chosen.
    if (auto* model = qobject_cast<QStandardItemModel*>(c_.nation->model())) {
        // When the model is not a QStandardItemModel the separator stays selectable, and
        // NationChosen then falls back to the empty entry.
        const int separator = c_.nation->findText(NationSeparator());
        if (separator >= 0)
            model->item(separator)->setEnabled(false);
    }
}

void COrvaneDlgAircraftMission::FillSquadrons() {
    // Entry indexes are the stored SquadronMarking numbers: 0 is the blank entry, and the
    // configured squadrons follow in their given order.
    c_.squadron->addItem(QStringLiteral(" "));
    for (const SquadronInfo& squadron : config_.GetFlightLists().GetSquadrons())
        c_.squadron->addItem(FromModel(squadron.displayName + " (" + squadron.name + ")"));
    c_.squadron->setCurrentIndex(-1);
}

void COrvaneDlgAircraftMission::ShowStartTime() {
    // The picker shows a time of day; whole days of a longer delay are kept aside.
    const int seconds = std::max(0, text::AtoI(copy_->StartTime));
    c_.startTime->setTime(QTime(0, 0).addSecs(seconds % kSecondsPerDay));
}

void COrvaneDlgAircraftMission::SelectSquadron() {
    // The marking is the list index, so 0 or less leaves nothing selected.
    const int index = text::AtoI(copy_->SquadronMarking);
    if (index <= 0)
        return;
    // An index beyond the list sets keepSquadron_. WriteAdditionalFields then keeps the stored
    // marking for as long as no squadron is chosen.
    if (index < c_.squadron->count())
        c_.squadron->setCurrentIndex(index);
    else
        keepSquadron_ = true;
}

void COrvaneDlgAircraftMission::ShowAdditionalFields() {
    // These are free texts in editable lists and are shown exactly as stored.
    c_.randomChance->setEditText(FromModel(copy_->RandomChance));
    c_.ratingForSuccess->setEditText(FromModel(copy_->RatingForSuccess));
    SelectOrKeep(c_.pilotTraining, FromModel(copy_->PilotTrainingStandard));
    SelectOrKeep(c_.ammo, FromModel(copy_->AmmoPercent));
    SelectOrKeep(c_.fuel, FromModel(copy_->FuelPercent));
    c_.aircraftNumber->setText(FromModel(copy_->AircraftNumber));
}

void COrvaneDlgAircraftMission::SelectNation() {
    if (copy_->Nation.empty()) {
        c_.nation->setCurrentIndex(0);
        return;
    }
    // Nations are found by "(name)" inside entries such as "Display (name)", so a Nation of "N1"
    // is looked up as "(N1)".
    const QString key = QLatin1Char('(') + FromModel(copy_->Nation) + QLatin1Char(')');
    const int index = FindContaining(c_.nation, key);
    if (index >= 0)
        c_.nation->setCurrentIndex(index);
    else
        SelectOrKeep(c_.nation, key);
}

void COrvaneDlgAircraftMission::SelectTexture() {
    if (copy_->Texture.empty()) {
        // An empty texture picks the first entry when the list has any, and no entry otherwise.
        c_.texture->setCurrentIndex(c_.texture->count() > 0 ? 0 : -1);
        return;
    }
    const QString directory = FromModel(copy_->Texture);
    // Entries read "directory (...)", so the directory is matched together with " (". An unknown
    // directory is shown as "directory (?)".
    const int index = FindContaining(c_.texture, directory + QStringLiteral(" ("));
    if (index >= 0)
        c_.texture->setCurrentIndex(index);
    else
        SelectOrKeep(c_.texture, directory + QStringLiteral(" (?)"));
}

// ---- Changes ----

void COrvaneDlgAircraftMission::ConnectChanges() {
    // Every change marks the dialog modified. The side effects follow the user's own choices
    // only (activated), as the lists are also filled and selected by the dialog itself.
    for (QComboBox* list : findChildren<QComboBox*>()) {
        // Covers every combo box the dialog owns, including those in the additional part.
        connect(list, &QComboBox::currentIndexChanged, this,
                &COrvaneDlgAircraftMission::SetModified);
        connect(list, &QComboBox::editTextChanged, this, &COrvaneDlgAircraftMission::SetModified);
    }
    for (QLineEdit* field : {c_.x, c_.y, c_.z, c_.heading, c_.speed, c_.aircraftNumber})
        connect(field, &QLineEdit::textEdited, this, &COrvaneDlgAircraftMission::SetModified);
    connect(c_.startTime, &QTimeEdit::timeChanged, this, &COrvaneDlgAircraftMission::SetModified);
    connect(c_.startList, &QTreeWidget::itemSelectionChanged, this,
            &COrvaneDlgAircraftMission::SetModified);
    // A press also counts as a change, even on the row that is already selected, where the
    // selection does not change.
    connect(c_.startList, &QTreeWidget::itemPressed, this, &COrvaneDlgAircraftMission::SetModified);
    connect(c_.startOnGround, &QCheckBox::clicked, this, [this] {
        SetModified();
        ApplyEnablingRule();
    });
    // The toggle only shows or hides the additional part and resizes the dialog; it does not mark
    // the mission changed.
    connect(c_.more, &QPushButton::toggled, this, &COrvaneDlgAircraftMission::ShowMoreInformation);
    connect(c_.aircraftType, &QComboBox::activated, this, [this] {
        SetModified();
        ReadAircraftDetails();
    });
    // FillStartPositions marks the dialog modified itself.
    connect(c_.alignment, &QComboBox::activated, this,
            &COrvaneDlgAircraftMission::FillStartPositions);
    connect(c_.formation, &QComboBox::activated, this, &COrvaneDlgAircraftMission::FormationChosen);
    connect(c_.size, &QComboBox::activated, this, &COrvaneDlgAircraftMission::SizeChosen);
    connect(c_.nation, &QComboBox::activated, this, &COrvaneDlgAircraftMission::NationChosen);
}

void COrvaneDlgAircraftMission::ApplyEnablingRule() {
    // On the ground the position comes from the start list, so coordinates, heading and speed are
    // locked. In the air the list is locked instead.
    const bool onGround = c_.startOnGround->isChecked();
    c_.startList->setEnabled(onGround);
    for (QLineEdit* field : {c_.x, c_.y, c_.z, c_.heading, c_.speed})
        field->setEnabled(!onGround);
}

void COrvaneDlgAircraftMission::FitStartListToHeight() {
    // The list takes the height the collapsed dialog leaves, so that showing the additional
    // information only adds below and moves nothing.
    c_.additional->hide();
    layout()->invalidate();
    // With a CollapsedHeight of 400 and a layout minimum of 340, the list gains 60 px above its
    // own minimum. A layout taller than CollapsedHeight adds nothing.
    const int spare = CollapsedHeight - layout()->totalMinimumSize().height();
    c_.startList->setFixedHeight(c_.startList->minimumHeight() + std::max(0, spare));
}

void COrvaneDlgAircraftMission::ShowMoreInformation(bool shown) {
    // Keeps the button in step when Initialise calls this. When the call comes from the button's
    // own toggle the state already matches, so no second signal fires.
    c_.more->setChecked(shown);
    c_.additional->setVisible(shown);
    // Larger fonts than the usual ones must not cut the controls off.
    layout()->invalidate();
    const int needed = layout()->totalMinimumSize().height();
    // The width is always width_. The height is the fixed height for the state, or the layout's
    // minimum height when that is larger.
    setFixedSize(width_, std::max(shown ? ExpandedHeight : CollapsedHeight, needed));
}

// Reading one type's few small files takes no noticeable time: no wait window is shown.
void COrvaneDlgAircraftMission::ReadAircraftDetails() {
    const QString type = Text(c_.aircraftType);
    if (type.isEmpty())
        return;
    const AircraftDetailsResult result = config_.ReadAircraftDetails(ToModel(type));
    // The lists are refilled from result.details even when ok is false, and only then is the error
    // shown.
    Refill(c_.texture, result.details.textureSets);
    Refill(c_.missionType, result.details.roles);
    Refill(c_.loadout, result.details.loadouts);
    if (!result.ok)
        MessageBoxPrompter(this).Message(StringId::AircraftDetailsError, {});
}

void COrvaneDlgAircraftMission::FillStartPositions() {
    // This also runs during Initialise, which is why Initialise clears the flag at its end.
    SetModified();
    // The start positions come from the document's theater and missions for the chosen alignment,
    // and the list is marked against the copy's stored position.
    const std::vector<StartPosition> positions =
        StartPositions(doc_.Theater(), doc_.Missions(), ToModel(Text(c_.alignment)));
    c_.startList->Fill(positions, config_, copy_->Position.x, copy_->Position.y,
                       c_.startOnGround->isChecked());
}

void COrvaneDlgAircraftMission::FormationChosen() {
    // Choosing the single formation forces size "1". If "1" is not in the list, findText gives -1
    // and the size is left unselected.
    if (Text(c_.formation).compare(SingleFormation(), Qt::CaseInsensitive) == 0)
        c_.size->setCurrentIndex(c_.size->findText(QStringLiteral("1")));
}

void COrvaneDlgAircraftMission::SizeChosen() {
    // Size and formation are kept consistent both ways: size "1" picks the single formation, and
    // any other size moves away from it to "USFighter".
    if (Text(c_.size) == QStringLiteral("1"))
        c_.formation->setCurrentIndex(c_.formation->findText(SingleFormation()));
    else if (Text(c_.formation).compare(SingleFormation(), Qt::CaseInsensitive) == 0)
        c_.formation->setCurrentIndex(c_.formation->findText(QStringLiteral("USFighter")));
}

void COrvaneDlgAircraftMission::NationChosen() {
    // If the separator is chosen anyway, the empty entry is selected instead.
    if (Text(c_.nation) == NationSeparator())
        c_.nation->setCurrentIndex(0);
}

// ---- OK and Cancel ----

void COrvaneDlgAircraftMission::accept() {
    // A new mission is always checked and handed back; an edit only when something changed.
    if (!modified_ && !isNew_) {
        // An unchanged edit closes without writing, so TakeResult returns null.
        QDialog::accept();
        return;
    }
    // A missing field keeps the dialog open with the hint shown.
    if (!CheckRequiredFields())
        return;
    // The start is prepared first, because PrepareGroundStart copies the chosen position into the
    // fields that WriteFlightFields then reads.
    if (c_.startOnGround->isChecked())
        PrepareGroundStart();
    else
        PrepareAirStart();
    WriteFlightFields();
    WriteAdditionalFields();
    copy_->UpdateIcons();
    // Set only here, so a result exists only after a successful check and write.
    written_ = true;
    QDialog::accept();
}

void COrvaneDlgAircraftMission::reject() {
    // Asks only when something changed; any answer but Yes keeps the dialog open.
    if (modified_ && MessageBoxPrompter(this).AskToDiscard(StringId::ConfirmCancelAirMission) !=
                         Prompter::Answer::Yes)
        return;
    QDialog::reject();
}

bool COrvaneDlgAircraftMission::CheckRequiredFields() {
    // Heading and speed are required only for an air start, since they are locked for a ground
    // start.
    std::vector<QWidget*> required = {
        c_.aircraftType, c_.name, c_.missionType, c_.alignment, c_.formation,
        c_.size,         c_.x,    c_.y,           c_.z};
    if (!c_.startOnGround->isChecked()) {
        required.push_back(c_.heading);
        required.push_back(c_.speed);
    }
    for (QWidget* field : required) {
        const auto* line = qobject_cast<QLineEdit*>(field);
        // Each required widget is either a line edit or a combo box, and a combo box is checked by
        // its current text.
        const QString text = line ? line->text() : Text(qobject_cast<QComboBox*>(field));
        if (!text.isEmpty())
            continue;
        c_.hint->setText(tr("Champ obligatoire : %1").arg(c_.Caption(field)));
        // The position is locked while the flight starts on the ground.
        (field->isEnabled() ? field : c_.startOnGround)->setFocus();
        return false;
    }
    c_.hint->clear();
    return true;
}

void COrvaneDlgAircraftMission::PrepareGroundStart() {
    const int row = c_.startList->SelectedRow();
    // CarrierBased is "TRUE" only when a row is selected and that row is a carrier.
    copy_->CarrierBased = row >= 0 && c_.startList->IsCarrierRow(row) ? "TRUE" : "FALSE";
    const QString coordinates = c_.startList->Text(row, CStartPositionList::CoordinatesColumn);
    const QString separator = QStringLiteral(" , ");
    // The coordinates column holds "x , y". A row reading "1200 , 3400" sets x to 1200 and y to
    // 3400, altitude and speed to 0, and the heading to the row's. Without a selected row the
    // fields keep their contents.
    if (row >= 0 && coordinates.contains(separator)) {
        c_.x->setText(coordinates.section(separator, 0, 0));
        c_.y->setText(coordinates.section(separator, 1));
        c_.z->setText(QStringLiteral("0"));
        c_.speed->setText(QStringLiteral("0"));
        c_.heading->setText(c_.startList->Text(row, CStartPositionList::HeadingColumn));
    }
    copy_->StartOnGround = "TRUE";
    // The fields are in display units and are converted back to metres for the takeoff waypoint.
    const double x =
        config_.DisplayToMetres(MeasureKind::Distance, text::AtoF(ToModel(c_.x->text())));
    const double y =
        config_.DisplayToMetres(MeasureKind::Distance, text::AtoF(ToModel(c_.y->text())));
    PutTakeoffWaypoint(*copy_, x, y);
}

void COrvaneDlgAircraftMission::PrepareAirStart() {
    // Only a mission that started on the ground loses its first waypoint when switched to an air
    // start. An air start that stays in the air keeps all its waypoints.
    if (IsTrueText(original_.StartOnGround))
        RemoveFirstWaypoint(*copy_);
    copy_->StartOnGround = "FALSE";
}

void COrvaneDlgAircraftMission::WriteFlightFields() {
    CAircraftMission& m = *copy_;
    m.UnitType = ToModel(Text(c_.aircraftType));
    m.Name = ToModel(Text(c_.name));
    m.MissionType = ToModel(Text(c_.missionType));
    // Another role makes the objective meaningless; the same role chosen again keeps it.
    if (!text::EqualsNoCase(m.MissionType, original_.MissionType)) {
        // The roles are compared ignoring case, so only a different role, not another spelling of
        // the same one, clears the target area and the objective.
        m.TargetArea.clear();
        m.ObjectiveMission = nullptr;
    }
    m.Alignment = ToModel(Text(c_.alignment));
    m.FormationType = ToModel(Text(c_.formation));
    m.Loadout = ToModel(Text(c_.loadout));
    m.Size = ToModel(Text(c_.size));
    auto metres = [this](int kind, const QLineEdit* field) {
        return config_.DisplayToMetres(kind, text::AtoF(ToModel(field->text())));
    };
    m.Position.x = metres(MeasureKind::Distance, c_.x);
    m.Position.y = metres(MeasureKind::Distance, c_.y);
    m.Position.z = metres(MeasureKind::Altitude, c_.z);
    m.Heading = ToModel(c_.heading->text());
    // Speed goes back to model units and is stored as text with 10 significant digits.
    m.Speed = text::FormatSignificant10(metres(MeasureKind::Speed, c_.speed));
    m.Nation = NationKey(Text(c_.nation));
    m.Texture = TextureDirectory(Text(c_.texture));
}

void COrvaneDlgAircraftMission::WriteAdditionalFields() {
    CAircraftMission& m = *copy_;
    const int squadron = c_.squadron->currentIndex();
    // The marking is written unless keepSquadron_ is set and nothing is selected, which leaves an
    // out-of-range stored marking untouched.
    if (!(keepSquadron_ && squadron < 0))
        m.SquadronMarking = text::FormatInt(squadron);
    m.RandomChance = ToModel(Text(c_.randomChance));
    m.RatingForSuccess = ToModel(Text(c_.ratingForSuccess));
    m.PilotTrainingStandard = ToModel(Text(c_.pilotTraining));
    m.AmmoPercent = ToModel(Text(c_.ammo));
    m.FuelPercent = ToModel(Text(c_.fuel));
    m.AircraftNumber = ToModel(c_.aircraftNumber->text());
    // Whole days of the original start time are kept and the picker's time of day is added. An
    // original of 90000 s with the picker at 02:00 gives 86400 + 7200 = 93600.
    const long long days = std::max(0, text::AtoI(original_.StartTime)) / kSecondsPerDay;
    m.StartTime = text::FormatInt(days * kSecondsPerDay + QTime(0, 0).secsTo(c_.startTime->time()));
}
