#pragma once
// The start-up's trace, off unless asked for with
//     QT_LOGGING_RULES="cartaval.startup.debug=true"
// It says where the editor looked for its translations and plug-ins and what it found and
// loaded, so that an installed tree can be checked from outside (and a user can see why a
// language or a plug-in is not offered).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)
