#include "app/treecolumnfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr int kUnknown = -1;

int DepthOf(const QTreeWidgetItem& item) {
    int depth = 0;
    for (const QTreeWidgetItem* p = item.parent(); p; p = p->parent())
        ++depth;
    return depth;
}
} // namespace

TreeColumnFit::TreeColumnFit(QTreeWidget& view, Measure measure)
    : QObject(&view), view_(view), measure_(std::move(measure)) {
    latin_.fill(kUnknown);
    view_.header()->setStretchLastSection(false);
    view_.header()->setSectionResizeMode(QHeaderView::Fixed);
    view_.installEventFilter(this);
    view_.viewport()->installEventFilter(this);
    connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { Ask(Pending::Viewport); });
}

void TreeColumnFit::Fit() {
    Ask(Pending::All);
}

// One queued call for every request until it runs; a paint that comes first runs it.
void TreeColumnFit::Ask(Pending what) {
    if (pending_ == Pending::None)
        QMetaObject::invokeMethod(this, &TreeColumnFit::Flush, Qt::QueuedConnection);
    pending_ = std::max(pending_, what);
}

void TreeColumnFit::Flush() {
    const Pending what = pending_;
    pending_ = Pending::None;
    if (what == Pending::All)
        FitAll();
    else if (what == Pending::Viewport)
        WidenForViewport();
}

void TreeColumnFit::FitAll() {
    std::vector<Row> rows;
    CollectShown(*view_.invisibleRootItem(), 0, rows);
    SetWidth(std::max(WidestSampled(rows), WidestVisible()));
}

void TreeColumnFit::WidenForViewport() {
    SetWidth(std::max(WidestVisible(), view_.header()->sectionSize(0)));
}

// A larger viewport shows more rows; a new font or style changes every label's width.
bool TreeColumnFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_.viewport()) {
        if (event->type() == QEvent::Resize)
            Ask(Pending::Viewport);
        else if (event->type() == QEvent::Paint && pending_ != Pending::None)
            Flush();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        latin_.fill(kUnknown);
        others_.clear();
        Ask(Pending::All);
    }
    return QObject::eventFilter(watched, event);
}

// Rows under collapsed items are not shown and need no room; their parents' rows are. Hidden
// items are counted as shown (the column may be wider than they need, never narrower).
void TreeColumnFit::CollectShown(const QTreeWidgetItem& parent, int depth, std::vector<Row>& rows) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const QTreeWidgetItem* child = parent.child(i);
        rows.push_back({Indent(depth) + TextEstimate(child->text(0)), child, depth});
        if (child->childCount() > 0 && child->isExpanded())
            CollectShown(*child, depth + 1, rows);
    }
}

// The estimates leave out kerning and shaping, which change a label's width little: the true
// widest label is among the widest estimates.
int TreeColumnFit::WidestSampled(std::vector<Row>& rows) const {
    const auto end = rows.begin() + std::min<std::ptrdiff_t>(kSampled, rows.size());
    std::partial_sort(rows.begin(), end, rows.end(),
                      [](const Row& a, const Row& b) { return a.estimate > b.estimate; });
    int widest = 0;
    for (auto row = rows.begin(); row != end; ++row)
        widest = std::max(widest, RowWidth(*row->item, row->depth));
    return widest;
}

int TreeColumnFit::WidestVisible() const {
    const int bottom = view_.viewport()->height();
    int widest = 0;
    for (QTreeWidgetItem* item = view_.itemAt(0, 0);
         item && view_.visualItemRect(item).top() < bottom; item = view_.itemBelow(item))
        widest = std::max(widest, RowWidth(*item, DepthOf(*item)));
    return widest;
}

int TreeColumnFit::RowWidth(const QTreeWidgetItem& item, int depth) const {
    return Indent(depth) + measure_(item);
}

// As the tree view indents its rows.
int TreeColumnFit::Indent(int depth) const {
    return (depth + (view_.rootIsDecorated() ? 1 : 0)) * view_.indentation();
}

int TreeColumnFit::TextEstimate(const QString& text) {
    int width = 0;
    for (const QChar c : text)
        width += Advance(c.unicode());
    return width;
}

int TreeColumnFit::Advance(char16_t c) {
    if (c < latin_.size()) {
        if (latin_[c] == kUnknown)
            latin_[c] = MeasuredAdvance(c);
        return latin_[c];
    }
    auto known = others_.constFind(c);
    if (known == others_.constEnd())
        known = others_.insert(c, MeasuredAdvance(c));
    return *known;
}

// Half of a pair of surrogates counts as the font's widest character.
int TreeColumnFit::MeasuredAdvance(char16_t c) const {
    const QFontMetrics metrics(view_.font());
    return QChar::isSurrogate(c) ? metrics.maxWidth() : metrics.horizontalAdvance(QChar(c));
}

void TreeColumnFit::SetWidth(int width) {
    QHeaderView& header = *view_.header();
    width = std::max(width, header.minimumSectionSize());
    if (header.sectionSize(0) != width)
        header.resizeSection(0, width);
}
