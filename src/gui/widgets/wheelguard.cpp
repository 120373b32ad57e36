#include "widgets/wheelguard.h"

#include <QEvent>
#include <QWidget>

void WheelGuard::Guard(QWidget* widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(this);
}

// An ignored wheel event that the filter has taken is passed on to the parent widgets.
bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->hasFocus())
        return false;
    event->ignore();
    return true;
}
