#pragma once
// Keeps the mouse wheel from changing a value the user is not editing. A guarded drop-down list
// or picker takes wheel turns only once it has the keyboard focus (clicked or tabbed into);
// until then a turn goes on to the window around it, which scrolls. Without this, scrolling a
// form over its lists would reload theaters and change the client flight.
//
// Owned by the form (a child of it); the guarded widgets may outlive it or not.
#include <QObject>

class QWidget;

class WheelGuard final : public QObject {
public:
    explicit WheelGuard(QObject* parent) : QObject(parent) {}

    // Gives `widget` focus by click and tab only (not by the wheel) and filters its wheel turns.
    void Guard(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
