/*
 * Keeps every property in a map keyed by (category, name) and shows only the unfolded ones as rows
 * of a two-column item model in a tree view. The key is stored in the name item's data roles, so a
 * row leads back to its record. ActivateRow is reached from the current-row signal, the press
 * signal or a caller: it closes any open editor, then folds a category, toggles a value or opens
 * the delegate's editor, and passes the record to the owner callback. Viewport mouse events pass
 * through an event filter that drags the column split before the view sees them.
 */
#include "propertylist.h"

#include "propertydelegate.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Column 0 items carry the record's key in these two roles; a category row stores an empty name,
// as its record does.
constexpr int kCategoryRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kSplitterSlack = 5; // pixels either side of the line where a drag may start
// Bit of PropertyRecord::flags that is set on a folded category record.
constexpr int kFolded = 1;

std::optional<QColor> AskColour(QWidget* parent, const QColor& start) {
    const QColor colour = QColorDialog::getColor(start, parent);
    // A cancelled dialog returns an invalid colour, which is reported as no choice.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

std::optional<QString> AskFile(QWidget* parent, const QString& folder) {
    const QString path =
        QFileDialog::getOpenFileName(parent, CPropertyList::tr("Sélectionner un fichier"), folder);
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}
} // namespace

CPropertyList::CPropertyList(QWidget* parent)
    : QWidget(parent), m_model(new QStandardItemModel(0, 2, this)), m_view(new QTreeView(this)),
      m_delegate(new PropertyDelegate(this)), m_dragLine(nullptr), m_colourChooser(AskColour),
      m_fileChooser(AskFile) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setHeaderHidden(true);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setUniformRowHeights(true);
    // No edit triggers: an editor opens only through ActivateRow's call to edit, never from a
    // click or key on its own.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->header()->setStretchLastSection(true);
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    m_view->installEventFilter(this);
    // A one-pixel line that shows where the split will land during a drag; the columns themselves
    // move only on release.
    m_dragLine = new QWidget(m_view->viewport());
    m_dragLine->setStyleSheet(QStringLiteral("background: black;"));
    m_dragLine->hide();
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Records that this press has already activated its row, so the pressed handler
                // below skips it. While m_activating is set, the move comes from this class and
                // must not activate again.
                m_pressActivated = true;
                if (!m_activating && current.isValid())
                    ActivateRow(current.row());
            });
    // A click on the row already current activates it again (a second toggle, a fold).
    connect(m_view, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        // eventFilter clears the flag on each viewport press, so only a press that left the
        // current row unchanged gets here with the flag still clear.
        if (!m_pressActivated && index.isValid())
            ActivateRow(index.row());
    });
}

CPropertyList::~CPropertyList() = default;

void CPropertyList::AddProperty(const QString& category, const QString& name, const QString& value,
                                const QString& options, int type) {
    const Key key{category, name};
    if (m_records.count(key) != 0)
        return;
    const PropertyRecord& record =
        m_records.emplace(key, PropertyRecord{category, name, value, options, type, 0})
            .first->second;
    // A category always gets a row, at the bottom of the model.
    if (type == PropertyType::Category) {
        AppendRow(record, m_model->rowCount());
        return;
    }
    // The owner record has an empty name. A property gets a row only when its category exists and
    // is unfolded; otherwise it waits in the map until ToggleFold inserts it.
    const auto owner = m_records.find(Key{category, QString()});
    if (owner != m_records.end() && (owner->second.flags & kFolded) == 0)
        AppendRow(record, m_model->rowCount());
}

void CPropertyList::AppendRow(const PropertyRecord& record, int at) {
    auto* name =
        new QStandardItem(record.type == PropertyType::Category ? record.category : record.name);
    name->setData(record.category, kCategoryRole);
    name->setData(record.name, kNameRole);
    auto* value = new QStandardItem(record.value);
    // Editable is required for the view's edit call in ActivateRow to open the delegate's editor.
    for (QStandardItem* item : {name, value})
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    m_model->insertRow(at, QList<QStandardItem*>{name, value});
    if (record.type == PropertyType::Category)
        m_view->setFirstColumnSpanned(at, QModelIndex(), true);
}

void CPropertyList::RemoveAll() {
    // The editor is closed first so that its write-back still finds its record and row.
    m_delegate->CloseEditor();
    m_model->removeRows(0, m_model->rowCount());
    m_records.clear();
    m_currentRow = -1;
}

void CPropertyList::SetColours(const QColor& category, const QColor& categoryText,
                               const QColor& text) {
    m_categoryColour = category;
    m_categoryTextColour = categoryText;
    m_textColour = text;
    m_view->viewport()->update();
}

std::optional<QString> CPropertyList::Value(const QString& category, const QString& name) const {
    const PropertyRecord* record = Record(Key{category, name});
    return record != nullptr ? std::optional<QString>(record->value) : std::nullopt;
}

const PropertyRecord* CPropertyList::Record(const Key& key) const {
    const auto found = m_records.find(key);
    return found != m_records.end() ? &found->second : nullptr;
}

void CPropertyList::SetValue(const Key& key, const QString& value) {
    const auto found = m_records.find(key);
    // An unknown key or an unchanged value writes nothing and emits nothing.
    if (found == m_records.end() || found->second.value == value)
        return;
    found->second.value = value;
    const int row = RowOf(key);
    // A property under a folded category has no row (-1). Only its record changes, and the row
    // shows the new value once it is unfolded.
    if (row >= 0)
        m_model->item(row, 1)->setText(value);
    emit ValueChanged(key.first, key.second, value);
}

int CPropertyList::RowCount() const {
    return m_model->rowCount();
}

CPropertyList::Key CPropertyList::RowKey(int row) const {
    const QStandardItem* item = m_model->item(row, 0);
    if (item == nullptr)
        return {};
    return Key{item->data(kCategoryRole).toString(), item->data(kNameRole).toString()};
}

int CPropertyList::RowOf(const Key& key) const {
    // Linear scan over the visible rows; -1 when the key has no row.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (RowKey(row) == key)
            return row;
    }
    return -1;
}

int CPropertyList::SplitterPosition() const {
    // The split lies at the right edge of column 0, so its width is the line's x in the viewport.
    return m_view->columnWidth(0);
}

QWidget* CPropertyList::OpenEditor() const {
    return m_delegate->OpenEditor();
}

void CPropertyList::ActivateRow(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The previous editor writes its value back before a fold can remove its row.
    m_delegate->CloseEditor();
    m_currentRow = row;
    const QModelIndex value = m_model->index(row, 1);
    if (m_view->currentIndex().row() != row) {
        // With m_activating set, the currentRowChanged handler does not call back into this
        // method.
        m_activating = true;
        m_view->selectionModel()->setCurrentIndex(value, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        m_activating = false;
    }
    const Key key = RowKey(row);
    const PropertyRecord record = m_records.at(key);
    if (record.type == PropertyType::Category)
        ToggleFold(key);
    else if (record.type == PropertyType::Toggle)
        ToggleValue(key);
    else
        m_view->edit(value);
    // The record is looked up again, so the callback sees the value or fold flag that was just
    // changed.
    if (m_callback)
        m_callback(m_records.at(key));
    m_view->viewport()->update();
}

void CPropertyList::ToggleFold(const Key& key) {
    PropertyRecord& category = m_records.at(key);
    const int row = RowOf(key);
    category.flags ^= kFolded;
    // Map order puts a category's own record (empty name) first among its keys, so upper_bound
    // lands on its first property: keys (A,""), (A,x), (A,y), (B,"") give (A,x).
    auto it = m_records.upper_bound(key);
    if ((category.flags & kFolded) != 0) {
        int count = 0;
        // The category's rows follow its row. With the category at row 2, rows 3 and 4 in it and
        // row 5 in another, 2 rows are removed.
        while (row + 1 + count < m_model->rowCount() && RowKey(row + 1 + count).first == key.first)
            ++count;
        m_model->removeRows(row + 1, count);
        return;
    }
    // Unfolding reinserts the properties in key order, with names compared case-sensitively. This
    // order can differ from the order in which they were added.
    for (int at = row + 1; it != m_records.end() && it->first.first == key.first; ++it, ++at)
        AppendRow(it->second, at);
}

void CPropertyList::ToggleValue(const Key& key) {
    const QString& value = m_records.at(key).value;
    // Any value other than exactly "Y", including an empty one, becomes "Y".
    SetValue(key, value == QLatin1String("Y") ? QStringLiteral("N") : QStringLiteral("Y"));
}

void CPropertyList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show places the split, at half the viewport (a 400 px viewport gives 200).
    // Later shows keep the position the user dragged to.
    if (!m_splitterPlaced) {
        m_splitterPlaced = true;
        m_view->setColumnWidth(0, m_view->viewport()->width() / 2);
    }
}

bool CPropertyList::SplitterMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    QWidget* viewport = m_view->viewport();
    // Clamped into the viewport, so a release outside it cannot set a negative or too-wide column.
    const int x = std::clamp(mouse->position().toPoint().x(), 0, viewport->width() - 1);
    // With the split at 200, any x from 195 to 205 counts as near.
    const bool near = std::abs(x - SplitterPosition()) <= kSplitterSlack;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Returning true consumes the press, so the view neither selects nor activates the row
        // under it.
        if (!near || mouse->button() != Qt::LeftButton)
            return false;
        m_dragging = true;
        m_dragLine->setGeometry(x, 0, 1, viewport->height());
        m_dragLine->show();
        return true;
    case QEvent::MouseMove:
        if (m_dragging)
            m_dragLine->move(x, 0);
        else if (near)
            viewport->setCursor(Qt::SplitHCursor);
        else
            viewport->unsetCursor();
        // Moves are consumed only during a drag.
        return m_dragging;
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            return false;
        m_dragging = false;
        m_dragLine->hide();
        m_view->setColumnWidth(0, x);
        viewport->update();
        return true;
    default:
        return false;
    }
}

// When the focus comes in by keyboard and no row is current, Qt makes the first one current.
// That is no activation (it would fold the first category): the row is made current quietly
// before Qt looks.
void CPropertyList::QuietCurrentOnFocus(const QFocusEvent& event) {
    if (event.reason() == Qt::MouseFocusReason || m_view->currentIndex().isValid() ||
        m_model->rowCount() == 0)
        return;
    // The currentRowChanged handler sets m_pressActivated, so the old value is restored and the
    // focus change does not alter how a pending press is treated.
    const bool pressActivated = m_pressActivated;
    m_activating = true;
    m_view->selectionModel()->setCurrentIndex(m_model->index(0, 1), QItemSelectionModel::NoUpdate);
    m_activating = false;
    m_pressActivated = pressActivated;
}

bool CPropertyList::eventFilter(QObject* watched, QEvent* event) {
    // Focus arrives at the view, not at its viewport. The filter runs before the view's own
    // FocusIn handling can choose a current row.
    if (watched == m_view && event->type() == QEvent::FocusIn)
        QuietCurrentOnFocus(static_cast<const QFocusEvent&>(*event));
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Cleared before the view handles the press; the currentRowChanged handler sets it again if
    // this press moves the current row.
    if (type == QEvent::MouseButtonPress)
        m_pressActivated = false;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease)
        return SplitterMouse(event);
    return QWidget::eventFilter(watched, event);
}
