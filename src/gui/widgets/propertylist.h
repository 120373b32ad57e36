#pragma once
// A two-column list of named properties, name and value, grouped under category rows that fold
// and unfold. Activating a row (the current row moves to it, by mouse or keyboard, or a click on
// it) opens the editor of the property's type over the value cell (see PropertyType); a property
// of type Toggle flips between "Y" and "N" instead, and a category row folds or unfolds. An
// editor writes its text back into the property when it loses the focus, or when the dialog of
// its "..." button returns OK. The vertical line between the columns can be dragged.
//
// The list owns its records. A property added before its category gets no row until the
// category is unfolded again.
#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class QFocusEvent;
class QStandardItemModel;
class QTreeView;
class QModelIndex;
class PropertyDelegate;

namespace PropertyType {
enum : int {
    Edit = 0,
    List = 1,
    EditableList = 2,
    CheckList = 3,
    Colour = 4,
    Button5 = 5,
    File = 6,
    Button7 = 7,
    Toggle = 8,
    IpAddress = 9,
    Date = 10,
    Time = 11,
    DateTime = 12,
    Category = 99,
};
}

struct PropertyRecord {
    QString category;
    QString name; // empty on a category record
    QString value;
    QString options; // choices, separated by "|"
    int type = PropertyType::Edit;
    int flags = 0; // on a category record, bit 0 set = folded
};

class CPropertyList final : public QWidget {
    Q_OBJECT
public:
    using Key = std::pair<QString, QString>; // (category, name), compared case-sensitively
    using OwnerCallback = std::function<void(const PropertyRecord&)>;
    using ColourChooser = std::function<std::optional<QColor>(QWidget*, const QColor&)>;
    using FileChooser = std::function<std::optional<QString>(QWidget*, const QString& folder)>;

    explicit CPropertyList(QWidget* parent = nullptr);
    ~CPropertyList() override;

    // Stores the property unless one with the same key exists (then nothing changes); a
    // category is added with type Category and an empty name.
    void AddProperty(const QString& category, const QString& name, const QString& value,
                     const QString& options = {}, int type = PropertyType::Edit);
    void AddCategory(const QString& category) {
        AddProperty(category, {}, {}, {}, PropertyType::Category);
    }
    void RemoveAll();
    // Category rows and grid, category text, property text.
    void SetColours(const QColor& category, const QColor& categoryText, const QColor& text);
    void SetOwnerCallback(OwnerCallback callback) { m_callback = std::move(callback); }
    // The dialogs of the "..." buttons of colour and file properties (replaceable for tests).
    void SetColourChooser(ColourChooser chooser) { m_colourChooser = std::move(chooser); }
    void SetFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    std::optional<QString> Value(const QString& category, const QString& name) const;
    const PropertyRecord* Record(const Key& key) const;
    // Writes a value as an editor does: the record, its row, then ValueChanged.
    void SetValue(const Key& key, const QString& value);

    // Activates a visible row, as the user does by moving to it.
    void ActivateRow(int row);
    int RowCount() const;
    int CurrentRow() const { return m_currentRow; }
    Key RowKey(int row) const;
    int SplitterPosition() const;
    QTreeView* View() const { return m_view; }
    QWidget* OpenEditor() const;

    QColor CategoryColour() const { return m_categoryColour; }
    QColor CategoryTextColour() const { return m_categoryTextColour; }
    QColor TextColour() const { return m_textColour; }
    const ColourChooser& Colours() const { return m_colourChooser; }
    const FileChooser& Files() const { return m_fileChooser; }

signals:
    void ValueChanged(const QString& category, const QString& name, const QString& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AppendRow(const PropertyRecord& record, int at);
    void ToggleFold(const Key& key);
    void ToggleValue(const Key& key);
    int RowOf(const Key& key) const;
    bool SplitterMouse(QEvent* event);
    void QuietCurrentOnFocus(const QFocusEvent& event);

    std::map<Key, PropertyRecord> m_records;
    QStandardItemModel* m_model;
    QTreeView* m_view;
    PropertyDelegate* m_delegate;
    QWidget* m_dragLine;
    OwnerCallback m_callback;
    ColourChooser m_colourChooser;
    FileChooser m_fileChooser;
    QColor m_categoryColour{150, 150, 150};
    QColor m_categoryTextColour{Qt::black};
    QColor m_textColour{Qt::black};
    int m_currentRow = -1;
    bool m_splitterPlaced = false;
    bool m_dragging = false;
    bool m_pressActivated = false;
    bool m_activating = false;
};
