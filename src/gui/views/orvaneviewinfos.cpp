/*
 * Builds the form once, lays its four groups out in a grid of one or two columns, wires each
 * control to a write into the document, and fills the controls from the document's header, data
 * and air missions. Every refill runs with filling_ set, so the signals that programmatic changes
 * fire write nothing. Every write from a control runs with writing_ set, so the notification the
 * document sends back does not refill the form under the user. The client flight list stores each
 * flight's address as item data, and that address is matched against the document's current air
 * missions before it is used.
 */
#include "views/orvaneviewinfos.h"

#include "config/axw1config.h"
#include "dialogs/orvanedlgwait.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/missiondata.h"
#include "mission/missiondate.h"
#include "mission/missionheader.h"
#include "platform/qtext.h"
#include "text/bytes.h"
#include "text/lists.h"
#include "text/numbers.h"
#include "widgets/fittedcombobox.h"
#include "widgets/formpage.h"
#include "widgets/readonlyfield.h"
#include "widgets/unreadablepicker.h"
#include "widgets/wheelguard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// More positions than any flight can hold: a hostile Size must not fill the list for ever.
constexpr int kMaxPositions = 100;

std::string Number(int value) {
    return std::to_string(value);
}

// A form whose fields keep their natural width instead of spanning the whole group.
QFormLayout* NewForm(QGroupBox* group) {
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

// The buddy lets the mnemonic in the label's text move focus to its field.
void AddRow(QFormLayout* form, const QString& label, QWidget* field) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    form->addRow(text, field);
}

// The minimum width is the font's average character width times the count, so a field asked for 10
// characters fits about ten average characters.
QLineEdit* NewReadOnly(int characters) {
    auto* edit = new QLineEdit;
    MakeReadOnlyField(*edit);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * characters);
    return edit;
}

} // namespace

// The controls must exist before ConnectControls wires them. Fill comes last, and its own signals
// are muted by filling_.
COrvaneViewInfos::COrvaneViewInfos(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent)
    : QWidget(parent), doc_(doc), config_(config), prompter_(this) {
    BuildLayout();
    ConnectControls();
    doc_.AddObserver(this);
    Fill();
}

// Unregisters so that the document never notifies a destroyed view.
COrvaneViewInfos::~COrvaneViewInfos() {
    doc_.RemoveObserver(this);
}

QGroupBox* COrvaneViewInfos::BuildMissionGroup() {
    auto* group = new QGroupBox(tr("Mission"));
    QFormLayout* form = NewForm(group);
    theater_ = new QComboBox;
    theater_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    theater_->setMinimumContentsLength(16);
    date_ = new QDateEdit;
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The earliest date the picker can hold, instead of its default of 1752: older missions
    // show their date.
    date_->setMinimumDate(QDate(100, 1, 1));
    // The date is written from the wrapper's Picked signal (see ConnectControls), not from the
    // edit's own change signal.
    dateState_ = new UnreadablePicker(*date_);
    time_ = new QTimeEdit;
    time_->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    timeState_ = new UnreadablePicker(*time_);
    missionNumber_ = NewReadOnly(10);
    AddRow(form, tr("&Théâtre d'opération"), theater_);
    AddRow(form, tr("&Date"), date_);
    AddRow(form, tr("&Heure"), time_);
    AddRow(form, tr("N&uméro de mission"), missionNumber_);
    return group;
}

QGroupBox* COrvaneViewInfos::BuildClientGroup() {
    auto* group = new QGroupBox(tr("Joueur"));
    QFormLayout* form = NewForm(group);
    clientFlight_ = new FittedComboBox;
    clientFlight_->setMinimumContentsLength(24);
    clientMissionType_ = NewReadOnly(20);
    clientAircraftType_ = NewReadOnly(20);
    position_ = new QComboBox;
    position_->setMinimumContentsLength(3);
    AddRow(form, tr("&Vol client"), clientFlight_);
    AddRow(form, tr("Type de mission client"), clientMissionType_);
    AddRow(form, tr("Type d'avion client"), clientAircraftType_);
    AddRow(form, tr("&Position du joueur dans l'escadron"), position_);
    return group;
}

QGroupBox* COrvaneViewInfos::BuildActivityGroup() {
    auto* group = new QGroupBox(tr("Activité"));
    QFormLayout* form = NewForm(group);
    friendlyAir_ = new QCheckBox(tr("Activité aérienne a&mie"));
    enemyAir_ = new QCheckBox(tr("Activité aérienne e&nnemie"));
    // The entry's index is the number stored in the file: Aucune is 0 and Aléatoire is 4. ShowData
    // reads the stored number back as the index.
    const QStringList levels{tr("Aucune"), tr("Légère"), tr("Normale"), tr("Importante"),
                             tr("Aléatoire")};
    friendlyDefense_ = new QComboBox;
    friendlyDefense_->addItems(levels);
    enemyDefense_ = new QComboBox;
    enemyDefense_->addItems(levels);
    // A row with one widget spans the whole form, and the check box carries its own text.
    form->addRow(friendlyAir_);
    form->addRow(enemyAir_);
    AddRow(form, tr("Défense aérienne am&ie"), friendlyDefense_);
    AddRow(form, tr("Défense aé&rienne ennemie"), enemyDefense_);
    return group;
}

QGroupBox* COrvaneViewInfos::BuildOptionsGroup() {
    auto* group = new QGroupBox(tr("Options"));
    auto* box = new QVBoxLayout(group);
    adjustStart_ = new QCheckBox(tr("A&juster la position de départ"));
    adjustBase_ = new QCheckBox(tr("Ajuster les &waypoints à la base"));
    box->addWidget(adjustStart_);
    box->addWidget(adjustBase_);
    // Keeps the check boxes at the top when the grid row is taller than the group needs.
    box->addStretch(1);
    return group;
}

// The groups read left to right and top to bottom, in one column when two do not fit; a
// window too small even for that scrolls.
void COrvaneViewInfos::BuildLayout() {
    auto* page = new QWidget;
    grid_ = new QGridLayout(page);
    // The slot order matters: in two columns ArrangeGroups puts slots 0 and 2 in column 0 and
    // slots 1 and 3 in column 1.
    groups_[0] = BuildMissionGroup();
    groups_[1] = BuildClientGroup();
    groups_[2] = BuildActivityGroup();
    groups_[3] = BuildOptionsGroup();
    // Column 2 and row 4 lie past any cell a group takes, so the spare space goes there and the
    // groups stay at the top left.
    grid_->setColumnStretch(2, 1);
    grid_->setRowStretch(4, 1);
    // columns_ is still 0 here, so this first call always places the groups.
    ArrangeGroups();
    SetScrollingPage(*this, page);

    // The read-only fields are out of the Tab order.
    QWidget* order[] = {theater_,      date_,        time_,      clientFlight_,
                        position_,     friendlyAir_, enemyAir_,  friendlyDefense_,
                        enemyDefense_, adjustStart_, adjustBase_};
    // Chains each control to the next one, from theater_ to adjustBase_.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(theater_);
    // Every combo box and both pickers are handed to the guard; the check boxes and line edits are
    // not.
    auto* guard = new WheelGuard(this);
    for (QWidget* w : std::initializer_list<QWidget*>{
             theater_, clientFlight_, position_, friendlyDefense_, enemyDefense_, date_, time_})
        guard->Guard(w);
}

void COrvaneViewInfos::ArrangeGroups() {
    const auto widest = [](const QGroupBox* a, const QGroupBox* b) {
        return std::max(a->sizeHint().width(), b->sizeHint().width());
    };
    const QMargins margins = grid_->contentsMargins();
    // Each column is as wide as its widest group. For example, widths of 300 and 280 for column 0
    // and 250 and 200 for column 1, with a spacing of 6 and margins of 9, need 300 + 250 + 6 + 18
    // = 574 pixels.
    const int twoColumns = widest(groups_[0], groups_[2]) + widest(groups_[1], groups_[3]) +
                           grid_->horizontalSpacing() + margins.left() + margins.right();
    const int columns = width() >= twoColumns ? 2 : 1;
    // Skips removing and re-adding the widgets on every resize that keeps the same column count.
    // Fill resets columns_ to force a new layout.
    if (columns == columns_)
        return;
    columns_ = columns;
    for (int i = 0; i < 4; ++i) {
        grid_->removeWidget(groups_[i]);
        // In two columns slot 3 goes to row 1, column 1; in one column it goes to row 3, column 0.
        grid_->addWidget(groups_[i], columns == 2 ? i / 2 : i, columns == 2 ? i % 2 : 0);
    }
}

void COrvaneViewInfos::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so width() already holds the new size.
    QWidget::resizeEvent(event);
    ArrangeGroups();
}

void COrvaneViewInfos::ConnectControls() {
    using Combo = QComboBox;
    // currentIndexChanged also fires with -1 on clear(), so the handlers check the index and
    // filling_.
    connect(theater_, &Combo::currentIndexChanged, this, &COrvaneViewInfos::OnTheaterChanged);
    connect(clientFlight_, &Combo::currentIndexChanged, this,
            &COrvaneViewInfos::OnClientFlightChanged);
    connect(position_, &Combo::currentIndexChanged, this, &COrvaneViewInfos::OnPositionChanged);
    connect(dateState_, &UnreadablePicker::Picked, this, &COrvaneViewInfos::OnDateChanged);
    connect(timeState_, &UnreadablePicker::Picked, this, &COrvaneViewInfos::OnTimeChanged);
    // The member pointer selects the CMissionData field to write. on and off point to string
    // literals, which live for the whole program, so capturing the pointers is enough.
    auto flag = [this](QCheckBox* box, std::string CMissionData::*field, const char* on,
                       const char* off) {
        connect(box, &QCheckBox::toggled, this,
                [this, field, on, off](bool checked) { WriteData(field, checked ? on : off); });
    };
    // ShowData reads these back: the activity flags on exactly "1", the options on "TRUE" in any
    // case.
    flag(friendlyAir_, &CMissionData::FriendlyAirActivity, "1", "0");
    flag(enemyAir_, &CMissionData::EnemyAirActivity, "1", "0");
    flag(adjustStart_, &CMissionData::AdjustStartPosition, "TRUE", "FALSE");
    flag(adjustBase_, &CMissionData::AdjustBaseWaypoint, "TRUE", "FALSE");
    auto level = [this](QComboBox* list, std::string CMissionData::*field) {
        // Skips the -1 that clear() reports.
        connect(list, &Combo::currentIndexChanged, this, [this, field](int index) {
            if (index >= 0)
                WriteData(field, Number(index));
        });
    };
    level(friendlyDefense_, &CMissionData::FriendlyAirDefenseActivity);
    level(enemyDefense_, &CMissionData::EnemyAirDefenseActivity);
}

// The document changed: show it again. The date and time are reported when a mission comes in
// (a new or opened mission); an edit does not repeat the messages.
void COrvaneViewInfos::OnDocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case ChangeKind::Weather:
    case ChangeKind::Mission:
    case ChangeKind::Waypoints:
    case ChangeKind::Waypoint:
        return; // nothing this view shows
    default:
        // The change came from this view's own write, and the controls already show it.
        if (writing_)
            return;
        Fill();
        if (change.kind == ChangeKind::Everything)
            ReportUnreadableStart();
    }
}

void COrvaneViewInfos::ReportUnreadableStart() {
    // The messages quote the stored text as it is, unparsed.
    if (!ReadableDate())
        prompter_.Message(StringId::BadStartDate, {doc_.Header().StartDate});
    if (!ReadableTime())
        prompter_.Message(StringId::BadStartTime, {doc_.Header().StartTime});
}

void COrvaneViewInfos::Fill() {
    filling_ = true;
    FillTheaters();
    // Cleared here because RefreshClientFlight returns early when there is no player flight, and
    // these fields must not keep a previous mission's flight.
    position_->clear();
    clientMissionType_->clear();
    clientAircraftType_->clear();
    FillClientFlights();
    ShowDate();
    ShowTime();
    ShowData();
    RefreshClientFlight();
    filling_ = false;
    columns_ = 0; // the flight labels may need other widths
    ArrangeGroups();
}

void COrvaneViewInfos::FillTheaters() {
    theater_->clear();
    const std::string list = config_.GetTheaterList();
    int selected = -1;
    // A theater is chosen only on its first case-insensitive match. With no match the index stays
    // -1 and the list shows nothing.
    for (std::string_view name : text::SplitAny(list, "\r\n")) {
        if (selected < 0 && text::EqualsNoCase(name, doc_.Header().MissionMap))
            selected = theater_->count();
        theater_->addItem(FromModel(name));
    }
    theater_->setCurrentIndex(selected);
}

// Only the items that differ from the document's flights are replaced: an edit of one flight
// among thousands changes one item, and the others are neither made nor measured again.
void COrvaneViewInfos::FillClientFlights() {
    const std::vector<const CAircraftMission*> flights = doc_.AirMissions();
    QStringList labels;
    labels.reserve(static_cast<qsizetype>(flights.size()));
    for (const CAircraftMission* flight : flights)
        labels.append(FromModel(flight->Name + " - " + flight->Alignment + " (" + flight->Size +
                                " x " + flight->UnitType + ")"));
    // Item data holds the flight's address as an integer. FlightAt turns it back into a flight.
    const auto data = [&flights](int i) {
        return QVariant::fromValue(reinterpret_cast<quintptr>(flights[static_cast<size_t>(i)]));
    };
    const auto same = [&](int item, int i) {
        return clientFlight_->itemData(item) == data(i) &&
               clientFlight_->itemText(item) == labels[i];
    };
    // Items [head, had - tail) give way to flights [head, want - tail).
    const int had = clientFlight_->count();
    const int want = static_cast<int>(labels.size());
    int head = 0;
    while (head < had && head < want && same(head, head))
        ++head;
    int tail = 0;
    // Both bounds keep the common tail from overlapping the common head.
    while (tail < had - head && tail < want - head && same(had - 1 - tail, want - 1 - tail))
        ++tail;
    // Example: the list holds A B C and the document wants A B X Y C, so head is 2, tail is 1,
    // removed is 0 and added is 2. Two inserts follow at 2 and 3. Items A B C D E wanted as A B X
    // D E give one text change at 2.
    const int removed = had - tail - head;
    const int added = want - tail - head;
    for (int k = 0; k < std::min(removed, added); ++k) {
        clientFlight_->setItemText(head + k, labels[head + k]);
        clientFlight_->setItemData(head + k, data(head + k));
    }
    // Removes from the highest index down, so the indices of items not yet removed stay valid.
    for (int k = removed - 1; k >= added; --k)
        clientFlight_->removeItem(head + k);
    for (int k = removed; k < added; ++k)
        clientFlight_->insertItem(head + k, labels[head + k], data(head + k));
    // After the edit the items match the flights one for one and in order, so the flight's
    // position in the list is its item index.
    const auto player = std::find(flights.begin(), flights.end(), doc_.PlayerFlight());
    clientFlight_->setCurrentIndex(
        player != flights.end() ? static_cast<int>(player - flights.begin()) : -1);
}

// A date the picker cannot hold counts as unreadable too.
std::optional<QDate> COrvaneViewInfos::ReadableDate() const {
    const std::optional<StartDate> stored = ParseStartDate(doc_.Header().StartDate);
    // An impossible date such as month 13 yields an invalid QDate. The range check uses the
    // minimum of year 100 set in BuildMissionGroup.
    const QDate date = stored ? QDate(stored->year, stored->month, stored->day) : QDate();
    if (date.isValid() && date >= date_->minimumDate() && date <= date_->maximumDate())
        return date;
    return std::nullopt;
}

std::optional<QTime> COrvaneViewInfos::ReadableTime() const {
    const std::optional<StartTime> stored = ParseStartTime(doc_.Header().StartTime);
    // An impossible time such as hour 25 yields an invalid QTime.
    const QTime time = stored ? QTime(stored->hour, stored->minute, stored->second) : QTime();
    if (time.isValid())
        return time;
    return std::nullopt;
}

void COrvaneViewInfos::ShowDate() {
    const std::optional<QDate> date = ReadableDate();
    if (!date) {
        // The edit's date is left as it was; the wrapper's state is what marks it unreadable.
        dateState_->ShowUnreadable();
        return;
    }
    dateState_->ShowReadable();
    date_->setDate(*date);
}

void COrvaneViewInfos::ShowTime() {
    const std::optional<QTime> time = ReadableTime();
    if (!time) {
        timeState_->ShowUnreadable();
        return;
    }
    timeState_->ShowReadable();
    time_->setTime(*time);
}

// An entry number outside the list selects nothing.
void COrvaneViewInfos::ShowData() {
    const CMissionData& data = doc_.Data();
    // Any text other than exactly "1" leaves the box unchecked.
    friendlyAir_->setChecked(data.FriendlyAirActivity == "1");
    enemyAir_->setChecked(data.EnemyAirActivity == "1");
    for (auto [list, value] : {std::pair{friendlyDefense_, &data.FriendlyAirDefenseActivity},
                               std::pair{enemyDefense_, &data.EnemyAirDefenseActivity}}) {
        const int index = text::AtoI(*value);
        // Stored "2" selects Normale. Stored "7" selects nothing, and the document keeps its text.
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    }
    adjustStart_->setChecked(text::EqualsNoCase(data.AdjustStartPosition, "TRUE"));
    adjustBase_->setChecked(text::EqualsNoCase(data.AdjustBaseWaypoint, "TRUE"));
    // The mission number is only shown; no control writes it.
    missionNumber_->setText(FromModel(data.MissionNumber));
}

// The client flight's type and role, and one position per aircraft of the flight.
void COrvaneViewInfos::RefreshClientFlight() {
    const CAircraftMission* flight = doc_.PlayerFlight();
    if (!flight)
        return;
    clientAircraftType_->setText(FromModel(flight->UnitType));
    clientMissionType_->setText(FromModel(flight->MissionType));
    // The clear and the refill fire OnPositionChanged. Both callers run this under filling_, so no
    // position is written back.
    position_->clear();
    // A Size of "4" gives the items 1 to 4; a Size of "250" gives only 100.
    const int size = std::min(text::AtoI(flight->Size), kMaxPositions);
    for (int i = 1; i <= size; ++i)
        position_->addItem(QString::number(i));
    const int wanted = text::AtoI(doc_.Data().PlayerPositionID);
    // The stored position is 1-based: "3" with four aircraft selects index 2, while "0" or "5"
    // selects nothing.
    position_->setCurrentIndex(wanted >= 1 && wanted <= size ? wanted - 1 : -1);
}

void COrvaneViewInfos::OnTheaterChanged(int index) {
    if (filling_ || index < 0)
        return;
    const std::string name = ToModel(theater_->itemText(index));
    {
        // The block's end closes the wait dialog after the cursor is restored.
        COrvaneDlgWait wait(window());
        wait.ShowNow();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ConfigInstallation installation(config_);
        // The notification that ChangeTheater sends is ignored by OnDocumentChanged, so the form
        // is not refilled here.
        writing_ = true;
        doc_.ChangeTheater(name, installation, prompter_);
        writing_ = false;
        QApplication::restoreOverrideCursor();
    }
    // A theater that did not load is forgotten: the list shows none.
    if (doc_.Header().MissionMap.empty()) {
        filling_ = true;
        // filling_ keeps this programmatic change from being treated as a choice, like the index <
        // 0 check in OnTheaterChanged.
        theater_->setCurrentIndex(-1);
        filling_ = false;
    }
}

const CAircraftMission* COrvaneViewInfos::FlightAt(int index) const {
    // The address is returned only while it is still one of the document's air missions. An item
    // left from an earlier fill yields null instead.
    auto* flight =
        reinterpret_cast<const CAircraftMission*>(clientFlight_->itemData(index).value<quintptr>());
    const auto air = doc_.AirMissions();
    return std::find(air.begin(), air.end(), flight) != air.end() ? flight : nullptr;
}

void COrvaneViewInfos::OnClientFlightChanged(int index) {
    if (filling_ || index < 0)
        return;
    const CAircraftMission* flight = FlightAt(index);
    if (!flight)
        return;
    writing_ = true;
    doc_.SetPlayerFlight(flight);
    writing_ = false;
    // Rebuilding the position list fires its index signal, and filling_ keeps that from writing a
    // position.
    filling_ = true;
    RefreshClientFlight();
    filling_ = false;
}

void COrvaneViewInfos::OnPositionChanged(int index) {
    if (index >= 0)
        WriteData(&CMissionData::PlayerPositionID, ToModel(position_->itemText(index)));
}

// Written without leading zeros: month/day/year.
void COrvaneViewInfos::OnDateChanged() {
    const QDate d = date_->date();
    WriteHeader(&CMissionHeader::StartDate, FormatStartDate({d.year(), d.month(), d.day()}));
}

void COrvaneViewInfos::OnTimeChanged() {
    const QTime t = time_->time();
    WriteHeader(&CMissionHeader::StartTime, FormatStartTime({t.hour(), t.minute(), t.second()}));
}

// filling_ is the one gate that keeps every control-driven data write silent during a refill;
// WriteHeader applies the same gate to the header.
void COrvaneViewInfos::WriteData(std::string CMissionData::*field, std::string value) {
    if (filling_)
        return;
    writing_ = true;
    doc_.SetDataText(field, std::move(value));
    writing_ = false;
}

void COrvaneViewInfos::WriteHeader(std::string CMissionHeader::*field, std::string value) {
    if (filling_)
        return;
    writing_ = true;
    doc_.SetHeaderText(field, std::move(value));
    writing_ = false;
}
