/*
 * Builds one group per measure kind (distance, speed, altitude). Each group has a list of unit
 * names from the configuration and two read-only lines showing the conversion of one unit in each
 * direction. Choosing a unit calls SetUnit at once, and Refresh rewrites that group's lines from
 * the configuration; nothing is undone on close. done saves the options file.
 */
#include "dialogs/orvanedlgunits.h"

#include "app/saveoptions.h"
#include "config/axw1config.h"
#include "platform/qtext.h"
#include "widgets/readonlyfield.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// "%f" of C: six decimals.
QString Fixed6(double value) {
    return QString::number(value, 'f', 6);
}

// The unit names are string-table texts; shown translated like the table's other texts.
QString UnitNameForDisplay(const QString& name) {
    const QByteArray source = name.toUtf8();
    // translate looks up the UTF-8 text in the StringTable context and returns the text itself
    // when no translation exists.
    return QCoreApplication::translate("StringTable", source.constData());
}

} // namespace

COrvaneDlgUnits::COrvaneDlgUnits(CAXW1Config& config, QWidget* parent)
    : QDialog(parent), config_(config) {
    setWindowTitle(tr("Gestion des unités de mesure"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        CreateGroup(MeasureKind::Distance, tr("Distances"), tr("Afficher les &distances en ")));
    layout->addWidget(
        CreateGroup(MeasureKind::Speed, tr("Vitesses"), tr("Afficher les &vitesses en ")));
    layout->addWidget(
        CreateGroup(MeasureKind::Altitude, tr("Altitudes"), tr("Afficher les &altitudes en ")));
    // One column for the three lists.
    int captionWidth = 0;
    // This runs before the button box exists, so it evens out the captions the three groups
    // created, and their lists start at the same horizontal position.
    for (const QLabel* caption : findChildren<QLabel*>())
        captionWidth = std::max(captionWidth, caption->sizeHint().width());
    for (QLabel* caption : findChildren<QLabel*>())
        caption->setMinimumWidth(captionWidth);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Fermer"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The kind values index the three-element array directly, so they must lie in 0 to 2.
    controls_[MeasureKind::Distance].list->setFocus();
}

QGroupBox* COrvaneDlgUnits::CreateGroup(int kind, const QString& title, const QString& label) {
    auto* group = new QGroupBox(title, this);
    KindControls& c = controls_[static_cast<size_t>(kind)];
    c.list = new QComboBox(group);
    c.toUnit = new QLineEdit(group);
    c.fromUnit = new QLineEdit(group);
    for (QLineEdit* line : {c.toUnit, c.fromUnit}) {
        MakeReadOnlyField(*line);
        line->setMinimumWidth(300);
    }

    const QStringList names =
        FromModel(config_.GetUnitNames(kind)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& name : names)
        c.list->addItem(UnitNameForDisplay(name));
    // The configuration counts units from 1 and the list from 0, so unit 2 selects the second
    // item. The index is set before the connection, so this first selection does not call SetUnit.
    c.list->setCurrentIndex(config_.GetUnitIndex(kind) - 1);
    connect(c.list, &QComboBox::currentIndexChanged, this,
            [this, kind](int index) { Choose(kind, index); });

    auto* caption = new QLabel(label, group);
    caption->setBuddy(c.list);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(c.list, 1);
    auto* box = new QVBoxLayout(group);
    box->addLayout(row);
    box->addWidget(c.toUnit);
    box->addWidget(c.fromUnit);
    Refresh(kind);
    return group;
}

void COrvaneDlgUnits::Choose(int kind, int index) {
    // currentIndexChanged sends -1 when the list has no current item; no unit is set then.
    if (index < 0)
        return;
    // Converts back to the configuration's 1-based numbering.
    config_.SetUnit(kind, index + 1);
    Refresh(kind);
}

void COrvaneDlgUnits::Refresh(int kind) {
    const CAXW1Config& config = config_;
    const QString symbol = FromModel(config.GetUnitSymbol(kind));
    // Distances and altitudes convert from metres, speeds from metres per second.
    const QString base = kind == MeasureKind::Speed ? QStringLiteral("m/s") : QStringLiteral("m");
    const QString one = Fixed6(1.0);
    KindControls& c = controls_[static_cast<size_t>(kind)];
    // With a unit worth 1000 m, for example, the lines read 1.000000 m = 0.001000 km and 1.000000
    // km = 1000.000000 m.
    c.toUnit->setText(QStringLiteral("%1 %2 = %3 %4")
                          .arg(one, base, Fixed6(config.MetresToDisplay(kind, 1.0)), symbol));
    c.fromUnit->setText(QStringLiteral("%1 %2 = %3 %4")
                            .arg(one, symbol, Fixed6(config.DisplayToMetres(kind, 1.0)), base));
}

void COrvaneDlgUnits::done(int result) {
    // The only button rejects, and Escape and the close button also end in done, so saving here
    // covers every way of closing. The result code is passed on unchanged.
    SaveOptionsReporting(config_, this);
    QDialog::done(result);
}
