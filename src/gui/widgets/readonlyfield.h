#pragma once
// A text field that only shows a value: read-only, drawn on the window's background so that it
// does not look editable, and left out of the Tab order (a click still selects its text for
// copying).
class QLineEdit;

void MakeReadOnlyField(QLineEdit& field);
