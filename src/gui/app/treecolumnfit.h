#pragma once
// Keeps the only column of a tree widget as wide as the widest label among the rows the tree
// shows (top-level items and the children of expanded items), without measuring every label:
// each label's width is estimated from the advances of its characters, taken from the font once
// per character, and only the labels with the widest estimates and the rows in the viewport are
// measured as the view draws them. Longer labels are not cut: the view scrolls sideways to them.
//
// A child of the view, which owns it. It sets the column's size mode and follows the view on
// its own: rows scrolled into the viewport or a larger viewport widen the column when they need
// it, a new font or style sizes it again. The view's owner calls Fit after its rows or labels
// change, and Widen after an item is expanded.
#include <QHash>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

class QString;
class QTreeWidget;
class QTreeWidgetItem;

class TreeColumnFit final : public QObject {
public:
    // The width the item delegate gives `item`'s label, indentation not included.
    using Measure = std::function<int(const QTreeWidgetItem& item)>;

    // Labels a Fit or a Widen measures besides the rows in the viewport.
    static constexpr int kSampled = 32;

    TreeColumnFit(QTreeWidget& view, Measure measure);

    // Nothing is measured until the next Fit (e.g. while the tree is rebuilt).
    void Hold() { held_ = true; }
    // Sizes the column anew for the rows shown now: it may narrow.
    void Fit();
    // Widens the column if the rows just shown under `item` need it.
    void Widen(const QTreeWidgetItem& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        int estimate;
        const QTreeWidgetItem* item;
        int depth;
    };

    // The shown rows under `parent`, whose children are at `depth` (0: top level).
    void CollectShown(const QTreeWidgetItem& parent, int depth, std::vector<Row>& rows);
    // The measured width of the rows with the widest estimates.
    int WidestSampled(std::vector<Row>& rows) const;
    // The measured width of the rows in the viewport.
    int WidestVisible() const;
    int RowWidth(const QTreeWidgetItem& item, int depth) const;
    int Indent(int depth) const;
    int TextEstimate(const QString& text);
    int Advance(char16_t c);
    int MeasuredAdvance(char16_t c) const;
    void WidenForViewport();
    void SetWidth(int width);

    QTreeWidget& view_;
    Measure measure_;
    bool held_ = false;
    // Advances in the view's font, 0 until asked for; Latin-1 in the table, the rest hashed.
    std::array<int, 256> latin_{};
    QHash<char16_t, int> others_;
};
