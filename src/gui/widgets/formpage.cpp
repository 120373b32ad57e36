/*
 * Wraps a form page in a resizable, frameless scroll area that fills the view through a
 * margin-free layout, so the page follows the view's width.
 */
#include "widgets/formpage.h"

#include <QScrollArea>
#include <QVBoxLayout>

void SetScrollingPage(QWidget& view, QWidget* page) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(&view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}
