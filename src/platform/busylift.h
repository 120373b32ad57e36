#pragma once
// Nothing says "busy" over a message box. While a BusyLift lives, every window marked as a
// busy indicator (the wait window) is hidden and every override cursor (the busy cursor) is
// taken off; the cursors come back, in order, when it goes. The hidden windows stay hidden:
// the work they stood for was interrupted by the box, and one shown again could stand over
// the next box. Message boxes of the prompter take one; so may any other modal window.
// User-interface thread only.
#include <QCursor>
#include <QList>

class QWidget;

class BusyLift {
public:
    BusyLift();
    ~BusyLift();
    BusyLift(const BusyLift&) = delete;
    BusyLift& operator=(const BusyLift&) = delete;

    // Marks `window` as a busy indicator that a BusyLift hides.
    static void MarkAsBusyIndicator(QWidget& window);
    static bool IsBusyIndicator(const QWidget& window);

private:
    QList<QCursor> lifted_;
};
