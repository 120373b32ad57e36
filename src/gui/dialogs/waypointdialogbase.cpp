/*
 * Implements the stepping, change tracking and save rules shared by the waypoint dialogs.
 * Subclasses supply ShowWaypoint and SaveWaypoint and build their controls with the helpers here.
 * Each number field is registered in numbers_ with the text last shown, which is how a save tells
 * edited fields from untouched ones. Three flags work together: showing_ mutes MarkModified while
 * ShowCurrent fills the controls, modified_ decides whether Step and reject ask their question,
 * and saved_ records that SaveCurrent has run.
 */
#include "dialogs/waypointdialogbase.h"

#include "config/axw1config.h"
#include "platform/messageboxprompter.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/numbers.h"
#include "widgets/readonlyfield.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

// The count is never negative and the index always lies inside it. For example, a count of 5 and a
// start of 9 give index 4; a count of 0 gives -1.
CWaypointDialogBase::CWaypointDialogBase(const CAXW1Config& config, int waypointCount,
                                         int startIndex, int saveQuestion, int cancelQuestion,
                                         QWidget* parent)
    : QDialog(parent), config_(config), count_(std::max(waypointCount, 0)),
      index_(count_ == 0 ? -1 : std::clamp(startIndex, 0, count_ - 1)), saveQuestion_(saveQuestion),
      cancelQuestion_(cancelQuestion) {
    setWindowTitle(tr("Paramètres du waypoint"));
}

QBoxLayout* CWaypointDialogBase::CreateStepRow() {
    previous_ = new QPushButton(QStringLiteral("<"), this);
    next_ = new QPushButton(QStringLiteral(">"), this);
    previous_->setToolTip(tr("Waypoint précédent"));
    next_->setToolTip(tr("Waypoint suivant"));
    previous_->setAccessibleName(previous_->toolTip());
    next_->setAccessibleName(next_->toolTip());
    // Without auto-default, a focused step button does not take Enter away from the default OK
    // button.
    for (QPushButton* button : {previous_, next_}) {
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
    }
    number_ = new QLineEdit(this);
    // Read-only: the number shows the 1-based place of the waypoint and cannot be typed.
    MakeReadOnlyField(*number_);
    number_->setAlignment(Qt::AlignCenter);
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    auto* caption = new QLabel(tr("N°"), this);
    connect(previous_, &QPushButton::clicked, this, [this] { Step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { Step(1); });

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(previous_);
    row->addWidget(caption);
    row->addWidget(number_);
    row->addWidget(next_);
    row->addStretch(1);
    return row;
}

QBoxLayout* CWaypointDialogBase::CreateButtonRow() {
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(buttons);
    return row;
}

QLineEdit* CWaypointDialogBase::AddNumberRow(QGridLayout* grid, int row, const QString& caption,
                                             const QString& axis, int kind) {
    auto* field = new QLineEdit(this);
    // Compiled once and shared by every field. Every part is optional, so an empty text, a lone
    // sign or "1e" pass as typed; any letter other than e or E is refused.
    static const QRegularExpression number(
        QStringLiteral("[+-]?[0-9]*\\.?[0-9]*([eE][+-]?[0-9]*)?"));
    field->setValidator(new QRegularExpressionValidator(number, field));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("-0000000.000000")));
    // textEdited fires only for the user's edits, not for setText, so ShowNumber does not mark the
    // waypoint changed.
    connect(field, &QLineEdit::textEdited, this, &CWaypointDialogBase::MarkModified);
    // Registered with an empty shown text, so until ShowNumber gives the field a value, it counts
    // as untouched only while it is empty.
    numbers_.push_back({field, QString()});
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
    }
    if (!axis.isEmpty()) {
        grid->addWidget(new QLabel(axis, this), row, 1);
        // The axis label is not a buddy, so the field gets its own accessible name.
        field->setAccessibleName(tr("Position %1").arg(axis));
    }
    grid->addWidget(field, row, 2);
    grid->addWidget(new QLabel(UnitSymbol(kind), this), row, 3);
    return field;
}

void CWaypointDialogBase::ShowNumber(QLineEdit* field, int kind, double metres, bool fixed) {
    // For example, 1234.5 shown with `fixed` reads "1234.500000"; without it, up to ten
    // significant digits are used.
    const double shown = config_.MetresToDisplay(kind, metres);
    const QString text =
        FromModel(fixed ? text::FormatFixed6(shown) : text::FormatSignificant10(shown));
    field->setText(text);
    // Records the text on every registration of this field, so Untouched compares against what is
    // on screen now.
    for (NumberField& n : numbers_) {
        if (n.field == field)
            n.shown = text;
    }
}

bool CWaypointDialogBase::Untouched(const QLineEdit* field) const {
    const auto found = std::find_if(numbers_.begin(), numbers_.end(),
                                    [field](const NumberField& n) { return n.field == field; });
    // A field that was never registered is never untouched, so its text is always read.
    return found != numbers_.end() && found->field->text() == found->shown;
}

double CWaypointDialogBase::ReadCoordinate(const QLineEdit* field, int kind, double model) const {
    if (Untouched(field))
        return model;
    return config_.DisplayToMetres(kind, text::AtoF(ToModel(field->text())));
}

std::string CWaypointDialogBase::ReadNumberText(const QLineEdit* field, int kind,
                                                const std::string& model) const {
    if (Untouched(field))
        return model;
    // Untouched is already known to be false here, so ReadCoordinate converts the text and the 0.0
    // model is never returned.
    return text::FormatSignificant10(ReadCoordinate(field, kind, 0.0));
}

QString CWaypointDialogBase::UnitSymbol(int kind) const {
    return FromModel(config_.GetUnitSymbol(kind));
}

void CWaypointDialogBase::MarkModified() {
    if (!showing_)
        modified_ = true;
}

// showing_ brackets ShowWaypoint so that the setText and selection-change signals it causes do not
// count as edits. modified_ is cleared afterwards in any case. With index -1, only the flags are
// reset.
void CWaypointDialogBase::ShowCurrent() {
    showing_ = true;
    if (index_ >= 0) {
        number_->setText(QString::number(index_ + 1));
        ShowWaypoint(index_);
    }
    showing_ = false;
    modified_ = false;
}

// Does nothing without a waypoint. Once set, saved_ stays set for the life of the dialog.
void CWaypointDialogBase::SaveCurrent() {
    if (index_ < 0)
        return;
    SaveWaypoint(index_);
    modified_ = false;
    saved_ = true;
}

void CWaypointDialogBase::Step(int delta) {
    const int target = index_ + delta;
    // For example, on the last of 5 waypoints (index 4), ">" targets 5, which is not below the
    // count, so nothing happens.
    if (index_ < 0 || target < 0 || target >= count_)
        return;
    if (modified_) {
        MessageBoxPrompter prompter(this);
        // Yes saves first. No falls through, and ShowCurrent then overwrites the controls,
        // dropping the edits. Cancel returns before index_ moves.
        switch (prompter.AskYesNoCancel(saveQuestion_, {})) {
        case Prompter::Answer::Yes:
            SaveCurrent();
            break;
        case Prompter::Answer::No:
            break;
        case Prompter::Answer::Cancel:
            return;
        }
    }
    index_ = target;
    ShowCurrent();
}

// No question is asked. SaveWaypoint runs only when something was changed since the last show or
// save.
void CWaypointDialogBase::accept() {
    if (modified_)
        SaveCurrent();
    QDialog::accept();
}

void CWaypointDialogBase::reject() {
    // Without changes the dialog closes at once. With changes, any answer but Yes keeps it open.
    if (modified_ &&
        MessageBoxPrompter(this).AskToDiscard(cancelQuestion_) != Prompter::Answer::Yes)
        return;
    QDialog::reject();
}

// commandCount_ remembers how many commands are offered, so SelectCommand can strip extra entries
// added for earlier waypoints. A selection change marks the waypoint changed except while
// ShowCurrent is running.
QComboBox* CWaypointDialogBase::CreateCommandList(const QStringList& commands) {
    auto* list = new QComboBox(this);
    list->addItems(commands);
    commandCount_ = static_cast<int>(commands.size());
    connect(list, &QComboBox::currentIndexChanged, this, &CWaypointDialogBase::MarkModified);
    return list;
}

void CWaypointDialogBase::SelectCommand(QComboBox* list, const std::string& command) {
    // Removes any entry added for a previous waypoint's unknown command before looking up this
    // one.
    while (list->count() > commandCount_)
        list->removeItem(list->count() - 1);
    const QString text = FromModel(command);
    // MatchFixedString ignores case, so "takeoff" finds an offered "TAKEOFF".
    int index = list->findText(text, Qt::MatchFixedString);
    // An empty command is not added; the index stays -1 and the list shows no selection.
    if (index < 0 && !text.isEmpty()) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}
