#pragma once
// A drop-down list as wide as its widest text, as QComboBox::AdjustToContents makes it, that
// measures each text once. QComboBox measures every item again after any change to one of
// them: for the thousands of flights of a large mission, that cost more than the edit itself.
//
// For lists of texts without icons that cannot be edited, kept in the list's own model. The size
// is the one QComboBox gives: a hidden list set up like this one, holding only the widest text,
// computes it.
#include <QComboBox>
#include <QHash>

#include <memory>

class FittedComboBox : public QComboBox {
public:
    explicit FittedComboBox(QWidget* parent = nullptr);
    ~FittedComboBox() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The hidden list, set up like this one and holding the widest text.
    const QComboBox& Probe() const;
    int TextWidth(const QString& text) const;

    mutable QHash<QString, int> widths_; // in this list's font
    mutable int widthsDpi_ = 0;
    mutable std::unique_ptr<QComboBox> probe_;
    mutable bool widestCurrent_ = false; // the probe holds the widest text of the items
};
