/*
 * Hides each visible top-level window flagged by a dynamic property, then pops the whole
 * override-cursor stack and keeps it for the destructor to push back.
 */
#include "platform/busylift.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kBusyIndicator[] = "cartavalBusyIndicator";
} // namespace

BusyLift::BusyLift() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && IsBusyIndicator(*window))
            window->hide();
    }
    while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
        // Each popped cursor is prepended, so the list ends bottom to top and the destructor
        // restores the original stack order.
        lifted_.prepend(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
}

BusyLift::~BusyLift() {
    for (const QCursor& cursor : lifted_)
        QGuiApplication::setOverrideCursor(cursor);
}

void BusyLift::MarkAsBusyIndicator(QWidget& window) {
    window.setProperty(kBusyIndicator, true);
}

bool BusyLift::IsBusyIndicator(const QWidget& window) {
    return window.property(kBusyIndicator).toBool();
}
