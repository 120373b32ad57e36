/*
 * Keeps the entries as checkable items in its own model, and keeps m_text, the checked texts
 * joined, rebuilt after every change of a check state. Clicks and key presses in the dropped-down
 * list reach an event filter on the view and its viewport, which toggles entries and consumes the
 * events so the popup stays open. Painting draws the closed control with m_text in place of the
 * current item, so what the user sees always matches Text().
 */
#include "chkcombobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

namespace {
// The same character splits the texts given in and joins Text(), so Text() can be handed back to
// SetCheckedText.
constexpr QChar kSeparator = u'|';
}

CChkComboBox::CChkComboBox(int id, QWidget* parent)
    : QComboBox(parent), m_id(id), m_model(new QStandardItemModel(this)) {
    setModel(m_model);
    // Installed after the popup's own filter, so it runs first and keeps the list open.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
    view()->setSelectionMode(QAbstractItemView::NoSelection);
    // Entry height: the font's character height, its external leading and 2 pixels.
    const QFontMetrics metrics(font());
    view()->setStyleSheet(QStringLiteral("QAbstractItemView::item { height: %1px; }")
                              .arg(metrics.height() + metrics.leading() + 2));
}

void CChkComboBox::SetEntries(const QString& entries) {
    m_model->clear();
    // An empty text still gives one empty entry, since split keeps the single empty part.
    for (const QString& entry : entries.split(kSeparator)) {
        auto* item = new QStandardItem(entry);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        m_model->appendRow(item);
    }
    Rebuild();
}

void CChkComboBox::SetCheckedText(const QString& checked) {
    const QStringList names = checked.split(kSeparator);
    // Matching is exact and case sensitive, and entries with the same text are checked or cleared
    // together.
    for (int row = 0; row < m_model->rowCount(); ++row)
        SetChecked(row, names.contains(m_model->item(row)->text()));
    Rebuild();
}

bool CChkComboBox::IsChecked(int row) const {
    const QStandardItem* item = m_model->item(row);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void CChkComboBox::Toggle(int row) {
    // A row outside the model, such as -1 from the space bar with no current entry, changes
    // nothing and emits nothing.
    if (m_model->item(row) == nullptr)
        return;
    SetChecked(row, !IsChecked(row));
    Rebuild();
    emit SelectionChanged(m_id);
}

void CChkComboBox::ToggleAll() {
    // Example: with two of three entries checked, anyUnchecked is true and all three become
    // checked; only when all three are checked do all clear. An empty list changes nothing but
    // still emits.
    bool anyUnchecked = false;
    for (int row = 0; row < m_model->rowCount(); ++row)
        anyUnchecked = anyUnchecked || !IsChecked(row);
    for (int row = 0; row < m_model->rowCount(); ++row)
        SetChecked(row, anyUnchecked);
    Rebuild();
    emit SelectionChanged(m_id);
}

void CChkComboBox::SetChecked(int row, bool checked) {
    m_model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CChkComboBox::Rebuild() {
    QStringList parts;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (IsChecked(row))
            parts << m_model->item(row)->text();
    }
    m_text = parts.join(kSeparator);
    // update() repaints the closed control, whose label paintEvent takes from m_text.
    update();
}

bool CChkComboBox::HandleMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = view()->indexAt(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton && index.isValid())
            Toggle(index.row());
        else if (mouse->button() == Qt::RightButton)
            ToggleAll();
    }
    // Releases and double clicks are swallowed too: they would close the list or select.
    return true;
}

bool CChkComboBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Mouse events are handled only on the viewport, where their positions match the items;
        // the same events on other objects go on to QComboBox.
        if (watched == view()->viewport())
            return HandleMouse(event);
        break;
    case QEvent::KeyPress:
        // Other keys keep their usual handling, such as moving the current row that the space bar
        // then toggles.
        if (watched == view() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            Toggle(view()->currentIndex().row());
            return true;
        }
        break;
    default:
        break;
    }
    return QComboBox::eventFilter(watched, event);
}

void CChkComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_text;
    // No icon is drawn, since the label stands for several entries at once.
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
