#pragma once
// The name of each kind of step, in the interface's language, lower case: it follows "Annuler"
// and "Rétablir" in the Edit menu.
#include "document/documentedit.h"

#include <QString>

QString EditVerbText(EditVerb verb);
