#pragma once
// Draws the rows of a CPropertyList and makes the editor of each property type (see
// PropertyType): a line edit, the two drop-down lists, the check combo, a "..." button for
// colours, files and types 5 and 7 (which open nothing), an IP-address field and the date and
// time pickers. An editor writes its text back through the list, in the value format of its
// type, when it closes; at most one editor is open at a time.
//
// Owned by the list it draws (its parent).
#include <QPointer>
#include <QStyledItemDelegate>

class CPropertyList;
struct PropertyRecord;

class PropertyDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PropertyDelegate(CPropertyList* list);

    QWidget* OpenEditor() const { return m_open; }
    // Writes the open editor's value back and closes it; nothing when none is open.
    void CloseEditor();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    const PropertyRecord* RecordAt(const QModelIndex& index) const;
    QWidget* MakeEditor(QWidget* parent, const PropertyRecord& record) const;
    QWidget* MakeButton(QWidget* parent, const PropertyRecord& record) const;
    void ChooseFor(QWidget* button, const PropertyRecord& record) const;
    void PaintCategory(QPainter* painter, const QRect& rect, const PropertyRecord& record) const;
    void PaintName(QPainter* painter, const QRect& rect, const PropertyRecord& record) const;
    void PaintValue(QPainter* painter, const QRect& rect, const PropertyRecord& record,
                    bool current) const;

    CPropertyList* m_list;
    mutable QPointer<QWidget> m_open;
};
