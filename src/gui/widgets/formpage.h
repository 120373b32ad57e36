#pragma once
// A form view's fields on a page that scrolls when the view is smaller than the form. The
// scroll area is no tab stop of its own: the fields take the keyboard.
class QWidget;

// Makes `page` the whole content of `view`, inside a frameless scroll area.
void SetScrollingPage(QWidget& view, QWidget* page);
