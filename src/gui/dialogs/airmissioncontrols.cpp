/*
 * Builds the air mission dialog's widgets in four stacked parts and keeps pointers to them in
 * public fields for the dialog to fill and read. Shared helpers make the drop-downs, single-line
 * fields and labelled cells, so every combo box sizes from a character count and every typed text
 * passes a SingleLineValidator. Labels are tied to their fields as buddies, which gives the
 * mnemonics their target and lets Caption find a field's name later by searching the dialog's
 * labels.
 */
#include "dialogs/airmissioncontrols.h"

#include "dialogs/startpositionlist.h"
#include "widgets/singlelinevalidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Wide enough for a type, a role or a number; long texts (nations, paint schemes, squadrons)
// get more and are cut beyond that rather than widening the dialog.
constexpr int kShortList = 12;
constexpr int kLongList = 26;

QComboBox* DropDownList(QWidget* parent, int contentsLength = kShortList) {
    auto* list = new QComboBox(parent);
    // With this policy the combo box sizes to the minimum contents length rather than to its
    // longest entry, so long entries do not widen the dialog; room for an icon is included.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(contentsLength);
    return list;
}

// An editable drop-down whose text goes into the mission file as typed.
QComboBox* EditableList(QWidget* parent) {
    QComboBox* list = DropDownList(parent);
    list->setEditable(true);
    // NoInsert keeps typed text out of the entries: the value is read from the edit line, and the
    // list stays the offered choices.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->lineEdit()->setValidator(new SingleLineValidator(list->lineEdit()));
    return list;
}

QLineEdit* TextField(QWidget* parent, int minimumWidth) {
    auto* field = new QLineEdit(parent);
    field->setValidator(new SingleLineValidator(field));
    field->setMinimumWidth(minimumWidth);
    return field;
}

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    // setBuddy makes the label's & mnemonic move focus to the field, and Caption relies on this
    // link to find the label.
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QStringList Percentages() {
    return {QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
            QStringLiteral("100")};
}

// A field with its label above it and an optional unit after it.
QVBoxLayout* LabelledCell(QLabel* label, QWidget* field, QWidget* unit = nullptr) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    if (unit)
        row->addWidget(unit);
    auto* cell = new QVBoxLayout;
    cell->setSpacing(1);
    cell->addWidget(label);
    cell->addLayout(row);
    return cell;
}

} // namespace

CAirMissionControls::CAirMissionControls(QDialog* dialog, int leftMargin) : dialog_(dialog) {
    auto* layout = new QVBoxLayout(dialog);
    QMargins margins = layout->contentsMargins();
    // The dialog's own left margin is kept and leftMargin added on top: a style margin of 9 with
    // leftMargin 40 gives 49.
    margins.setLeft(margins.left() + leftMargin);
    layout->setContentsMargins(margins);
    layout->addWidget(CreateFlightPart(dialog));
    layout->addWidget(CreateStartPart(dialog));
    layout->addWidget(CreateButtonRow(dialog));
    layout->addWidget(CreateAdditionalGroup(dialog));
    // The dialog's height is set from outside: what is left over stays below the controls.
    layout->addStretch(1);
}

QWidget* CAirMissionControls::CreateFlightPart(QWidget* dialog) {
    auto* part = new QWidget(dialog);
    aircraftType = DropDownList(part);
    name = EditableList(part);
    formation = DropDownList(part);
    size = DropDownList(part);
    missionType = DropDownList(part);
    alignment = DropDownList(part);
    loadout = DropDownList(part);
    // Flight sizes 1 to 16 are the only choices.
    for (int n = 1; n <= 16; ++n)
        size->addItem(QString::number(n));
    alignment->addItems({QStringLiteral("FRIENDLY"), QStringLiteral("ENEMY")});

    auto* grid = new QGridLayout(part);
    grid->setContentsMargins(0, 0, 0, 0);
    const struct {
        QString text;
        QComboBox* field;
    } rows[] = {
        {tr("T&ype d'avion"), aircraftType},
        {tr("&Nom"), name},
        {tr("Type de &formation "), formation},
        {tr("Nom&bre"), size},
        {tr("Type de &mission"), missionType},
        {tr("&Alignement"), alignment},
        {tr("&Emport"), loadout},
    };
    int at = 0;
    for (const auto& row : rows) {
        // The first four rows fill columns 0 and 1, the other three columns 2 and 3: entry 4, the
        // mission type, lands at row 0, column 2.
        const int column = at < 4 ? 0 : 2;
        grid->addWidget(BuddyLabel(row.text, row.field, part), at % 4, column);
        grid->addWidget(row.field, at % 4, column + 1);
        ++at;
    }
    // Only the field columns stretch, so the two halves share the spare width and the labels keep
    // their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 0);
    grid->setHorizontalSpacing(8);
    return part;
}

QWidget* CAirMissionControls::CreateStartPart(QWidget* dialog) {
    auto* part = new QWidget(dialog);
    startOnGround = new QCheckBox(tr("&La mission doit décoller de"), part);
    startList = new CStartPositionList(part);
    // The minimum height keeps several bases visible; the list also takes the part's spare height
    // through stretch 1 below.
    startList->setMinimumHeight(110);
    x = TextField(part, 90);
    xUnit = new QLabel(part);
    y = TextField(part, 90);
    yUnit = new QLabel(part);
    z = TextField(part, 90);
    zUnit = new QLabel(part);
    heading = TextField(part, 90);
    speed = TextField(part, 90);
    speedUnit = new QLabel(part);
    nation = DropDownList(part, kLongList);

    auto* position = new QHBoxLayout;
    // Each coordinate field stretches, followed by its unit label and 6 pixels before the next
    // pair.
    for (auto [field, unit] : {std::pair{x, xUnit}, std::pair{y, yUnit}, std::pair{z, zUnit}}) {
        position->addWidget(field, 1);
        position->addWidget(unit);
        position->addSpacing(6);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(BuddyLabel(tr("&Position"), x, part), 0, 0);
    // The position row spans columns 1 to 3, so its three fields share the width that heading and
    // speed use with their units.
    grid->addLayout(position, 0, 1, 1, 3);
    grid->addWidget(BuddyLabel(tr("Cap &initial (N = 0, E = 90, S = 180, O = 270)"), heading, part),
                    1, 0);
    grid->addWidget(heading, 1, 1);
    grid->addWidget(new QLabel(tr("degrés"), part), 1, 2);
    grid->addWidget(BuddyLabel(tr("&Vitesse initiale"), speed, part), 2, 0);
    grid->addWidget(speed, 2, 1);
    grid->addWidget(speedUnit, 2, 2);
    grid->addWidget(BuddyLabel(tr("Nati&on"), nation, part), 3, 0);
    // Nation spans to column 3, the only stretching column, so it gets the width kLongList asks
    // for plus any spare width.
    grid->addWidget(nation, 3, 1, 1, 3);
    grid->setColumnStretch(3, 1);

    auto* box = new QVBoxLayout(part);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(startOnGround);
    box->addWidget(startList, 1);
    box->addLayout(grid);
    return part;
}

QWidget* CAirMissionControls::CreateButtonRow(QDialog* dialog) {
    auto* part = new QWidget(dialog);
    hint = new QLabel(part);
    // PlainText keeps a caption with markup-like characters from being rendered as rich text.
    hint->setTextFormat(Qt::PlainText);
    hint->setStyleSheet(QStringLiteral("color: #b00000"));
    more = new QPushButton(tr("Plus d'info&rmations >>>"), part);
    // Checkable: the button holds a shown or hidden state rather than firing once.
    more->setCheckable(true);
    auto* buttons = new QDialogButtonBox(part);
    ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    cancel = buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    // The accept and reject roles end the dialog through QDialog's own slots.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(more);
    row->addStretch(1);
    row->addWidget(buttons);
    auto* box = new QVBoxLayout(part);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(hint);
    box->addLayout(row);
    return part;
}

QGroupBox* CAirMissionControls::CreateAdditionalGroup(QWidget* dialog) {
    additional = new QGroupBox(tr("Informations additionelles"), dialog);
    QWidget* g = additional;
    randomChance = EditableList(g);
    ratingForSuccess = EditableList(g);
    startTime = new QTimeEdit(g);
    startTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    texture = DropDownList(g, kLongList);
    squadron = DropDownList(g, kLongList);
    pilotTraining = DropDownList(g);
    ammo = DropDownList(g);
    fuel = DropDownList(g);
    aircraftNumber = TextField(g, 60);
    randomChance->addItems(Percentages());
    ratingForSuccess->addItems(Percentages());
    pilotTraining->addItems(
        {QStringLiteral("POOR"), QStringLiteral("NORMAL"), QStringLiteral("EXCELLENT")});
    ammo->addItems(Percentages());
    fuel->addItems(Percentages());

    // Three columns of three cells: chances and start delay, then paint scheme, squadron and
    // training, then ammunition, fuel and aircraft number; only the middle column, with the long
    // lists, stretches.
    auto* grid = new QGridLayout(g);
    grid->addLayout(LabelledCell(BuddyLabel(tr("Random C&hance"), randomChance, g), randomChance,
                                 new QLabel(QStringLiteral("%"), g)),
                    0, 0);
    grid->addLayout(LabelledCell(BuddyLabel(tr("Ratin&g for success"), ratingForSuccess, g),
                                 ratingForSuccess, new QLabel(QStringLiteral("%"), g)),
                    1, 0);
    grid->addLayout(
        LabelledCell(BuddyLabel(tr("Apparaitre après une &durée de"), startTime, g), startTime), 2,
        0);
    grid->addLayout(LabelledCell(BuddyLabel(tr("Te&xture"), texture, g), texture), 0, 1);
    grid->addLayout(LabelledCell(BuddyLabel(tr("E&scadron"), squadron, g), squadron), 1, 1);
    grid->addLayout(
        LabelledCell(BuddyLabel(tr("Niveau d'en&trainement des pilotes"), pilotTraining, g),
                     pilotTraining),
        2, 1);
    grid->addLayout(LabelledCell(BuddyLabel(tr("Pourcentage m&unitions"), ammo, g), ammo,
                                 new QLabel(QStringLiteral("%"), g)),
                    0, 2);
    grid->addLayout(LabelledCell(BuddyLabel(tr("Pourcentage &carburant"), fuel, g), fuel,
                                 new QLabel(QStringLiteral("%"), g)),
                    1, 2);
    grid->addLayout(
        LabelledCell(BuddyLabel(tr("Num&éro d'avion"), aircraftNumber, g), aircraftNumber), 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(9, 3, 9, 6);
    return additional;
}

QString CAirMissionControls::Caption(const QWidget* field) const {
    // y and z have no label of their own; the Position label is the buddy of x only.
    if (field == y || field == z)
        field = x;
    // findChildren searches the dialog recursively, so labels inside the parts and the group box
    // are found too.
    for (const QLabel* label : dialog_->findChildren<QLabel*>()) {
        if (label->buddy() != field)
            continue;
        // Worked example: "Cap &initial (N = 0, E = 90, S = 180, O = 270)" loses the & and
        // everything from the bracket, giving "Cap initial" after trimming.
        QString text = label->text().remove(QLatin1Char('&'));
        const qsizetype bracket = text.indexOf(QLatin1Char('('));
        if (bracket > 0)
            text.truncate(bracket);
        return text.trimmed();
    }
    // A field with no buddy label gives an empty caption.
    return {};
}
