#pragma once
// A right-hand view whose real content comes with a later part of the editor: it shows its
// title so the user knows which view is selected.
#include <QLabel>

class CPlaceholderView : public QLabel {
    Q_OBJECT
public:
    CPlaceholderView(const QString& title, QWidget* parent = nullptr);
};
