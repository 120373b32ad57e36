/*
 * Draws and edits the rows of a CPropertyList. Each call fetches the row's PropertyRecord by its
 * key, and the record's type picks the editor: a line edit, a list, a check list, date and time
 * pickers, or a "..." button that opens the list's colour or file dialog. Values travel as text:
 * setEditorData parses them into the editor, and setModelData formats the editor's content back
 * and writes it through the list's SetValue. m_open tracks the one open editor so that
 * CloseEditor, the date-time pair and the button can commit and close it. Painting draws category
 * rows, indented name cells and value cells with glyphs or colour swatches.
 */
#include "propertydelegate.h"

#include "bitmaps.h"
#include "chkcombobox.h"
#include "ids/bitmapids.h"
#include "propertylist.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QToolButton>
#include <qdrawutil.h>

#include <functional>

namespace {
// Name cells start this many pixels in, the gap filled with the category colour.
constexpr int kNameIndent = 12;
// The "..." button takes this width at the right end of the value cell.
constexpr int kButtonWidth = 25;
constexpr int kImageSize = 16;
// Text after a swatch or glyph starts here: a 2-pixel margin and the 16-pixel image end at 18,
// leaving 3 pixels of space.
constexpr int kImageTextOffset = 21;
// Background of the value cell of the list's current row.
const QColor kCurrentValue(190, 190, 190);

// A date picker and a time picker side by side; reports when the focus leaves both.
class DateTimePair final : public QWidget {
public:
    // The filter on both pickers sees each focus loss; the focus proxy gives the date picker the
    // focus the editor receives.
    explicit DateTimePair(QWidget* parent)
        : QWidget(parent), date(new QDateEdit(this)), time(new QTimeEdit(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(date);
        layout->addWidget(time);
        date->installEventFilter(this);
        time->installEventFilter(this);
        setFocusProxy(date);
    }
    QDateEdit* date;
    QTimeEdit* time;
    std::function<void()> left;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Moving from one picker to the other is no leaving, since the new focus widget is a
        // child; left runs only when the focus goes outside the pair or to no widget.
        if (event->type() == QEvent::FocusOut && left) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || !isAncestorOf(focus))
                left();
        }
        return QWidget::eventFilter(watched, event);
    }
};

// Splits on any of the separator characters, dropping empty parts; a part that is not a number
// reads as 0. Example: " 12:5:30" with ":" gives 12, 5, 30, and "a:5" gives 0, 5.
QList<int> Numbers(const QString& text, const QString& separators) {
    QList<int> numbers;
    for (const QString& part :
         text.split(QRegularExpression(QStringLiteral("[%1]").arg(separators)), Qt::SkipEmptyParts))
        numbers << part.trimmed().toInt();
    return numbers;
}

QDate ParseDate(const QString& text) {
    // Only the text before the first space is read, so a date-time value parses too; a count other
    // than three, or an impossible day, falls back to today.
    const QList<int> n = Numbers(text.section(u' ', 0, 0), QStringLiteral("-"));
    const QDate date = n.size() == 3 ? QDate(n[0], n[1], n[2]) : QDate();
    return date.isValid() ? date : QDate::currentDate();
}

QTime ParseTime(const QString& text) {
    const QList<int> n = Numbers(text, QStringLiteral(":"));
    // Exactly three numbers are needed: "12:5" or "25:0:0" gives midnight.
    const QTime time = n.size() == 3 ? QTime(n[0], n[1], n[2]) : QTime();
    return time.isValid() ? time : QTime(0, 0);
}

QString FormatDate(const QDate& d) {
    // Month and day are padded to two digits, the year is not.
    return QString::asprintf("%d-%02d-%02d", d.year(), d.month(), d.day());
}

QString FormatTime(const QTime& t) {
    // Unpadded, so five past nine is written "9:5:0", which ParseTime reads back.
    return QString::asprintf("%d:%d:%d", t.hour(), t.minute(), t.second());
}

QColor ParseColour(const QString& text) {
    const QList<int> n = Numbers(text, QStringLiteral(" "));
    // Three space-separated channels; any other count gives black.
    return n.size() == 3 ? QColor(n[0], n[1], n[2]) : QColor(Qt::black);
}

QString FormatAddress(const QString& text) {
    QList<int> n = Numbers(text, QStringLiteral("."));
    // Missing parts become 0 and parts past the fourth are dropped; each is then clamped, so "1.2"
    // gives 1, 2, 0, 0 and a part of 300 becomes 255.
    n.resize(4);
    for (int& part : n)
        part = std::clamp(part, 0, 255);
    return QString::asprintf("%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
}

// An empty options text is no choice at all, not one empty choice.
QStringList Choices(const PropertyRecord& record) {
    if (record.options.isEmpty())
        return QStringList{QString()};
    // The leading empty choice lets the user pick no value: "a|b" gives "", "a", "b".
    return QStringList{QString()} + record.options.split(u'|');
}
} // namespace

PropertyDelegate::PropertyDelegate(CPropertyList* list) : QStyledItemDelegate(list), m_list(list) {
    // Clears m_open when the view closes the editor itself, on Enter or on focus loss, so
    // CloseEditor does not close it a second time.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        if (editor == m_open)
            m_open = nullptr;
    });
}

void PropertyDelegate::CloseEditor() {
    QWidget* editor = m_open;
    if (editor == nullptr)
        return;
    // Cleared first so a call made from within these signals returns at once; commitData goes
    // before closeEditor so setModelData reads the editor before it is gone.
    m_open = nullptr;
    emit commitData(editor);
    emit closeEditor(editor);
}

const PropertyRecord* PropertyDelegate::RecordAt(const QModelIndex& index) const {
    // The row is mapped to a key and looked up anew, so a row whose record no longer exists gives
    // null.
    return m_list->Record(m_list->RowKey(index.row()));
}

QWidget* PropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    const PropertyRecord* record = RecordAt(index);
    if (record == nullptr)
        return nullptr;
    QWidget* editor = MakeEditor(parent, *record);
    // Only a created editor becomes the open one; Toggle and Category rows get none and leave
    // m_open as it was.
    if (editor != nullptr)
        m_open = editor;
    return editor;
}

QWidget* PropertyDelegate::MakeEditor(QWidget* parent, const PropertyRecord& record) const {
    switch (record.type) {
    case PropertyType::Edit:
        return new QLineEdit(parent);
    case PropertyType::List:
    case PropertyType::EditableList: {
        auto* combo = new QComboBox(parent);
        // Both list types share one combo; only EditableList lets the user type a value that is
        // not among the choices.
        combo->setEditable(record.type == PropertyType::EditableList);
        combo->addItems(Choices(record));
        return combo;
    }
    case PropertyType::CheckList: {
        auto* combo = new CChkComboBox(0, parent);
        // The options text gives the entries, all unchecked; setEditorData checks the current ones
        // afterwards.
        combo->SetEntries(record.options);
        return combo;
    }
    case PropertyType::IpAddress: {
        auto* edit = new QLineEdit(parent);
        // The pattern accepts partial input while typing, up to four groups of up to three digits;
        // missing groups and ranges are settled by FormatAddress on commit.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("(\\d{1,3}\\.){0,3}\\d{0,3}")), edit));
        return edit;
    }
    case PropertyType::Date:
        return new QDateEdit(parent);
    case PropertyType::Time:
        return new QTimeEdit(parent);
    case PropertyType::DateTime: {
        auto* pair = new DateTimePair(parent);
        // The pair closes itself when the focus leaves both pickers, but only while it is still
        // the open editor, so a focus loss after closing does nothing.
        pair->left = [this, pair] {
            if (m_open == pair)
                const_cast<PropertyDelegate*>(this)->CloseEditor();
        };
        return pair;
    }
    case PropertyType::Toggle:
    case PropertyType::Category:
        return nullptr;
    default:
        // Every other type, colours and files included, gets the "..." button.
        return MakeButton(parent, record);
    }
}

QWidget* PropertyDelegate::MakeButton(QWidget* parent, const PropertyRecord& record) const {
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    // The button keeps the key, not the record, and looks the record up again on each click, so
    // the dialog starts from the value the list holds then.
    const CPropertyList::Key key{record.category, record.name};
    connect(button, &QToolButton::clicked, this, [this, button, key] {
        if (const PropertyRecord* current = m_list->Record(key))
            ChooseFor(button, *current);
    });
    return button;
}

// Colours and files ask their dialog; OK writes the value and closes the button, Cancel keeps
// both. Types 5 and 7 open nothing.
void PropertyDelegate::ChooseFor(QWidget* button, const PropertyRecord& record) const {
    const CPropertyList::Key key{record.category, record.name};
    std::optional<QString> chosen;
    // A type whose dialog the list does not provide opens nothing.
    if (record.type == PropertyType::Colour && m_list->Colours()) {
        // Example: "255 128 0" starts the dialog on orange; the colour chosen is written back as
        // three numbers separated by spaces.
        if (const auto colour = m_list->Colours()(m_list, ParseColour(record.value)))
            chosen = QString::asprintf("%d %d %d", colour->red(), colour->green(), colour->blue());
    } else if (record.type == PropertyType::File && m_list->Files()) {
        // The file dialog starts in the folder part of the current value.
        chosen = m_list->Files()(m_list, QFileInfo(record.value).path());
    }
    if (!chosen)
        return;
    // The value is written before the button closes; the commit that the close makes goes through
    // setModelData, which writes nothing for button rows.
    m_list->SetValue(key, *chosen);
    if (m_open == button)
        const_cast<PropertyDelegate*>(this)->CloseEditor();
}

void PropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const PropertyRecord* record = RecordAt(index);
    if (record == nullptr)
        return;
    const QString& value = record->value;
    switch (record->type) {
    case PropertyType::Edit:
    case PropertyType::IpAddress: {
        auto* edit = static_cast<QLineEdit*>(editor);
        // Addresses are shown normalised; selectAll lets typing replace the whole value.
        edit->setText(record->type == PropertyType::Edit ? value : FormatAddress(value));
        edit->selectAll();
        break;
    }
    case PropertyType::List:
    case PropertyType::EditableList: {
        auto* combo = static_cast<QComboBox*>(editor);
        // A value among no choice shows nothing selected and is kept unless the user picks.
        combo->setCurrentIndex(
            combo->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        if (combo->isEditable())
            combo->setEditText(value);
        break;
    }
    case PropertyType::CheckList:
        static_cast<CChkComboBox*>(editor)->SetCheckedText(value);
        break;
    case PropertyType::Date:
        static_cast<QDateEdit*>(editor)->setDate(ParseDate(value));
        break;
    case PropertyType::Time:
        static_cast<QTimeEdit*>(editor)->setTime(ParseTime(value));
        break;
    case PropertyType::DateTime: {
        auto* pair = static_cast<DateTimePair*>(editor);
        pair->date->setDate(ParseDate(value));
        // The time is the text after the first space; a value without one gives an empty text and
        // so midnight.
        pair->time->setTime(ParseTime(value.section(u' ', 1)));
        break;
    }
    default:
        break;
    }
}

void PropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const {
    const PropertyRecord* record = RecordAt(index);
    if (record == nullptr)
        return;
    std::optional<QString> text;
    switch (record->type) {
    case PropertyType::Edit:
        text = static_cast<QLineEdit*>(editor)->text();
        break;
    case PropertyType::IpAddress:
        text = FormatAddress(static_cast<QLineEdit*>(editor)->text());
        break;
    case PropertyType::List: {
        auto* combo = static_cast<QComboBox*>(editor);
        // currentIndex is -1 when setEditorData found no match and the user picked nothing.
        if (combo->currentIndex() >= 0)
            text = combo->currentText();
        break;
    }
    case PropertyType::EditableList:
        // An editable list writes whatever is typed, even text that is not among the choices.
        text = static_cast<QComboBox*>(editor)->currentText();
        break;
    case PropertyType::CheckList:
        text = static_cast<CChkComboBox*>(editor)->Text();
        break;
    case PropertyType::Date:
        text = FormatDate(static_cast<QDateEdit*>(editor)->date());
        break;
    case PropertyType::Time:
        text = FormatTime(static_cast<QTimeEdit*>(editor)->time());
        break;
    case PropertyType::DateTime: {
        auto* pair = static_cast<DateTimePair*>(editor);
        text = FormatDate(pair->date->date()) + u' ' + FormatTime(pair->time->time());
        break;
    }
    default:
        break; // the "..." button writes through its dialog
    }
    if (text)
        m_list->SetValue(CPropertyList::Key{record->category, record->name}, *text);
}

void PropertyDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    const PropertyRecord* record = RecordAt(index);
    QRect rect = option.rect;
    // Only the "..." button is narrowed, leaving the value text visible to its left: a cell ending
    // at x 199 gives a button from 175 to 199, 25 pixels.
    if (record != nullptr && qobject_cast<QToolButton*>(editor) != nullptr)
        rect.setLeft(rect.right() - kButtonWidth + 1);
    editor->setGeometry(rect);
}

QSize PropertyDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // Rows are at least 18 pixels high, so the 16-pixel glyphs fit with a pixel above and below.
    return QSize(base.width(), std::max(base.height(), kImageSize + 2));
}

void PropertyDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const PropertyRecord* record = RecordAt(index);
    if (record == nullptr)
        return;
    // Saved and restored so that the font and pen set below do not carry over to the next cell.
    painter->save();
    painter->setFont(option.font);
    // Category rows are painted whole by PaintCategory in every column.
    if (record->type == PropertyType::Category)
        PaintCategory(painter, option.rect, *record);
    else if (index.column() == 0)
        PaintName(painter, option.rect, *record);
    else
        PaintValue(painter, option.rect, *record, index.row() == m_list->CurrentRow());
    painter->restore();
}

void PropertyDelegate::PaintCategory(QPainter* painter, const QRect& rect,
                                     const PropertyRecord& record) const {
    painter->fillRect(rect, m_list->CategoryColour());
    // A set low bit of flags shows the Folded glyph, a clear one Unfolded.
    const int glyph = (record.flags & 1) != 0 ? PropertyGlyph::Folded : PropertyGlyph::Unfolded;
    const QPixmap image = LoadBitmapCell(BitmapId::PropertyGlyphs, glyph, PropertyGlyphCell);
    // Centred vertically: a 20-pixel row puts the glyph 2 pixels below the top.
    const int top = rect.top() + (rect.height() - PropertyGlyphCell) / 2;
    painter->drawPixmap(rect.left(), top, image);
    painter->setPen(m_list->CategoryTextColour());
    // The category text starts 2 pixels after the glyph's cell.
    painter->drawText(rect.adjusted(PropertyGlyphCell + 2, 0, 0, 0),
                      Qt::AlignVCenter | Qt::AlignLeft, record.category);
}

void PropertyDelegate::PaintName(QPainter* painter, const QRect& rect,
                                 const PropertyRecord& record) const {
    // The indent carries the category colour down the left edge of each name cell.
    painter->fillRect(QRect(rect.left(), rect.top(), kNameIndent, rect.height()),
                      m_list->CategoryColour());
    const QRect cell = rect.adjusted(kNameIndent, 0, 0, 0);
    // A sunken panel one pixel wide, shaded from the list's palette.
    qDrawShadePanel(painter, cell, m_list->palette(), true, 1);
    painter->setPen(m_list->TextColour());
    painter->drawText(cell.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, record.name);
}

void PropertyDelegate::PaintValue(QPainter* painter, const QRect& rect,
                                  const PropertyRecord& record, bool current) const {
    // Other values sit on white; a line in the category colour under each separates the rows.
    painter->fillRect(rect, current ? kCurrentValue : QColor(Qt::white));
    painter->setPen(m_list->CategoryColour());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const QRect image(rect.left() + 2, rect.top() + (rect.height() - kImageSize) / 2, kImageSize,
                      kImageSize);
    int offset = 1;
    // Colours show a swatch of the parsed value and toggles a glyph, with only "Y" counting as
    // yes; both push the text right to kImageTextOffset.
    if (record.type == PropertyType::Colour) {
        painter->fillRect(image, ParseColour(record.value));
        offset = kImageTextOffset;
    } else if (record.type == PropertyType::Toggle) {
        const int cell = record.value == QLatin1String("Y") ? PropertyGlyph::CheckedYes
                                                            : PropertyGlyph::CheckedNo;
        painter->drawPixmap(image.topLeft(),
                            LoadBitmapCell(BitmapId::PropertyGlyphs, cell, PropertyGlyphCell));
        offset = kImageTextOffset;
    }
    // The raw value text is drawn in every case, beside the swatch or glyph when there is one.
    painter->setPen(m_list->TextColour());
    painter->drawText(rect.adjusted(offset, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      record.value);
}
