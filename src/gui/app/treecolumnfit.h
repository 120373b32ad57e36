#pragma once
// Keeps the only column of a tree widget as wide as the widest label among the rows the tree
// shows (top-level items and the children of expanded items), without measuring every label:
// each label's width is estimated from the advances of its characters, taken from the font once
// per character, and only the labels with the widest estimates and the rows in the viewport are
// measured as the view draws them. Longer labels are not cut: the view scrolls sideways to them.
// Labels are taken to be drawn in the view's font (items carry no font of their own).
//
// A child of the view, which owns it. It sets the column's size mode and follows the view on
// its own: rows scrolled into the viewport or a larger viewport widen the column when they need
// it, a new font or style sizes it again. The view's owner calls Fit whenever the rows shown or
// their labels change. The work is done once for any number of requests, before the view next
// paints or at the next turn of the event loop, whichever comes first.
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

    // Labels one fit measures besides the rows in the viewport.
    static constexpr int kSampled = 32;

    TreeColumnFit(QTreeWidget& view, Measure measure);

    // Asks for the column to be sized anew for the rows then shown: it may narrow.
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What is asked for: widening for the rows in the viewport, or the whole fit.
    enum class Pending { None, Viewport, All };

    struct Row {
        int estimate;
        const QTreeWidgetItem* item;
        int depth;
    };

    void Ask(Pending what);
    void Flush();
    void FitAll();
    void WidenForViewport();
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
    void SetWidth(int width);

    QTreeWidget& view_;
    Measure measure_;
    Pending pending_ = Pending::None;
    // Advances in the view's font, kUnknown until asked for; Latin-1 in the table, the rest
    // hashed.
    std::array<int, 256> latin_{};
    QHash<char16_t, int> others_;
};
