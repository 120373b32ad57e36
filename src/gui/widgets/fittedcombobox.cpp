#include "widgets/fittedcombobox.h"

#include <QAbstractItemModel>
#include <QEvent>

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Any change of the items may change the widest one.
    const auto stale = [this] { widestCurrent_ = false; };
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
        widestCurrent_ = false;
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
    QComboBox& probe = *probe_;
    // Set up like this list at every call: these settings tell no one when they change, and
    // setting one to the value it has costs nothing. Text is measured for this list's screen.
    if (probe.screen() != screen())
        probe.setScreen(screen());
    if (probe.style() != style())
        probe.setStyle(style());
    probe.setFont(font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    probe.setMinimumContentsLength(minimumContentsLength());
    probe.setIconSize(iconSize());
    probe.setFrame(hasFrame());
    // The widths known are all forgotten on a screen of another density.
    if (widthsDpi_ != logicalDpiX()) {
        widths_.clear();
        widthsDpi_ = logicalDpiX();
        widestCurrent_ = false;
    }
    if (widestCurrent_)
        return probe;
    // The texts of items long gone are forgotten now and then.
    if (widths_.size() > 2 * count() + 64)
        widths_.clear();
    int widest = -1;
    QString widestText;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        if (const int width = TextWidth(text); width > widest) {
            widest = width;
            widestText = text;
        }
    }
    probe.clear();
    if (widest >= 0)
        probe.addItem(widestText);
    widestCurrent_ = true;
    return probe;
}
