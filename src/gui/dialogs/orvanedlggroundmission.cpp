#include "dialogs/orvanedlggroundmission.h"

#include "config/axw1config.h"
#include "ids/bitmapids.h"
#include "ids/stringids.h"
#include "install/measureunit.h"
#include "mission/groundmission.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "widgets/dialogpicture.h"
#include "widgets/singlelinevalidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QStringList kGroundFormations = {"USTank",     "USAD",        "SovietAD",
                                       "SovietTank", "TruckConvoy", "Single"};
const QStringList kNavalFormations = {"ShipConvoy", "Single"};
const QStringList kSides = {"FRIENDLY", "ENEMY"};

// The catalog's lists: one entry a line, "\r\n" or "\n" ended.
QStringList Lines(const std::string& list) {
    return FromModel(list).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

int FindContaining(const QComboBox& combo, const QString& part) {
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i).contains(part))
            return i;
    }
    return -1;
}

// The first entry that begins with `start`, letters compared without regard to case; an empty
// text matches nothing, so an empty field stays unselected.
int FindStarting(const QComboBox& combo, const QString& start) {
    if (start.isEmpty())
        return -1;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemText(i).startsWith(start, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void SelectStarting(QComboBox& combo, const QString& start) {
    const int index = FindStarting(combo, start);
    if (index >= 0)
        combo.setCurrentIndex(index);
}

// "Sarnet (Lanceur de missiles Sarnet)" gives "Sarnet": the text before the first "(" less the
// space before it; nothing when there is no "(".
QString UnitTypeOf(const QString& entry) {
    const qsizetype open = entry.indexOf(u'(');
    return open < 0 ? QString() : entry.left(std::max<qsizetype>(0, open - 1));
}

// "Tarask_Olive (Lestria - Vert olive)" gives "Tarask_Olive"; nothing without " (".
QString TextureOf(const QString& entry) {
    const qsizetype open = entry.indexOf(QStringLiteral(" ("));
    return open < 0 ? QString() : entry.left(open);
}

QString Caption(const QLabel* label) {
    return label ? label->text().remove(u'&') : QString();
}

} // namespace

COrvaneDlgGroundMission::COrvaneDlgGroundMission(const COrvaneDoc& /*doc*/,
                                                 const CAXW1Config& config,
                                                 const CGroundMission& mission, int naval,
                                                 bool isNew, QWidget* parent)
    : QDialog(parent), config_(config),
      copy_(static_cast<CGroundMission*>(mission.Clone().release())), naval_(naval), isNew_(isNew) {
    setWindowTitle(
        UiString(naval_ == 1 ? StringId::NavalMissionTitle : StringId::GroundMissionTitle));
    CreateControls();
    FillLists();
    ShowMission();
    ConnectEdits();
    unitType_->setFocus();
}

COrvaneDlgGroundMission::~COrvaneDlgGroundMission() = default;

std::unique_ptr<CGroundMission> COrvaneDlgGroundMission::TakeResult() {
    return std::move(result_);
}

void COrvaneDlgGroundMission::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateDialogPicture(naval_ == 1 ? BitmapId::NavalMissionPicture
                                                      : BitmapId::GroundMissionPicture,
                                          this),
                      0, Qt::AlignHCenter);
    auto* grid = new QGridLayout;
    AddFields(*grid);
    layout->addLayout(grid);

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("hint"));
    hint_->setStyleSheet(QStringLiteral("color: #b00000;"));
    hint_->hide();
    layout->addWidget(hint_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Four columns: a caption and its control, twice; the wide controls span both pairs. The
// controls are made in reading order, which is the Tab order.
void COrvaneDlgGroundMission::AddFields(QGridLayout& grid) {
    AddUnitFields(grid);
    AddPlaceFields(grid);
    grid.setColumnStretch(1, 1);
    grid.setColumnStretch(3, 1);
}

// Rows 0 to 4: what the unit is.
void COrvaneDlgGroundMission::AddUnitFields(QGridLayout& grid) {
    unitType_ = NewList("unitType");
    AddCaption(grid, 0, 0, tr("Type d'&unité"), unitType_);
    grid.addWidget(unitType_, 0, 1, 1, 3);

    name_ = NewField("name", true);
    AddCaption(grid, 1, 0, tr("&Nom"), name_);
    grid.addWidget(name_, 1, 1);
    alignment_ = NewList("alignment");
    alignment_->addItems(kSides);
    AddCaption(grid, 1, 2, tr("&Alignement"), alignment_);
    grid.addWidget(alignment_, 1, 3);

    size_ = NewList("size");
    for (int n = 1; n <= 16; ++n)
        size_->addItem(QString::number(n));
    AddCaption(grid, 2, 0, tr("Nom&bre"), size_);
    grid.addWidget(size_, 2, 1);
    formation_ = NewList("formation");
    AddCaption(grid, 2, 2, tr("Type de &formation"), formation_);
    grid.addWidget(formation_, 2, 3);

    texture_ = NewList("texture");
    AddCaption(grid, 3, 0, tr("&Texture"), texture_);
    grid.addWidget(texture_, 3, 1, 1, 3);
    static_ = new QCheckBox(tr("Mission &statique"), this);
    static_->setObjectName(QStringLiteral("static"));
    grid.addWidget(static_, 4, 1, 1, 3);
}

// Rows 5 to 7: where it starts and how it moves off.
void COrvaneDlgGroundMission::AddPlaceFields(QGridLayout& grid) {
    x_ = NewField("x", false);
    y_ = NewField("y", false);
    AddCaption(grid, 5, 0, tr("&Position"), x_);
    auto* position = new QHBoxLayout;
    position->addWidget(WithUnit(x_, MeasureKind::Distance));
    position->addWidget(WithUnit(y_, MeasureKind::Distance));
    position->addStretch(1);
    grid.addLayout(position, 5, 1, 1, 3);

    heading_ = NewField("heading", true);
    AddCaption(grid, 6, 0, tr("&Cap initial (N = 0, E = 90, S = 180, O = 270)"), heading_, 2);
    auto* heading = new QHBoxLayout;
    heading->addWidget(heading_);
    heading->addWidget(new QLabel(tr("degrés"), this));
    heading->addStretch(1);
    grid.addLayout(heading, 6, 2, 1, 2);

    speed_ = NewField("speed", false);
    AddCaption(grid, 7, 0, tr("&Vitesse initiale"), speed_);
    grid.addWidget(WithUnit(speed_, MeasureKind::Speed), 7, 1);
}

QComboBox* COrvaneDlgGroundMission::NewList(const char* name) {
    auto* list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    return list;
}

// `textToFile`: the text goes into the mission file as typed, so it must stay on one line.
// Numbers are read back as numbers and need no such care.
QLineEdit* COrvaneDlgGroundMission::NewField(const char* name, bool textToFile) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    if (textToFile)
        field->setValidator(new SingleLineValidator(field));
    return field;
}

QLabel* COrvaneDlgGroundMission::AddCaption(QGridLayout& grid, int row, int column,
                                            const QString& text, QWidget* buddy, int span) {
    auto* caption = new QLabel(text, this);
    caption->setBuddy(buddy);
    grid.addWidget(caption, row, column, 1, span);
    return caption;
}

// The field with the symbol of its unit of measure after it.
QWidget* COrvaneDlgGroundMission::WithUnit(QLineEdit* field, int kind) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    field->setParent(box);
    field->setMinimumWidth(110);
    row->addWidget(field, 1);
    row->addWidget(new QLabel(FromModel(config_.GetUnitSymbol(kind)), box));
    return box;
}

// Formations and units by the naval flag.
void COrvaneDlgGroundMission::FillLists() {
    formation_->addItems(naval_ == 1 ? kNavalFormations : kGroundFormations);
    unitType_->addItems(Lines(naval_ == 1 ? config_.GetShipList() : config_.GetVehicleList()));
    unitType_->setCurrentIndex(-1);
    formation_->setCurrentIndex(-1);
    alignment_->setCurrentIndex(-1);
    size_->setCurrentIndex(-1);
    texture_->setCurrentIndex(-1);
    copy_->NavalObject = naval_;
}

void COrvaneDlgGroundMission::ShowMission() {
    const CGroundMission& m = *copy_;
    x_->setText(FromModel(
        text::FormatSignificant10(config_.MetresToDisplay(MeasureKind::Distance, m.Position.x))));
    y_->setText(FromModel(
        text::FormatSignificant10(config_.MetresToDisplay(MeasureKind::Distance, m.Position.y))));
    if (!m.UnitType.empty()) {
        SelectUnitType(FromModel(m.UnitType));
        UnitTypeChanged();
    }
    if (!m.Texture.empty()) {
        const int index = FindContaining(*texture_, FromModel(m.Texture) + QStringLiteral(" ("));
        if (index >= 0)
            texture_->setCurrentIndex(index);
    }
    SelectStarting(*alignment_, FromModel(m.Alignment));
    SelectStarting(*formation_, FromModel(m.FormationType));
    name_->setText(FromModel(m.Name));
    SelectStarting(*size_, FromModel(m.Size));
    speed_->setText(FromModel(
        text::FormatFixed6(config_.MetresToDisplay(MeasureKind::Speed, text::AtoF(m.Speed)))));
    heading_->setText(FromModel(m.Heading));
    static_->setChecked(text::EqualsNoCase(m.StaticMission, "TRUE"));
    shown_ = {x_->text(), y_->text(), speed_->text()};
    textureChosen_ = false;
    modified_ = false;
}

// The entry "type (full name)" first; an entry that merely begins with the type (letters in
// any case) is taken over it.
void COrvaneDlgGroundMission::SelectUnitType(const QString& type) {
    const int containing = FindContaining(*unitType_, type + QStringLiteral(" ("));
    if (containing >= 0)
        unitType_->setCurrentIndex(containing);
    SelectStarting(*unitType_, type);
}

// Every edit marks the copy modified; the lists with a rule of their own run it first.
// Connected once the mission is shown, so that showing it is no edit.
void COrvaneDlgGroundMission::ConnectEdits() {
    connect(unitType_, &QComboBox::currentIndexChanged, this,
            &COrvaneDlgGroundMission::UnitTypeChanged);
    connect(formation_, &QComboBox::currentIndexChanged, this,
            &COrvaneDlgGroundMission::FormationChanged);
    connect(size_, &QComboBox::currentIndexChanged, this, &COrvaneDlgGroundMission::SizeChanged);
    connect(alignment_, &QComboBox::currentIndexChanged, this, &COrvaneDlgGroundMission::Modified);
    connect(texture_, &QComboBox::currentIndexChanged, this, [this] {
        textureChosen_ = true;
        Modified();
    });
    for (QLineEdit* field : {name_, x_, y_, heading_, speed_})
        connect(field, &QLineEdit::textChanged, this, &COrvaneDlgGroundMission::Modified);
    connect(static_, &QCheckBox::toggled, this, &COrvaneDlgGroundMission::Modified);
}

// A new unit type brings its own textures, none of them chosen yet.
void COrvaneDlgGroundMission::UnitTypeChanged() {
    Modified();
    const QString entry = unitType_->currentText();
    const qsizetype open = entry.indexOf(QStringLiteral(" ("));
    const QString type = open < 0 ? entry : entry.left(open);
    const QSignalBlocker quiet(texture_);
    texture_->clear();
    texture_->addItems(Lines(config_.GetGroundObjectTextures(ToModel(type))));
    texture_->setCurrentIndex(-1);
    textureChosen_ = true;
}

// One unit stands alone: "Single" and the number 1 go together.
void COrvaneDlgGroundMission::FormationChanged() {
    Modified();
    if (formation_->currentText().compare(QStringLiteral("Single"), Qt::CaseInsensitive) == 0)
        SelectStarting(*size_, QStringLiteral("1"));
}

void COrvaneDlgGroundMission::SizeChanged() {
    Modified();
    if (size_->currentText() == QStringLiteral("1"))
        SelectStarting(*formation_, QStringLiteral("Single"));
}

void COrvaneDlgGroundMission::Modified() {
    modified_ = true;
}

QWidget* COrvaneDlgGroundMission::MissingField(QString& caption) const {
    const std::pair<QWidget*, QString> required[] = {{unitType_, unitType_->currentText()},
                                                     {name_, name_->text()},
                                                     {alignment_, alignment_->currentText()},
                                                     {formation_, formation_->currentText()},
                                                     {size_, size_->currentText()},
                                                     {x_, x_->text()},
                                                     {y_, y_->text()},
                                                     {heading_, heading_->text()},
                                                     {speed_, speed_->text()}};
    for (const auto& [field, text] : required) {
        if (!text.isEmpty())
            continue;
        const QWidget* captioned = field == y_ ? x_ : field;
        for (const QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == captioned)
                caption = Caption(label);
        }
        return field;
    }
    return nullptr;
}

double COrvaneDlgGroundMission::ToMetres(int kind, const QString& text) const {
    return config_.DisplayToMetres(kind, text::AtoF(ToModel(text)));
}

// A converted value read back is rounded twice: a field left as it was shown keeps the
// mission's own value, so that saving other changes does not alter it. So does a texture the
// list does not hold, until a texture or another unit type is chosen.
void COrvaneDlgGroundMission::WriteCopy() {
    CGroundMission& m = *copy_;
    m.UnitType = ToModel(UnitTypeOf(unitType_->currentText()));
    if (naval_ == 1)
        m.Carrier = config_.IsCarrier(m.UnitType);
    if (x_->text() != shown_.x)
        m.Position.x = ToMetres(MeasureKind::Distance, x_->text());
    if (y_->text() != shown_.y)
        m.Position.y = ToMetres(MeasureKind::Distance, y_->text());
    m.Name = ToModel(name_->text());
    m.Alignment = ToModel(alignment_->currentText());
    m.FormationType = ToModel(formation_->currentText());
    m.Size = ToModel(size_->currentText());
    m.Heading = ToModel(heading_->text());
    if (textureChosen_)
        m.Texture = ToModel(TextureOf(texture_->currentText()));
    if (speed_->text() != shown_.speed || m.Speed.empty())
        m.Speed = text::FormatSignificant10(ToMetres(MeasureKind::Speed, speed_->text()));
    m.StaticMission = static_->isChecked() ? "TRUE" : "FALSE";
    m.UpdateIcons();
}

// Without an edit an existing mission is left as it was. Otherwise every required field must
// be filled: the first empty one is named and takes the focus, and the dialog stays open.
void COrvaneDlgGroundMission::accept() {
    if (!copy_) // already handed back
        return;
    if (modified_ || isNew_) {
        QString caption;
        if (QWidget* missing = MissingField(caption)) {
            hint_->setText(tr("Champ obligatoire : %1").arg(caption));
            hint_->show();
            missing->setFocus();
            return;
        }
        WriteCopy();
        result_ = std::move(copy_);
    }
    QDialog::accept();
}

void COrvaneDlgGroundMission::reject() {
    if (modified_ && MessageBoxPrompter(this).AskToDiscard(StringId::ConfirmCancelGroundMission) !=
                         Prompter::Answer::Yes)
        return;
    QDialog::reject();
}
