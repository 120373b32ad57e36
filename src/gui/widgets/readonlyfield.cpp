/*
 * Makes a line edit read-only and reachable only by click, and paints its Base with the Window
 * colour in all three colour groups.
 */
#include "widgets/readonlyfield.h"

#include <QLineEdit>
#include <QPalette>

void MakeReadOnlyField(QLineEdit& field) {
    field.setReadOnly(true);
    field.setFocusPolicy(Qt::ClickFocus);
    QPalette palette = field.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    field.setPalette(palette);
}
