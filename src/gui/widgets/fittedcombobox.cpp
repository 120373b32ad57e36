#include "widgets/fittedcombobox.h"

#include <QAbstractItemModel>
#include <QEvent>

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Any change of the items may change the widest one.
    const auto stale = [this] { probeCurrent_ = false; };
    QAbstractItemModel* items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, stale);
    connect(items, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(items, &QAbstractItemModel::dataChanged, this, stale);
    connect(items, &QAbstractItemModel::modelReset, this, stale);
    connect(items, &QAbstractItemModel::layoutChanged, this, stale);
}

FittedComboBox::~FittedComboBox() = default;

QSize FittedComboBox::sizeHint() const {
    return Probe().sizeHint();
}

QSize FittedComboBox::minimumSizeHint() const {
    return Probe().minimumSizeHint();
}

void FittedComboBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        widths_.clear();
        probeCurrent_ = false;
    }
    QComboBox::changeEvent(event);
}

// As QComboBox measures an item's text.
int FittedComboBox::TextWidth(const QString& text) const {
    const auto known = widths_.constFind(text);
    if (known != widths_.constEnd())
        return *known;
    const int width = fontMetrics().boundingRect(text).width();
    widths_.insert(text, width);
    return width;
}

const QComboBox& FittedComboBox::Probe() const {
    if (!probe_)
        probe_ = std::make_unique<QComboBox>();
    if (probeCurrent_)
        return *probe_;
    // The texts of items long gone are forgotten now and then; all of them, on a screen of
    // another density.
    if (widths_.size() > 2 * count() + 64 || widthsDpi_ != logicalDpiX()) {
        widths_.clear();
        widthsDpi_ = logicalDpiX();
    }
    int widest = -1;
    QString widestText;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        if (const int width = TextWidth(text); width > widest) {
            widest = width;
            widestText = text;
        }
    }
    QComboBox& probe = *probe_;
    // Text is measured for the screen the list is on.
    if (probe.screen() != screen())
        probe.setScreen(screen());
    if (probe.style() != style())
        probe.setStyle(style());
    probe.setFont(font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    probe.setMinimumContentsLength(minimumContentsLength());
    probe.setIconSize(iconSize());
    probe.setFrame(hasFrame());
    probe.clear();
    if (widest >= 0)
        probe.addItem(widestText);
    probeCurrent_ = true;
    return probe;
}
