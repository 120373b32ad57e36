/*
 * Defines the start-up category; messages below warnings are off unless enabled.
 */
#include "app/startuplog.h"

Q_LOGGING_CATEGORY(lcStartup, "cartaval.startup", QtWarningMsg)
