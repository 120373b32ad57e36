/*
 * Builds the placeholder: its title centred and greyed out on the palette's base colour.
 */
#include "views/placeholderview.h"

CPlaceholderView::CPlaceholderView(const QString& title, QWidget* parent) : QLabel(parent) {
    setText(title);
    setAlignment(Qt::AlignCenter);
    setEnabled(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}
